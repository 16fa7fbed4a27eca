// The segment dialog shown by Qt, driven through its own widgets with mouse clicks and
// keys, as a person adds a segment to a guide.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <string>

#include "../app/pick_fixture.h"
#include "guide_fixtures.h"
#include "guides/segdlg.h"
#include "platform/qt/qt_ui.h"
#include "tests/qt_driver.h"

using namespace gfx;

namespace {

class DialogoQt : public PickWindow {
 protected:
  void SetUp() override {
    PickWindow::SetUp();
    qt_test::app();
    clear_all();
    ui_.reset(platform::create_qt_ui(nullptr));
    platform::set_ui(ui_.get());
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 640, 0, GH);
    DATAB.NNODI(1) = 1;
  }
  void TearDown() override {
    platform::set_ui(nullptr);
    clear_all();
    PickWindow::TearDown();
  }
  // The shown widget of control id.
  template <class W>
  static W* campo(QWidget* dlg, int id) {
    for (W* w : dlg->findChildren<W*>(QString::number(id)))
      if (w->isVisible()) return w;
    return nullptr;
  }
  static QString messaggio(QWidget* dlg) {
    QString s;
    for (int id : {1061, 1096})
      if (QLabel* l = campo<QLabel>(dlg, id)) s += l->text();
    return s;
  }
  // Keys typed where the keyboard focus is.
  static void digita(const QString& testo) {
    for (QChar c : testo) {
      QWidget* f = QApplication::focusWidget();
      if (!f) return;
      if (c == '\b') QTest::keyClick(f, Qt::Key_Backspace);
      else if (c == '\t') QTest::keyClick(f, Qt::Key_Tab);
      else QTest::keyClicks(f, QString(c));
    }
  }
  std::unique_ptr<platform::Ui> ui_;
};

}  // namespace

// A click or Tab into an empty size field is no change: no error, OK stays enabled, the
// field keeps the focus and shows what is typed. A text that does not read disables OK
// and the sizes but keeps the field in error, its focus and its text.
TEST_F(DialogoQt, AFieldThatGetsTheFocusTakesTheTypedSize) {
  struct Passo {
    const char* tasti;  // typed after the click into the first field
    const char* testo;  // the field with the focus shows
    bool errore;
  };
  struct Caso {
    int pagina;  // tab to click, 1 arc, 2 line
    int primo;   // field clicked
    std::vector<Passo> passi;
    int secondo;  // field with the focus at the end
  };
  const Caso casi[] = {
      {1, 1042, {{"", "", false}, {"20", "20", false}, {"\t", "", false}, {"45", "45", false}}, 1043},
      {2, 1085, {{"", "", false}, {"4x", "4x", true}, {"\b0", "40", false}}, 1085},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.primo);
    clear_all();
    DATAB.NNODI(1) = 1;
    prima_retta(0, 0, 0, 100);
    REC_GUIDA* G = VETTINI_GUIDA(1);
    GUIDA_CORR = G;
    TRATTO_CORR = G->TRATTO_SUP;
    int r = -1;
    qt_test::drive([&] { DLG_SPLINE(1, 0, 0, r); },
                   [&](QWidget* dlg) {
                     ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
                     QTabBar* tab = campo<QTabBar>(dlg, 1031);
                     ASSERT_NE(tab, nullptr);
                     QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(c.pagina - 1).center());
                     QLineEdit* e = campo<QLineEdit>(dlg, c.primo);
                     ASSERT_NE(e, nullptr);
                     QTest::mouseClick(e, Qt::LeftButton);
                     QPushButton* ok = campo<QPushButton>(dlg, 1);
                     for (const Passo& p : c.passi) {
                       SCOPED_TRACE(p.tasti);
                       digita(p.tasti);
                       auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                       ASSERT_NE(f, nullptr);
                       EXPECT_EQ(f->text(), p.testo);
                       EXPECT_TRUE(f->isEnabled());
                       EXPECT_EQ(ok->isEnabled(), !p.errore);
                       EXPECT_EQ(messaggio(dlg), p.errore ? "INPUT ERROR : DIGITARE UN NUMERO" : "");
                     }
                     EXPECT_EQ(QApplication::focusWidget(), campo<QLineEdit>(dlg, c.secondo));
                     QTest::mouseClick(ok, Qt::LeftButton);
                     if (dlg->isVisible()) QTest::mouseClick(campo<QPushButton>(dlg, 2), Qt::LeftButton);
                   });
    ASSERT_EQ(r, 0);
    ASSERT_EQ(NUM_CURVE(1, 1), 2);
    const REC_TRATTO* T = G->TRATTO_SUP;
    if (c.pagina == 1) {
      EXPECT_EQ(T->TIPO, TIPO_ARCO);
      EXPECT_NEAR(T->RAGGIO, 20, 1e-5);
      EXPECT_NEAR(T->AMPIEZZA, PI / 4, 1e-5);
    } else {
      EXPECT_EQ(T->TIPO, TIPO_RETTA);
      EXPECT_NEAR(T->X2, 140, 1e-4);
    }
    EXPECT_EQ(controlla(G), "");
  }
}
