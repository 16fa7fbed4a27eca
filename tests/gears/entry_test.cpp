// Gear entry and modification through the scripted user: the kind dialog, the picks
// on the scheme, the element list, the parameter dialog; the choice list of a link
// with two gears, the label pick, editing and erasing.
#include <gtest/gtest.h>

#include <string>

#include "../app/pick_fixture.h"
#include "gear_fx.h"
#include "gears/draw.h"
#include "gears/entry.h"
#include "gears/modify.h"
#include "graphics/symbols.h"

using namespace gfx8;

namespace {

// Drives INGRANAGGI and MODINGR from start to end with scripted input. Each test first queues
// button presses, typed values and clicks in the order in which the dialogs and picks will use
// them, then calls the command, which works through the queue. The outcome is read afterwards from
// the gear list through dump(), from the dialogs as they stood on opening and closing, and from
// the message boxes. Gears are global, so they are reset before and after each test of the
// fixture. The conversion of typed values is tested apart, by calling FILTRA_PARAM directly.
struct Entrata : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    RESET_GEARS();
    DIM_SIMBOLO = 5;
  }
  void TearDown() override {
    RESET_GEARS();
    PickWindow::TearDown();
  }
  static void nodo(int i, float x, float y, int kod, int ipen = 0, int pumec = 0) {
    DATAB.XM(i, 1) = x;
    DATAB.YM(i, 1) = y;
    DATAB.KOD(i, 1) = kod;
    DATAB.IPEN(i, 1) = ipen;
    DATAB.PUMEC(i, 1) = pumec;
    if (DATAB.NNODI(1) < i) DATAB.NNODI(1) = i;
  }
  // Five-bar: A(100,100) 1, B(100,140) 2, C(150,226.6) 3, D(200,140) 4, E(200,100) 5.
  static void cinque() {
    nodo(1, 100, 100, 1);
    nodo(2, 100, 140, 4, 1);
    nodo(3, 150, 226.6f, 4, 1);
    nodo(4, 200, 140, 4, 1);
    nodo(5, 200, 100, 1, 1);
  }
  // Crank A-B, coupler B-C, carriage C on the line through P(350,100), Q(50,100).
  static void cremagliera() {
    nodo(1, 100, 100, 1);
    nodo(2, 100, 140, 4, 1);
    nodo(3, 200, 100, 5, 1, 4);
    nodo(4, 350, 100, 8);
    nodo(5, 50, 100, 8);
  }
  // Keeps only the message boxes, in the order shown, so that a test can compare the whole list of
  // refusals at once.
  static std::vector<std::string> messaggi() {
    std::vector<std::string> v;
    for (const auto& s : ui().shown)
      if (s.kind == "box") v.push_back(s.text);
    return v;
  }
  // Finds a control as it stood when the dialog closed, or when it opened if fine is false;
  // nullptr when the dialog has no such id.
  static const platform::Control* controllo(const platform::DialogShown& d, int id, bool fine = true) {
    for (const auto& c : fine ? d.at_end : d.at_start)
      if (c.id == id) return &c;
    return nullptr;
  }
};

TEST_F(Entrata, TwoWheelsBetweenTheCranks) {
  cinque();
  ui().dialog_press(1);  // refused: no kind chosen yet
  ui().dialog_select(1031, 1);
  ui().dialog_press(1);
  click_at(100, 105);  // near node 1: not a link
  click_at(100, 120);
  click_at(100, 121);  // the same link again
  click_at(200, 120);
  ui().dialog_press(1);  // the element list
  ui().dialog_set_text(1037, "30");
  ui().dialog_set_text(1038, "15");
  ui().dialog_press(1);
  INGRANAGGI();
  // An element names the end node of its link first: the crank from 1 to 2 is 2/1, the link from 4
  // to 5 is 5/4.
  EXPECT_EQ(dump(1), "1:1[R2/1 30;R5/4 15]");
  EXPECT_EQ(VETT_INGR(1)->KK(1), 30.0);
  EXPECT_EQ(VETT_INGR(1)->KK(2), 15.0);
  // NN(4) is the start node of the second wheel's link, 4 for the link whose end node is 5.
  EXPECT_EQ(VETT_INGR(1)->NN(4), 4);
  ASSERT_EQ(ui().dialogs.size(), 3u);
  EXPECT_EQ(ui().dialogs[0].id, 110);
  // The press made before a kind was chosen is recorded in the same dialog, which stays open; that
  // is why only three dialogs are counted.
  EXPECT_FALSE(ui().dialogs[0].refused.empty());
  EXPECT_EQ(controllo(ui().dialogs[0], 1032)->text, "121");
  EXPECT_EQ(controllo(ui().dialogs[0], 1033)->text.substr(0, 21), " Parametri necessari:");
  EXPECT_EQ(controllo(ui().dialogs[1], 1044)->items.at(0), " RUOTA       1    (  2  -  1)");
  EXPECT_EQ(controllo(ui().dialogs[1], 2)->text, "RIPETI SELEZIONE");
  EXPECT_EQ(controllo(ui().dialogs[2], 1041)->text, "DUE RUOTE DENTATE");
  EXPECT_EQ(controllo(ui().dialogs[2], 1034)->text, "Raggio ruota su asta  2  - 1   [mm]");
  EXPECT_EQ(messaggi(), (std::vector<std::string>{"SELEZIONARE UN ELEMENTO VALIDO", "ELEMENTO GIA' SELEZIONATO"}));
  // Drawn at once.
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(1, 1), 150);
}

TEST_F(Entrata, RackGivenByTeethAndPitch) {
  cremagliera();
  ui().dialog_select(1031, 3);
  ui().dialog_press(1);
  click_at(200, 100);  // the carriage first
  click_at(100, 120);
  click_at(150, 120);  // a second link
  click_at(200, 100);
  click_at(150, 100);  // no node: asked again
  click_at(350, 100);  // the slide's reference node
  ui().dialog_press(1);
  ui().dialog_press(1);  // nothing typed yet
  // With 1043 ticked the two fields take the number of teeth and the pitch.
  ui().dialog_set_checked(1043, true);
  ui().dialog_set_text(1037, "20");
  ui().dialog_press(1);  // no pitch
  ui().dialog_set_text(1038, "6.2831854820251465");
  ui().dialog_press(1);
  INGRANAGGI();
  EXPECT_EQ(dump(1), "1:3[R2/1 20;C3/4 -1]");
  const REC_INGR* g = VETT_INGR(1);
  // The element holds the radius while the gear keeps what was typed, so that it can be edited in
  // the same form. The radius is 20 * 6.2831854820251465 / DUE_PI_INGR, which is 20 again.
  EXPECT_EQ(g->SCELTA, 2);
  EXPECT_EQ(g->KK(1), 20.0);
  EXPECT_EQ(g->KK(2), 6.2831854820251465);
  // The form of entry travels in a global, which must be back at 0 once the gear is stored.
  EXPECT_EQ(DATIINGR.SCELTA_INGR, 0);
  EXPECT_EQ(messaggi(), (std::vector<std::string>{"SELEZIONARE PRIMA L'ASTA SOLIDALE ALLA RUOTA",
                                                  "SELEZIONARE ALMENO UN PATTINO O CARRELLO"}));
  const auto& d = ui().dialogs.back();
  EXPECT_EQ(d.id, 113);
  EXPECT_EQ(controllo(d, 1034)->text, "Numero di denti Z");
  EXPECT_EQ(controllo(d, 1035)->text, "Passo denti [mm]");
  EXPECT_EQ(controllo(d, 1043)->text, "Inserisci n° denti-passo");
  // Edited again: the stored form and values are shown, the radius comes back.
  ui().reset();
  click_at(DATIINGR.POS_INGR(1, 1), DATIINGR.POS_INGR(1, 2));  // the label of the last drawing
  ui().dialog_set_text(1038, "3.14159265358979");
  ui().dialog_press(1);
  MODINGR(1);
  // Only the pitch was typed; the 20 teeth come from the stored values. Half the pitch gives half
  // the radius, about 10.
  EXPECT_NEAR(VETT_INGR(1)->PRIMO_RDP->K, 20 * 3.14159265358979 / DUE_PI_INGR, 1e-12);
  EXPECT_EQ(VETT_INGR(1)->ULTIMO_RDP->K, -1.0);
  EXPECT_EQ(controllo(ui().dialogs.back(), 1037, false)->text, " 20.0");
  EXPECT_FALSE(controllo(ui().dialogs.back(), 1042, false)->enabled);
}

TEST_F(Entrata, GeneralGearOfThreeElementsEndsWithTheRightButton) {
  cinque();
  ui().dialog_select(1031, 6);
  ui().dialog_press(1);
  click_at(100, 120);
  click_at(125, 183);
  click_at(200, 120);
  // A general gear has no fixed number of elements, so the right button ends the picks; (300, 300)
  // lies on no link.
  keys().click(px(300), py(300), true);
  ui().dialog_press(1);
  // Coefficients are given one at a time: a line is selected in 1044, then its value is typed in
  // 1047.
  ui().dialog_select(1044, 1);
  ui().dialog_set_text(1047, "2");
  ui().dialog_select(1044, 2);
  ui().dialog_set_text(1047, "3");
  ui().dialog_press(1);  // the third is still 0
  ui().dialog_select(1044, 3);
  ui().dialog_set_text(1047, "-1");
  ui().dialog_press(1);
  INGRANAGGI();
  EXPECT_EQ(dump(1), "1:6[R2/1 2;R3/2 3;R5/4 -1]");
  EXPECT_EQ(messaggi(), std::vector<std::string>{"INSERIRE PARAMETRI <> 0"});
  // A general gear leaves NN at 0; its nodes stand in the elements alone.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(VETT_INGR(1)->NN(k), 0);
}

TEST_F(Entrata, CancelledKindDialogAndEscapeLeaveNoGear) {
  cinque();
  // The first run ends at the kind dialog, the second after one link has been picked. Neither may
  // leave a half-made gear in the list.
  ui().dialog_press(2);
  INGRANAGGI();
  ui().dialog_select(1031, 1);
  ui().dialog_press(1);
  click_at(100, 120);
  keys().ext("Esc");
  INGRANAGGI();
  EXPECT_EQ(NINGR(1), 0);
}

TEST_F(Entrata, ChoiceListOfALinkWithTwoGearsThenEraseAndCancel) {
  cinque();
  gear(1, {{'R', 2, 1, 30, 30}, {'R', 5, 4, 15, 15}});
  gear(6, {{'R', 2, 1, 1}, {'R', 3, 2, 2}});
  gear(2, {{'R', 3, 2, 40, 40}, {'R', 5, 4, -20, 20}});
  // Fills POS_INGR, which the clicks on labels further down take their coordinates from.
  DISEGNA_INGR();
  // Editing through the crank: two candidates.
  click_at(100, 120);
  ui().dialog_press(1);  // refused: no line chosen
  ui().dialog_select(1044, 1);
  ui().dialog_press(1);
  ui().dialog_set_text(1037, "33");
  ui().dialog_press(1);
  MODINGR(1);
  ASSERT_GE(ui().dialogs.size(), 2u);
  const auto& lista = ui().dialogs[0];
  EXPECT_EQ(lista.id, 114);
  EXPECT_FALSE(lista.refused.empty());
  // Gears 1 and 2 have an element on link 2-1; gear 3 has only 3/2 and 5/4 and is not offered. A
  // general gear is listed without its node pairs.
  EXPECT_EQ(controllo(lista, 1044)->items, (std::vector<std::string>{"INGRANAGGIO  1    (  2  -  1)(  5  -  4)",
                                                                     "INGRANAGGIO  2    INGRANAGGIO GENERICO"}));
  EXPECT_EQ(controllo(lista, 1045)->text, "TIPO INGR.");
  EXPECT_EQ(controllo(lista, 2)->text, "ESCI");
  EXPECT_EQ(dump(1), "1:1[R2/1 33;R5/4 15]2:6[R2/1 1;R3/2 2]3:2[R3/2 40;R5/4 -20]");
  // A cancelled edit changes nothing.
  ui().reset();
  click_at(DATIINGR.POS_INGR(3, 1), DATIINGR.POS_INGR(3, 2));
  ui().dialog_set_text(1037, "99");
  ui().dialog_press(2);
  MODINGR(1);
  EXPECT_EQ(dump(1), "1:1[R2/1 33;R5/4 15]2:6[R2/1 1;R3/2 2]3:2[R3/2 40;R5/4 -20]");
  // Erasing gear 1 by its label renumbers the others and draws them again.
  ui().reset();
  click_at(DATIINGR.POS_INGR(1, 1), DATIINGR.POS_INGR(1, 2));
  // The argument chooses the action: 0 erases the picked gear, 1 edits it.
  MODINGR(0);
  EXPECT_EQ(dump(1), "1:6[R2/1 1;R3/2 2]2:2[R3/2 40;R5/4 -20]");
  // Redrawn with the new numbers: the former gear 2 now stands at one eighth.
  EXPECT_NEAR(DATIINGR.POS_INGR(1, 1), (100 + 143.75) / 2, 1e-3);
  EXPECT_NEAR(DATIINGR.POS_INGR(1, 2), (135 + 226.6 - 86.6 / 8) / 2, 1e-3);
}

TEST_F(Entrata, RepeatedSelectionForgetsThePicks) {
  cinque();
  ui().dialog_select(1031, 2);
  ui().dialog_press(1);
  click_at(100, 120);
  click_at(200, 120);
  ui().dialog_press(2);  // RIPETI SELEZIONE
  click_at(200, 120);
  click_at(100, 120);
  ui().dialog_press(1);
  ui().dialog_set_text(1037, "40");
  ui().dialog_set_text(1038, "20");
  ui().dialog_press(1);
  INGRANAGGI();
  // The order is that of the second round of picks, so 5/4 comes first and takes the 40. Kind 2
  // stores the second radius negated: 20 becomes -20.
  EXPECT_EQ(dump(1), "1:2[R5/4 40;R2/1 -20]");
}

TEST_F(Entrata, EditingAGeneralGearThenEnteringAnother) {
  cinque();
  gear(6, {{'R', 2, 1, 2}, {'R', 5, 4, 3}});
  DISEGNA_INGR();
  click_at(DATIINGR.POS_INGR(1, 1), DATIINGR.POS_INGR(1, 2));
  // Only the second line is selected and typed; the first coefficient must keep its 2.
  ui().dialog_select(1044, 2);
  ui().dialog_set_text(1047, "-4");
  ui().dialog_press(1);
  MODINGR(1);
  EXPECT_EQ(dump(1), "1:6[R2/1 2;R5/4 -4]");
  // During an edit the last button reads ESCI. MODIFICA_INGR must be false again afterwards, and
  // the entry that follows shows the other caption.
  EXPECT_EQ(ui().dialogs.back().at_start.at(ui().dialogs.back().at_start.size() - 1).text, "ESCI");
  EXPECT_FALSE(DATIINGR.MODIFICA_INGR);
  // A new general gear: its list starts at 0 and offers the repeated selection.
  ui().reset();
  ui().dialog_select(1031, 6);
  ui().dialog_press(1);
  click_at(100, 120);
  click_at(200, 120);
  keys().click(px(300), py(300), true);
  ui().dialog_press(1);
  ui().dialog_escape();
  INGRANAGGI();
  ASSERT_EQ(ui().dialogs.size(), 3u);
  const auto& d = ui().dialogs[2];
  EXPECT_EQ(controllo(d, 2, false)->text, "RIPETI SELEZIONE");
  EXPECT_EQ(controllo(d, 1044, false)->items.at(1), " RUOTA       2    (  5  -  4)         0.000");
  // Escape in the coefficient dialog drops the new gear, so only the edited one is left.
  EXPECT_EQ(NINGR(1), 1);
}

TEST_F(Entrata, AnElementWithoutGearsIsAskedAgain) {
  cinque();
  gear(1, {{'R', 2, 1, 30}, {'R', 5, 4, 15}});
  click_at(175, 183.3f);  // coupler C-D, listed only through its end node D
  click_at(400, 400);          // nothing there
  // A failed pick shows its message and asks again, so Esc is needed to end the command.
  keys().ext("Esc");
  MODINGR(1);
  EXPECT_EQ(messaggi(), (std::vector<std::string>{"NESSUN INGRANAGGIO APPLICATO ALL'ELEMENTO",
                                                  "NESSUN ELEMENTO SELEZIONATO"}));
  EXPECT_EQ(dump(1), "1:1[R2/1 30;R5/4 15]");
}

}  // namespace

namespace {

TEST(Coefficienti, TypedValuesBecomeTheGearCoefficients) {
  struct Caso {
    int tipo, scelta;
    double p1, p2, k1, k2, k3;
  };
  // Kinds 2 and 4 negate the second value. Kind 3 puts -1 second, for the rack, and with choice 2
  // turns teeth and pitch into the radius. Kind 5 moves the second value to third place and writes
  // -(30 + 15) = -45 in its stead. Kinds 1 and 6 pass both through.
  const Caso casi[] = {
      {1, 0, 30, 15, 30, 15, 0},  {2, 0, 40, 20, 40, -20, 0}, {4, 0, 40, 20, 40, -20, 0},
      {3, 1, 20, 0, 20, -1, 0},   {3, 2, 20, 6.2831854820251465, 20, -1, 0},
      {5, 0, 30, 15, 30, -45, 15}, {6, 0, 2, 3, 2, 3, 0},
  };
  for (const Caso& c : casi) {
    // FILTRA_PARAM reads the choice from this global, so it is set before each call. No fixture
    // restores it here; the test puts back the 0 itself at the end.
    DATIINGR.SCELTA_INGR = c.scelta;
    double a = c.p1, b = c.p2, k = 0;
    FILTRA_PARAM(c.tipo, a, b, k);
    EXPECT_EQ(a, c.k1) << c.tipo;
    EXPECT_EQ(b, c.k2) << c.tipo;
    EXPECT_EQ(k, c.k3) << c.tipo;
  }
  DATIINGR.SCELTA_INGR = 0;
}

TEST_F(Entrata, AThirtyFirstGearIsRefused) {
  cinque();
  for (int g = 1; g <= 30; ++g) gear(1, {{'R', 2, 1, 30}, {'R', 5, 4, 15}});
  // With 30 gears present the command must stop before the kind dialog opens, so no input is
  // queued for it.
  INGRANAGGI();
  EXPECT_EQ(NINGR(1), 30);
  EXPECT_TRUE(ui().dialogs.empty());
  EXPECT_EQ(messaggi(), std::vector<std::string>{"NUMERO MASSIMO DI INGRANAGGI RAGGIUNTO"});
}

}  // namespace
