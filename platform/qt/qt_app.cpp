#include "platform/qt/qt_app.h"

#include <QApplication>
#include <QMainWindow>

namespace platform {

int qt_main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("VaRLO");
  w.show();
  return app.exec();
}

}  // namespace platform
