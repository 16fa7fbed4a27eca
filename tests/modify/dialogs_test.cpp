// The node edit dialogs as the scripted user works them: a value and its change kept
// consistent, text that is not a number refused, the reset buttons, OK and cancel.
#include <gtest/gtest.h>

#include <string>

#include "app/valuedlg.h"
#include "mod_fx.h"
#include "modify/dialogs.h"
#include "platform/script/script_ui.h"
#include "platform/ui.h"

namespace {

using mfx::ModTest;
using platform::script_ui;

// Searches the controls as they stood when the latest dialog closed, so at least one dialog must
// have been shown. The pointer lies inside the script's record and is null for an id that dialog
// lacks; callers dereference it at once, so they pass only ids it has.
const platform::Control* controllo(int id) {
  const auto& d = script_ui().dialogs.back();
  for (const auto& c : d.at_end)
    if (c.id == id) return &c;
  return nullptr;
}
float numero(int id) {
  float v = -12345;
  // A failed parse is recorded with the control's id and the test goes on; an ASSERT could not be
  // used in a function that returns a value.
  EXPECT_TRUE(LEGGI_REALE(controllo(id)->text, v)) << id;
  return v;
}
bool attivo(int id) { return controllo(id)->enabled; }

TEST_F(ModTest, CoordinateDialogKeepsValueAndChangeConsistent) {
  // The script types testo into campo; altro is the paired control that must follow, showing
  // mostrato. Typing -2.5 as the change of y from 50 must show 47.5 as its value, while x stays
  // 100.
  struct Caso {
    int campo;
    const char* testo;
    int altro;
    float mostrato, x, y;
  } casi[] = {
      {1359, "5", 1004, 105, 105, 50},  // change 5 from 100
      {1004, "90", 1359, -10, 90, 50},  // value 90 from 100
      {1360, "-2.5", 1005, 47.5f, 100, 47.5f},
      {1005, "60", 1360, 10, 100, 60},
  };
  for (const Caso& c : casi) {
    script_ui().reset();
    script_ui().dialog_set_text(c.campo, c.testo);
    script_ui().dialog_press(platform::IDOK);
    float x = 100, y = 50;
    // Starts at neither result, so the check for 0 proves that the call wrote it.
    int annulla = -1;
    MOD_X("SPOSTA NODO :   3", "POSIZIONE X ASSOLUTA ", "POSIZIONE Y ASSOLUTA ", x, y, annulla);
    SCOPED_TRACE(c.campo);
    EXPECT_EQ(annulla, 0);
    EXPECT_FLOAT_EQ(numero(c.altro), c.mostrato);
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_FLOAT_EQ(y, c.y);
  }
}

TEST_F(ModTest, CoordinateDialogRefusesALetterUntilTheLabelButtonResets) {
  script_ui().dialog_set_text(1004, "x1");
  float x = 100, y = 50;
  int annulla = -1;
  MOD_X("T", "X", "Y", x, y, annulla);  // Enter refused, then Escape
  EXPECT_EQ(annulla, 1);
  EXPECT_EQ(x, 100);
  for (int id : {1005, 1001, 1360, int(platform::IDOK)}) EXPECT_FALSE(attivo(id)) << id;
  EXPECT_EQ(controllo(1006)->text, MSG_NUMERO);

  script_ui().reset();
  script_ui().dialog_set_text(1004, "x1");
  // The label button comes before OK because the refused text leaves OK disabled. It restores the
  // start value 100 and a change of 0.
  script_ui().dialog_press(1000);
  script_ui().dialog_press(platform::IDOK);
  MOD_X("T", "X", "Y", x, y, annulla);
  EXPECT_EQ(annulla, 0);
  EXPECT_EQ(x, 100);
  EXPECT_FLOAT_EQ(numero(1004), 100);
  EXPECT_FLOAT_EQ(numero(1359), 0);
  for (int id : {1005, 1001, 1360, int(platform::IDOK)}) EXPECT_TRUE(attivo(id)) << id;
  // The title and the labels.
  EXPECT_EQ(controllo(1007)->text, "T");
  EXPECT_EQ(controllo(1000)->text, "X");
}

TEST_F(ModTest, CoordinateDialogOkWithoutEditsGivesTheStart) {
  script_ui().dialog_press(platform::IDOK);
  float x = 12.25f, y = -3.5f;
  int annulla = -1;
  MOD_X("T", "X", "Y", x, y, annulla);
  EXPECT_EQ(annulla, 0);
  EXPECT_EQ(x, 12.25f);
  EXPECT_EQ(y, -3.5f);
}

TEST_F(ModTest, LengthDialogRefusesZeroLengthButAcceptsElongationToZero) {
  // No press is queued, so the refused zero ends in a cancel that leaves l at 50 for the next
  // call.
  script_ui().dialog_set_text(1001, "0");
  float l = 50, dl = 0;
  int annulla = -1;
  MOD_LUNG("ESTREMI ASTA:", l, dl, annulla, 80);
  EXPECT_EQ(annulla, 1);
  EXPECT_EQ(l, 50);
  EXPECT_EQ(script_ui().dialogs.back().at_end[6].text, MSG_NUMERO_NON_ZERO);
  EXPECT_FALSE(attivo(platform::IDOK));

  script_ui().reset();
  // Control 1000 takes the elongation: 50 - 50 gives length 0, accepted here although a typed
  // length of 0 is not.
  script_ui().dialog_set_text(1000, "-50");
  script_ui().dialog_press(platform::IDOK);
  MOD_LUNG("ESTREMI ASTA:", l, dl, annulla, 80);
  EXPECT_EQ(annulla, 0);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(dl, -50);

  // RESET brings both back.
  script_ui().reset();
  // The accepted elongation left l at 0 and dl at -50, so both are set again.
  l = 50, dl = 0;
  script_ui().dialog_set_text(1001, "70");
  script_ui().dialog_press(1002);
  script_ui().dialog_press(platform::IDOK);
  MOD_LUNG("T", l, dl, annulla, 80);
  EXPECT_EQ(l, 50);
  EXPECT_EQ(dl, 0);
}

TEST_F(ModTest, PolarDialogTitleGroupsAndCancel) {
  script_ui().dialog_set_text(1002, "90");
  script_ui().dialog_set_text(1003, "20");
  script_ui().dialog_press(platform::IDOK);
  float d = 10, a = 0;
  int annulla = -1;
  MOD_COORD_POLARI(7, 12, d, a, annulla);
  EXPECT_EQ(controllo(1009)->text, "NODO N°   7   POLO N° 12");
  EXPECT_EQ(annulla, 0);
  EXPECT_EQ(d, 20);
  EXPECT_EQ(a, 90);
  // The untouched partners follow: distance 20 from 10 shows a change of 10, and a change of 90
  // from 0 shows the angle 90.
  EXPECT_FLOAT_EQ(numero(1004), 10);
  EXPECT_FLOAT_EQ(numero(1001), 90);

  // A letter in the distance disables the angle group; Escape cancels.
  for (bool escape : {true, false}) {
    script_ui().reset();
    script_ui().dialog_set_text(1003, "a");
    // Without this the script simply runs out after the letter, which must end in the same cancel.
    if (escape) script_ui().dialog_escape();
    d = 10, a = 0;
    MOD_COORD_POLARI(7, 0, d, a, annulla);
    EXPECT_EQ(annulla, 1);
    EXPECT_EQ(d, 10);
    for (int id : {1001, 1002, 1010, int(platform::IDOK)}) EXPECT_FALSE(attivo(id)) << id;
    EXPECT_EQ(controllo(1008)->text, MSG_NUMERO);
  }
}

}  // namespace
