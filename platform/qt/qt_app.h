#pragma once

class QTranslator;

namespace platform {
// Creates the frame window, starts the program thread and runs the event loop.
int qt_main(int argc, char** argv);

// Qt's own Italian texts (qtbase_it), installed in the running application, so that
// the standard buttons read Sì / No / Annulla and their mnemonics S and N answer the
// boxes as the program's questions name them. The translator belongs to the
// application; null when the translations are not on this machine.
QTranslator* install_qt_translations();
}
