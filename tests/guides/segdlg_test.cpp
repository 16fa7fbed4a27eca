// The segment dialog through the scripted user: a new guide, added and changed
// segments, and the values it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "../app/pick_fixture.h"
#include "guide_fixtures.h"
#include "guides/segdlg.h"

using namespace gfx;

namespace {

// Answers for the dialog are queued on ui() before the call that opens it. DLG_SPLINE uses them up
// while it runs, and the tests then read the recorded control states from ui().dialogs, at_start
// and at_end.
class Dialogo : public PickWindow {
 protected:
  void SetUp() override {
    PickWindow::SetUp();
    clear_all();
    keys().reset();
    keys().install();
    // With a world window 640 by GH units, a click at (10, 20) gives an origin at those same world
    // coordinates, which the tests compare with the dialog's fields.
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 640, 0, GH);
    DATAB.NNODI(1) = 1;
  }
  void TearDown() override {
    clear_all();
    PickWindow::TearDown();
    PRIMO_PICK = true;  // the next run registers its pointer events again
  }
  // The pointer refers into v, so it is good only as long as v is; null when no control has the
  // id.
  static const platform::Control* ctl(const std::vector<platform::Control>& v, int id) {
    for (const auto& c : v)
      if (c.id == id) return &c;
    return nullptr;
  }
  // The whole text must match, not a part of it.
  static bool mostrato(const std::string& t) {
    for (const auto& s : ui().shown)
      if (s.text == t) return true;
    return false;
  }
  // A new guide from the origin picked at (x, y).
  static int nuova(float x, float y) {
    click_at(x, y);
    // The guide is counted before the dialog runs and the count is taken back if r is not 0, so a
    // cancelled run leaves NUM_GUIDA(1) as it was.
    ++NUM_GUIDA(1);
    AZZERA();
    // -1 is neither the 0 of a built guide nor the 1 of a cancelled one, so an r that is never set
    // fails either expectation.
    int r = -1;
    DLG_SPLINE(1, 0, 1, r);
    if (r != 0) --NUM_GUIDA(1);
    return r;
  }
};

}  // namespace

TEST_F(Dialogo, ANewGuideFromThePickedOrigin) {
  ui().dialog_set_text(1042, "50");
  ui().dialog_set_text(1043, "90");
  ui().dialog_press(1);
  ASSERT_EQ(nuova(10, 20), 0);
  ASSERT_EQ(ui().dialogs.size(), 1u);
  const auto& d = ui().dialogs[0];
  EXPECT_EQ(d.caption, "DEFINIZIONE TRATTO DELLA GUIDA");
  float v = 0;
  ASSERT_TRUE(LEGGI_NUMERO(ctl(d.at_start, 1038)->text, v));
  EXPECT_EQ(v, 10.0f);
  ASSERT_TRUE(LEGGI_NUMERO(ctl(d.at_start, 1051)->text, v));
  EXPECT_EQ(v, 20.0f);
  ASSERT_TRUE(LEGGI_NUMERO(ctl(d.at_start, 1044)->text, v));
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(ctl(d.at_start, 1031)->items, (std::vector<std::string>{"CERCHIO", "RETTA"}));
  EXPECT_TRUE(ctl(d.at_start, 1042)->visible);
  EXPECT_FALSE(ctl(d.at_start, 1085)->visible);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  ASSERT_NE(G, nullptr);
  REC_TRATTO* T = G->TRATTO_ORIG;
  EXPECT_EQ(T->TIPO, TIPO_ARCO);
  // The origin (10, 20) lies at radial angle 0 of the circle, so the centre is at 10 - 50 = -40. A
  // turn of 90 degrees counter-clockwise ends at (-40, 20 + 50), and the tangent at the origin
  // points along +y, PI / 2.
  EXPECT_NEAR(T->XC, -40, 1e-3);
  EXPECT_NEAR(T->YC, 20, 1e-3);
  EXPECT_NEAR(T->X2, -40, 1e-3);
  EXPECT_NEAR(T->Y2, 70, 1e-3);
  EXPECT_NEAR(G->TAN_RIF, PI / 2, 1e-5);
  EXPECT_EQ(controlla(G), "");
}

TEST_F(Dialogo, ZeroOrNegativeSizesAreRefusedAndTheDialogComesBack) {
  struct Caso {
    const char* raggio;
    const char* ampiezza;
  };
  // nullptr leaves the angle as the dialog opens it, which is refused just like a typed 0.
  for (const Caso& c : {Caso{"50", nullptr}, Caso{"-5", "90"}, Caso{"50", "0"}}) {
    clear_all();
    DATAB.NNODI(1) = 1;
    ui().dialog_set_text(1042, c.raggio);
    if (c.ampiezza) ui().dialog_set_text(1043, c.ampiezza);
    ui().dialog_press(1);
    // This answers the second dialog, the one that opens after the refusal; hence two dialogs and
    // the result 1.
    ui().dialog_escape();
    EXPECT_EQ(nuova(10, 20), 1) << c.raggio;
    EXPECT_TRUE(mostrato("Parametri non validi (raggio e/o angolo nulli)")) << c.raggio;
    EXPECT_EQ(ui().dialogs.size(), 2u) << c.raggio;
    EXPECT_EQ(NUM_GUIDA(1), 0);
    EXPECT_EQ(VETTINI_GUIDA(1), nullptr);
  }
  // A line of length 0 (or below): after the message only a line can be built.
  clear_all();
  DATAB.NNODI(1) = 1;
  ui().dialog_select(1031, 2);
  ui().dialog_set_text(1085, "-3");
  ui().dialog_press(1);
  // No tab is selected this time, since the second dialog already stands on the line. From the
  // origin at x = 10 the end is 10 + 30 = 40.
  ui().dialog_set_text(1085, "30");
  ui().dialog_press(1);
  ASSERT_EQ(nuova(10, 20), 0);
  EXPECT_TRUE(mostrato("Parametri non validi (lunghezza nulla)"));
  EXPECT_EQ(VETTINI_GUIDA(1)->TRATTO_ORIG->TIPO, TIPO_RETTA);
  EXPECT_NEAR(VETTINI_GUIDA(1)->TRATTO_ORIG->X2, 40, 1e-4);
}

TEST_F(Dialogo, FieldsReadAsFreeFormatNumbers) {
  struct Caso {
    const char* testo;
    bool legge;
    float valore;
  };
  // A comma or a blank ends the number, so "12,5" gives 12 and "3 4" gives 3. A letter stuck to
  // the digits, or nothing but blanks, makes the read fail.
  const Caso casi[] = {{"12,5", true, 12}, {" 7.25", true, 7.25f}, {"1e2", true, 100}, {"3 4", true, 3},
                       {"abc", false, 0},  {"", false, 0},        {"12x", false, 0}, {"   ", false, 0}};
  for (const Caso& c : casi) {
    float v = -1;
    EXPECT_EQ(LEGGI_NUMERO(c.testo, v), c.legge) << c.testo;
    if (c.legge) {
      EXPECT_EQ(v, c.valore) << c.testo;
    }
  }
  // A bad text disables OK and says so until a field reads again.
  ui().dialog_set_text(1042, "abc");
  ui().dialog_escape();
  EXPECT_EQ(nuova(10, 20), 1);
  const auto& d = ui().dialogs.back();
  EXPECT_FALSE(ctl(d.at_end, 1)->enabled);
  EXPECT_EQ(ctl(d.at_end, 1061)->text, "INPUT ERROR : DIGITARE UN NUMERO");
  // The field in error stays enabled so that its text can still be corrected.
  EXPECT_TRUE(ctl(d.at_end, 1042)->enabled);
  ui().reset();
  ui().dialog_set_text(1042, "abc");
  ui().dialog_set_text(1042, "12");
  ui().dialog_escape();
  EXPECT_EQ(nuova(10, 20), 1);
  EXPECT_TRUE(ctl(ui().dialogs.back().at_end, 1)->enabled);
  EXPECT_EQ(ctl(ui().dialogs.back().at_end, 1061)->text, "");
  // 450 degrees is a quarter turn.
  ui().reset();
  ui().dialog_set_text(1042, "50");
  ui().dialog_set_text(1043, "450");
  ui().dialog_press(1);
  ASSERT_EQ(nuova(10, 20), 0);
  // Both cancelled runs above gave their number back, so this guide is number 1.
  EXPECT_NEAR(VETTINI_GUIDA(1)->TRATTO_ORIG->AMPIEZZA, PI / 2, 1e-5);
}

TEST_F(Dialogo, AddingShowsTheJointAndTheSenseOfTheNeighbour) {
  prima_retta(0, 0, 0, 100);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  // The dialog works on the guide and neighbouring segment held in these globals, so they are set
  // before the call.
  GUIDA_CORR = G;
  TRATTO_CORR = G->TRATTO_SUP;
  ui().dialog_select(1031, 2);
  ui().dialog_set_text(1085, "50");
  ui().dialog_press(1);
  int r = -1;
  DLG_SPLINE(1, 0, 0, r);
  ASSERT_EQ(r, 0);
  const auto& d = ui().dialogs[0];
  float v = 0;
  // The new segment starts where the first line ends, at (100, 0) with direction 0. The joint
  // fixes these values, so the fields show them but are disabled.
  for (auto [id, atteso] : {std::pair{1082, 100.0f}, std::pair{1083, 0.0f}, std::pair{1084, 0.0f}}) {
    ASSERT_TRUE(LEGGI_NUMERO(ctl(d.at_start, id)->text, v)) << id;
    EXPECT_EQ(v, atteso) << id;
    EXPECT_FALSE(ctl(d.at_start, id)->enabled) << id;
  }
  EXPECT_TRUE(ctl(d.at_start, 1085)->enabled);
  ASSERT_EQ(NUM_CURVE(1, 1), 2);
  EXPECT_NEAR(G->TRATTO_SUP->X1, 100, 1e-4);
  EXPECT_NEAR(G->TRATTO_SUP->X2, 150, 1e-4);
  EXPECT_NEAR(G->TRATTO_SUP->Y2, 0, 1e-4);
  // Next to a clockwise arc the clockwise sense is preselected and kept.
  aggiungi_arco(40, 1.0f, -1);
  ui().reset();
  GUIDA_CORR = G;
  // The arc just added is now the upper segment, so the neighbour has to be taken again.
  TRATTO_CORR = G->TRATTO_SUP;
  ui().dialog_set_text(1042, "20");
  ui().dialog_set_text(1043, "45");
  ui().dialog_press(1);
  DLG_SPLINE(1, 0, 0, r);
  ASSERT_EQ(r, 0);
  EXPECT_TRUE(ctl(ui().dialogs[0].at_start, 1093)->checked);
  EXPECT_FALSE(ctl(ui().dialogs[0].at_start, 1092)->checked);
  // The script never touches the sense buttons, so -1 can only come from the preselected one.
  EXPECT_EQ(G->TRATTO_SUP->VERSO, -1.0f);
  EXPECT_NEAR(G->TRATTO_SUP->RAGGIO, 20, 1e-5);
  EXPECT_EQ(controlla(G), "");
}

TEST_F(Dialogo, ChangingASegmentOtherThanTheOriginEnablesOnlyItsSize) {
  guida_lal();
  REC_GUIDA* G = VETTINI_GUIDA(1);
  REC_TRATTO* arco = G->TRATTO_ORIG->SUP;
  GUIDA_CORR = G;
  TRATTO_CORR = arco;
  ui().dialog_set_text(1042, "25");
  ui().dialog_press(1);
  int r = -1;
  DLG_SPLINE(1, TIPO_ARCO, 2, r);
  ASSERT_EQ(r, 0);
  const auto& d = ui().dialogs[0];
  // Only the segment's own type is offered, so a change cannot turn the arc into a line.
  EXPECT_EQ(ctl(d.at_start, 1031)->items, (std::vector<std::string>{"CERCHIO"}));
  for (int id : {1038, 1051, 1044}) EXPECT_FALSE(ctl(d.at_start, id)->enabled) << id;
  for (int id : {1042, 1043, 1092, 1093}) EXPECT_TRUE(ctl(d.at_start, id)->enabled) << id;
  float shown = 0;
  ASSERT_TRUE(LEGGI_NUMERO(ctl(d.at_start, 1042)->text, shown));
  // at_start holds the old radius, 50, before the scripted 25 is entered.
  EXPECT_EQ(shown, 50.0f);
  EXPECT_EQ(G->X_RIF, 0.0f);
  EXPECT_EQ(G->Y_RIF, 0.0f);
  EXPECT_NEAR(arco->RAGGIO, 25, 1e-5);
  EXPECT_EQ(controlla(G), "");
}
