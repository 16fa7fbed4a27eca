// The diagram viewer stand-in's window through its real widget: Esc and Q close it,
// as its close box does, so the program waiting for the viewer goes on; other keys
// leave it open.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/qt_driver.h"
#include "tools/tavoview.h"

TEST(TavoWindow, EscAndQCloseItOtherKeysDoNot) {
  qt_test::app();
  struct Caso {
    const char* nome;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool chiude;
  };
  const Caso casi[] = {
      {"Esc", Qt::Key_Escape, Qt::NoModifier, true},
      {"q", Qt::Key_Q, Qt::NoModifier, true},
      {"Shift+Q", Qt::Key_Q, Qt::ShiftModifier, true},
      {"a", Qt::Key_A, Qt::NoModifier, false},
      {"Enter", Qt::Key_Return, Qt::NoModifier, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    tavo::Vista v({{0, 0, 1, 0}, {1, 2, 1, -1}}, "dati");
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    // Typed where the keyboard focus is, as the window system delivers it.
    QTest::keyClick(v.windowHandle(), c.key, c.mods);
    QTest::qWait(10);
    EXPECT_EQ(v.isVisible(), !c.chiude);
  }
}
