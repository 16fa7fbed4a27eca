// Diagram viewer: shows a data file of time, displacement, velocity and acceleration
// (one line of four numbers a step) as three curves over time, each scaled to its own
// largest magnitude, in a window of its own; ends when the window is closed, by its
// close box or by Esc or Q.
//
//   tavo DATAFILE [/tsva]
//
// Exit status 0 when the window was closed, 1 for a missing argument, 2 when the file
// cannot be read.
#include <QApplication>

#include <fstream>
#include <vector>

#include "tavodata.h"
#include "tavoview.h"

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  std::ifstream in(argv[1]);
  if (!in) return 2;
  std::vector<tavo::Riga> righe = tavo::leggi_righe(in);
  QApplication app(argc, argv);
  tavo::Vista v(std::move(righe), QString::fromLocal8Bit(argv[1]));
  v.show();
  // The keys go to the new window: without a window manager no one else gives it the
  // keyboard focus.
  v.activateWindow();
  return app.exec() == 0 ? 0 : 2;
}
