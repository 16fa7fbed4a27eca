// Dialogs opened on the four-bar of the archive and typed into by keys alone, through
// the real Qt dialogs under the offscreen platform: the person types as soon as a
// dialog is up, Tab takes them to the next field, Enter ends it, and the value typed
// reaches the mechanism. The rest of the program runs on the scripted user.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../common/relay_ui.h"
#include "../modify/road_fx.h"
#include "forces/inerzia.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/qt/qt_ui.h"
#include "tests/qt_driver.h"

namespace {

using platform::script_keys;
using platform::script_ui;
using roadfx::A4;
using roadfx::H4;

// The scripted user, but for the dialog models, which Qt shows.
class QtDialogs : public test_common::RelayUi {
 public:
  QtDialogs() : qt_(nullptr) {}
  int run_dialog(platform::Dialog& d) override { return qt_.run_dialog(d); }


 private:
  platform::QtUi qt_;
};

class DialogKeys : public roadfx::ModRoad {
 protected:
  void SetUp() override {
    qt_test::app();
    ModRoad::SetUp();
    platform::set_ui(&ui_);
  }
  void TearDown() override {
    platform::set_ui(nullptr);
    ModRoad::TearDown();
  }
  // Runs the road while a person types each of fields into the dialog that opens: the
  // text into the field with the focus, then after a Tab the next into the next
  // field; then Enter (and Escape where OK refuses). What each field showed as the
  // person reached it comes back.
  bool typed(const std::vector<std::string>& fields, std::vector<std::string>& found) {
    bool road = false;
    qt_test::drive([&] { road = run(); },
                   [&](QWidget* w) {
                     EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                     for (std::size_t k = 0; k < fields.size(); ++k) {
                       if (k > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                       auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                       found.push_back(e ? e->text().toStdString() : "?");
                       QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(fields[k]));
                     }
                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                     if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);  // OK refused
                   });
    return road;
  }
  QtDialogs ui_;
};

TEST_F(DialogKeys, WhatThePersonTypesReplacesTheValueShown) {
  // M > D on the crank, its end (40, 0).
  auto d_sulla_manovella = [this] {
    keys("M");
    step(" M >", [] {
      punta(20, 0);
      keys("D");
    });
    step("DAMMI IL PUNTO DA SPOSTARE", [] { clicca(40, 0); });
    step(" M >", [] { keys("G"); });
  };
  struct Caso {
    const char* nome;
    std::function<void()> strada;       // the keys and picks up to the dialog and after it
    std::vector<std::string> campi;     // typed into the first field, and after each Tab
    std::vector<std::string> mostrati;  // what each field showed as the person reached it
    std::function<float()> valore;
    float atteso;
  };
  const Caso casi[] = {
      // P, the coupler, M: its mass.
      {"P > M",
       [this] {
         keys("P");
         step("P> puntare l'asta", [] {
           clicca((40.0f + 40.0f + A4) / 2, H4 / 2);
           keys("MP");
           script_keys().ext("Esc");
         });
       },
       {"2"}, {"0.0"}, [] { return MASSE.M(2, 1); }, 2.0f},
      // B: the analysis step, and the number of steps in the field after it.
      {"B", [] { keys("B"); }, {"0.005"}, {"0.5000000E-01"}, [] { return LEGINP.PASSO(1); }, 0.005f},
      {"B, Tab", [] { keys("B"); }, {"0.005", "50"}, {"0.5000000E-01", "200"},
       [] { return LEGINP.PASSO(1); }, 0.02f},
      // M > D: the elongation, and the length in the field after it.
      {"M > D", d_sulla_manovella, {"10"}, {"0.000000"}, [] { return DATAB.XM(2, 1); }, 50.0f},
      {"M > D, Tab", d_sulla_manovella, {"10", "30"}, {"0.000000", "50.00000"}, [] { return DATAB.XM(2, 1); }, 30.0f},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    TearDown();
    SetUp();
    c.strada();
    std::vector<std::string> mostrati;
    ASSERT_TRUE(typed(c.campi, mostrati));
    EXPECT_EQ(mostrati, c.mostrati);
    EXPECT_FLOAT_EQ(c.valore(), c.atteso);
  }
}

}  // namespace
