// Keys through the Qt layer: key events sent to the drawing area reach the key
// mailbox with the codes the program knows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>

#include "app/keys.h"
#include "platform/qt/qt_window.h"
#include "platform/runtime.h"

namespace {

// Made at the first call and shared by the tests here. Qt keeps references to argc and argv, so
// they are static and last as long as the application; the closing null is what main would
// receive.
QApplication& app() {
  static int argc = 1;
  static char name[] = "qt_keys_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the run-time's surfaces outlive the test functions.
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

// Gives one key as text to compare: "97" for a plain key, "0 77" for an extended one, which takes
// two reads. The caller must say which kind it expects. Both characters start at 1, so one left
// unwritten is not taken for the leading 0. The cast keeps 232 from printing as -24 where char is
// signed.
std::string read_key(bool extended) {
  char a = 1, b = 1;
  GET_CHAR(a);
  std::string s = std::to_string(int(static_cast<unsigned char>(a)));
  if (extended) {
    GET_CHAR(b);
    s += ' ';
    s += std::to_string(int(static_cast<unsigned char>(b)));
  }
  return s;
}

}  // namespace

TEST(QtKeys, KeyEventsGiveTheProgramsCodes) {
  // A process can hold only one Qt application object, and one without windows cannot serve
  // widgets, so the test is skipped, not failed.
  if (QCoreApplication::instance() && !qobject_cast<QApplication*>(QCoreApplication::instance()))
    GTEST_SKIP() << "another test made a window-less application in this process";
  app();
  platform::reset_runtime();
  RESET_KEYS();
  platform::qt::DrawingArea area(platform::UNIT_MAIN);

  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    bool extended;
    const char* expect;
  };
  // Modifiers change the second code: Right gives 77, with Ctrl 116, with Alt 157, and Alt wins
  // when both are held. The event's text does not settle the code: Delete carries "\x7f" but gives
  // "0 83", and Ctrl+Z carries none but gives 26.
  const Case cases[] = {
      {"Right", Qt::Key_Right, Qt::NoModifier, "", true, "0 77"},
      {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, "", true, "0 116"},
      {"Alt+Right", Qt::Key_Right, Qt::AltModifier, "", true, "0 157"},
      {"Ctrl+Alt+Right", Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier, "", true, "0 157"},
      {"F1", Qt::Key_F1, Qt::NoModifier, "", true, "0 59"},
      {"F10", Qt::Key_F10, Qt::NoModifier, "", true, "0 68"},
      {"F12", Qt::Key_F12, Qt::NoModifier, "", true, "0 88"},
      {"Home", Qt::Key_Home, Qt::NoModifier, "", true, "0 71"},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", true, "0 83"},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", false, "1"},
      {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "", false, "26"},
      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", false, "13"},
      {"Keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", false, "13"},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", false, "27"},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", false, "9"},
      {"a", Qt::Key_A, Qt::NoModifier, "a", false, "97"},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, "A", false, "65"},
      {"e grave", Qt::Key_Egrave, Qt::NoModifier, "\xe8", false, "232"},
  };
  for (const Case& c : cases) {
    // The modifier keys themselves are pressed first and released last.
    if (c.mods & Qt::ControlModifier) {
      QKeyEvent k(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
      QApplication::sendEvent(&area, &k);
    }
    if (c.mods & Qt::AltModifier) {
      // Ctrl is already down in a Ctrl+Alt case, so the mask keeps it in Alt's own event.
      QKeyEvent k(QEvent::KeyPress, Qt::Key_Alt, c.mods & (Qt::AltModifier | Qt::ControlModifier));
      QApplication::sendEvent(&area, &k);
    }
    // Latin-1 maps each byte to one character, so "\xe8" becomes a single e grave and is expected
    // back as 232.
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
    QApplication::sendEvent(&area, &press);
    EXPECT_EQ(read_key(c.extended), c.expect) << c.name;
    QKeyEvent release(QEvent::KeyRelease, c.key, c.mods, QString::fromLatin1(c.text));
    QApplication::sendEvent(&area, &release);
    if (c.mods & Qt::AltModifier) {
      // Alt goes up before Ctrl, so this event still reports Ctrl when the case holds both.
      QKeyEvent k(QEvent::KeyRelease, Qt::Key_Alt, c.mods & Qt::ControlModifier);
      QApplication::sendEvent(&area, &k);
    }
    if (c.mods & Qt::ControlModifier) {
      QKeyEvent k(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
      QApplication::sendEvent(&area, &k);
    }
    // A flag or key left over here would spoil the next case. For plain keys the last check also
    // shows that no second code was waiting.
    EXPECT_EQ(PEEK.TASTO_CTRL, 0) << c.name;
    EXPECT_EQ(PEEK.TASTO_ALT, 0) << c.name;
    EXPECT_FALSE(PEEK.TASTO_PENDENTE) << c.name;
  }

  // Alt with a letter goes to the menus, not to the program.
  QKeyEvent altf(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, "f");
  QApplication::sendEvent(&area, &altf);
  EXPECT_FALSE(PEEK.TASTO_PENDENTE);
  RESET_KEYS();

  // Of two characters typed before the program reads, the second arrives.
  QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y");
  QApplication::sendEvent(&area, &x);
  QApplication::sendEvent(&area, &y);
  // 121 is "y"; the "x" before it, 120, has been replaced, not queued.
  EXPECT_EQ(read_key(false), "121");
}

TEST(QtKeys, PointerEventsReachThePointerState) {
  if (QCoreApplication::instance() && !qobject_cast<QApplication*>(QCoreApplication::instance()))
    GTEST_SKIP() << "another test made a window-less application in this process";
  app();
  platform::reset_runtime();
  RESET_KEYS();
  platform::qt::DrawingArea area(platform::UNIT_MAIN);
  MOUSEINIT(1);
  // Qt takes the button that caused the event and then the buttons held after it: on a press the
  // left one is in both.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 30), QPointF(40, 30), Qt::LeftButton,
                    Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(&area, &press);
  PtrPos p;
  GETPTRPOS(p);
  EXPECT_EQ(p.x, 40);
  EXPECT_EQ(p.y, 30);
  // The left button and Shift together give 5.
  EXPECT_EQ(p.keystate, 1 | 4);
  EXPECT_EQ(LAST_PTR_EVENT(), 1);
  // On a release the left button is still the cause but no longer among those held, so the key
  // state must fall to 0.
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(41, 32), QPointF(41, 32), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &up);
  GETPTRPOS(p);
  EXPECT_EQ(p.keystate, 0);
  // The last event changes from 1 for the press to 2 for the release, apart from the key state.
  EXPECT_EQ(LAST_PTR_EVENT(), 2);
  MOUSEFINIT(1);
}
