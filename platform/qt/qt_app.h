#pragma once

namespace platform {
// Creates the frame window, starts the program thread and runs the event loop.
int qt_main(int argc, char** argv);
}
