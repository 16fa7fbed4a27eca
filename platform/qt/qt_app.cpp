#include "platform/qt/qt_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "app/program.h"
#include "platform/qt/qt_ui.h"
#include "platform/os.h"
#include "platform/qt/qt_window.h"
#include "platform/runrecord.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace platform {

QTranslator* install_qt_translations() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  auto* t = new QTranslator(app);
  if (!t->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return nullptr;
  }
  return t;
}

int qt_main(int argc, char** argv) {
  QApplication app(argc, argv);
  install_qt_translations();

  // The run-time's own menu until the program puts its menu bar in place.
  if (menus().empty()) set_menus({Menu{"&File", {MenuItem{1, "E&xit", [] { request_exit(0); }, true}}}});

  qt::FrameWindow frame;
  // Message boxes, dialogs and file requests of the program thread are shown as
  // real windows owned by the frame. Console lines are already on the drawing surface.
  Ui* qt_ui = create_qt_ui(&frame);
  static_cast<QtUi*>(qt_ui)->set_console_writer([](std::string_view) {});
  set_ui(qt_ui);
  frame.maximize();

  // The program thread starts once the window exists.
  std::atomic<bool> done{false};
  std::thread program([&done] {
    try {
      VARLO_MAIN();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "varlo: %s\n", e.what());
      request_exit(1);
    }
    done = true;
    request_exit(exit_code());
  });

  int rc = app.exec();
  if (done) {
    program.join();
    return exit_code();
  }
  // The window was closed while the program thread still runs: the process ends
  // at once, as a close of the frame does.
  std::fflush(nullptr);
  end_record();
  std::_Exit(rc);
}

}  // namespace platform
