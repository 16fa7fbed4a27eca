#pragma once
// Drives the Qt layer in tests: one application for the test process, a program
// thread that asks the questions, and a user in the window thread who answers every
// modal window that appears.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <thread>

namespace qt_test {

inline QApplication& app() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "varlo-test";
  static char* argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  // The boxes are the only windows; closing one must not end the event loop.
  a.setQuitOnLastWindowClosed(false);
  return a;
}

// Calls user with each modal window shown while program runs. On the program thread
// (from_program true) the window thread runs the event loop meanwhile; else program
// runs in the window thread itself and the user acts from the nested event loop.
inline void drive(const std::function<void()>& program, const std::function<void(QWidget*)>& user,
                  bool from_program = true) {
  app();
  QTimer timer;
  timer.setInterval(5);
  QWidget* last = nullptr;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w && w != last && w->isVisible()) {
      last = w;  // each window is answered once
      user(w);
    }
  });
  timer.start();
  if (from_program) {
    std::thread t([&] {
      program();
      QMetaObject::invokeMethod(qApp, [] { qApp->quit(); }, Qt::QueuedConnection);
    });
    qApp->exec();
    t.join();
  } else {
    program();
  }
  timer.stop();
}

}  // namespace qt_test
