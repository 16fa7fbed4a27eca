/*
 * Runs three modal dialogs that each edit a pair of numbers: two coordinates, a length with its
 * change, or a polar distance and angle. The opening function loads the caller's values into the
 * shared arrays, fills the fields, attaches the handlers and runs the dialog. The handlers parse
 * the edited field and rewrite its partner, keeping current value = starting value + change. The
 * caller's variables are written only after OK, from the arrays and not from the field texts, so a
 * handler must update the arrays as well as the screen.
 */
#include "modify/dialogs.h"

#include <array>
#include <string>

#include "app/valuedlg.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ui.h"

using platform::Dialog;

namespace {

// The values of the dialog that runs (modal: one at a time): the current copy and
// the copy of the start, by row (1 x or distance, 2 y or angle); the change of a row.
float corrente[3] = {}, iniziale[3] = {}, delta[3] = {};

std::string scrivi(float v) { return fio::list_real(v); }

bool leggi(Dialog& d, int id, float& v) {
  std::string t = d.text(id);
  return LEGGI_REALE(t, v);
}

void rows_enabled(Dialog& d, const std::array<int, 3>& ids, bool on) {
  for (int id : ids) d.set_enabled(id, on);
}

// The message line of dialog 177 has no id of its own: the seventh control.
constexpr int MSG_177 = 6;

bool apri(Dialog& d, int id) {
  if (d.init(id)) return true;
  platform::ui().console_line("Error:dialog not found");
  return false;
}

}  // namespace

void MOD_X(std::string_view PROMPT, std::string_view PROMPT_X, std::string_view PROMPT_Y, float& X, float& Y,
           int& CANCEL) {
  // Set first, so that a dialog that cannot be opened and one closed without OK both report a
  // cancel and leave X and Y alone.
  CANCEL = 1;
  Dialog d;
  if (!apri(d, 179)) return;
  iniziale[1] = corrente[1] = X;
  iniziale[2] = corrente[2] = Y;
  delta[1] = delta[2] = 0;
  d.set_text(1007, PROMPT);
  d.set_text(1000, PROMPT_X);
  d.set_text(1001, PROMPT_Y);
  d.set_text(1004, scrivi(X));
  d.set_text(1005, scrivi(Y));
  d.set_text(1359, scrivi(0));
  d.set_text(1360, scrivi(0));
  d.set_text(1006, "");
  for (int id : {1004, 1005, 1359, 1360}) d.on_change(id, MOD_VALUE_X_Y);
  for (int id : {1000, 1001}) d.on_click(id, MOD_VALUE_X_Y);
  if (d.run() == platform::IDOK) {
    X = corrente[1];
    Y = corrente[2];
    CANCEL = 0;
  }
  d.release();
}

void MOD_VALUE_X_Y(Dialog& d, int ID) {
  // The x row and the y row mirror each other.
  const bool x = ID == 1004 || ID == 1359 || ID == 1000;
  const int r = x ? 1 : 2;
  const int valore = x ? 1004 : 1005, cambio = x ? 1359 : 1360, bottone = x ? 1000 : 1001;
  // The controls of the other row, locked while this row holds an unreadable number. This row's
  // own fields and button stay enabled, so the user can correct the text or restore the start.
  const std::array<int, 3> altra = x ? std::array<int, 3>{1005, 1001, 1360} : std::array<int, 3>{1004, 1000, 1359};
  auto errore = [&] {
    rows_enabled(d, altra, false);
    d.set_enabled(platform::IDOK, false);
    d.set_text(1006, MSG_NUMERO);
  };
  auto bene = [&] {
    rows_enabled(d, altra, true);
    d.set_enabled(platform::IDOK, true);
    d.set_text(1006, "");
  };
  if (ID == valore) {
    if (!leggi(d, valore, corrente[r])) return errore();
    bene();
    // With a starting value of 120, typing 125 here shows a change of 5; typing -3 in the change
    // field instead gives 117. Both count from the start, so successive edits do not add up.
    delta[r] = corrente[r] - iniziale[r];
    d.set_text(cambio, scrivi(delta[r]));
  } else if (ID == cambio) {
    if (!leggi(d, cambio, delta[r])) return errore();
    bene();
    corrente[r] = iniziale[r] + delta[r];
    d.set_text(valore, scrivi(corrente[r]));
  } else if (ID == bottone) {
    bene();
    corrente[r] = iniziale[r];
    delta[r] = 0;
    d.set_text(valore, scrivi(corrente[r]));
    d.set_text(cambio, scrivi(0));
  }
}

void MOD_LUNG(std::string_view TITOLO, float& LUNG, float& DL, int& CANCEL, int NCAR) {
  CANCEL = 1;
  Dialog d;
  if (!apri(d, 177)) return;
  iniziale[1] = corrente[1] = LUNG;
  // Row 2 holds the change of the length itself, not a second quantity, so this dialog makes no
  // use of the delta array.
  iniziale[2] = corrente[2] = DL;
  // NCAR keeps that many leading characters of the title; a negative count, or one not below its
  // length, keeps it whole.
  if (NCAR >= 0 && std::size_t(NCAR) < TITOLO.size()) TITOLO = TITOLO.substr(0, std::size_t(NCAR));
  d.set_text(1003, TITOLO);
  d.set_text(1001, scrivi(LUNG));
  d.set_text(1000, scrivi(DL));
  d.set_text_at(MSG_177, "");
  for (int id : {1000, 1001}) d.on_change(id, INSERT_L_DL);
  d.on_click(1002, INSERT_L_DL);
  if (d.run() == platform::IDOK) {
    LUNG = corrente[1];
    DL = corrente[2];
    CANCEL = 0;
  }
  d.release();
}

void INSERT_L_DL(Dialog& d, int ID) {
  auto messaggio = [&](std::string_view t, bool ok) {
    d.set_text_at(MSG_177, t);
    d.set_enabled(platform::IDOK, ok);
  };
  if (ID == 1001) {
    // A typed length of zero is refused like unreadable text: OK goes off and the change field
    // keeps its old content until a valid entry or the reset button.
    if (!leggi(d, 1001, corrente[1]) || corrente[1] == 0) return messaggio(MSG_NUMERO_NON_ZERO, false);
    messaggio("", true);
    corrente[2] = corrente[1] - iniziale[1];
    d.set_text(1000, scrivi(corrente[2]));
  } else if (ID == 1000) {
    if (!leggi(d, 1000, corrente[2])) return messaggio(MSG_NUMERO, false);
    messaggio("", true);
    corrente[1] = iniziale[1] + corrente[2];
    d.set_text(1001, scrivi(corrente[1]));
  } else if (ID == 1002) {
    messaggio("", true);
    d.set_text(1001, scrivi(iniziale[1]));
    d.set_text(1000, scrivi(iniziale[2]));
    // Stored after both field writes, so the starting pair stands whatever a change handler may
    // compute in between.
    corrente[1] = iniziale[1];
    corrente[2] = iniziale[2];
  }
}

void MOD_COORD_POLARI(int NODE, int POLE, float& DIST, float& ANG, int& CANCEL) {
  CANCEL = 1;
  Dialog d;
  if (!apri(d, 176)) return;
  iniziale[1] = corrente[1] = DIST;
  // The angle is handled as a plain number, with no conversion or wrapping: a start of 350 and a
  // change of 20 return 370.
  iniziale[2] = corrente[2] = ANG;
  delta[1] = delta[2] = 0;
  d.set_text(1009, "NODO N° " + fio::fmt_i(NODE, 3) + "   POLO N°" + fio::fmt_i(POLE, 3));
  d.set_text(1003, scrivi(DIST));
  d.set_text(1004, scrivi(0));
  d.set_text(1001, scrivi(ANG));
  d.set_text(1002, scrivi(0));
  d.set_text(1008, "");
  for (int id : {1003, 1004}) d.on_change(id, INSERT_L);
  d.on_click(1011, INSERT_L);
  for (int id : {1001, 1002}) d.on_change(id, INSERT_ANG);
  d.on_click(1010, INSERT_ANG);
  if (d.run() == platform::IDOK) {
    DIST = corrente[1];
    ANG = corrente[2];
    CANCEL = 0;
  }
  d.release();
}

namespace {

// One group of dialog 176: row R, its value and change fields, its RESET, and the
// other group's controls.
void gruppo_polare(Dialog& d, int ID, int r, int valore, int cambio, int reset, const std::array<int, 3>& altro) {
  auto errore = [&] {
    d.set_text(1008, MSG_NUMERO);
    d.set_enabled(platform::IDOK, false);
    rows_enabled(d, altro, false);
  };
  auto bene = [&] {
    d.set_text(1008, "");
    d.set_enabled(platform::IDOK, true);
  };
  if (ID == valore) {
    if (!leggi(d, valore, corrente[r])) return errore();
    bene();
    delta[r] = corrente[r] - iniziale[r];
    d.set_text(cambio, scrivi(delta[r]));
  } else if (ID == cambio) {
    if (!leggi(d, cambio, delta[r])) return errore();
    bene();
    corrente[r] = iniziale[r] + delta[r];
    d.set_text(valore, scrivi(corrente[r]));
  } else if (ID == reset) {
    bene();
    delta[r] = 0;
    d.set_text(valore, scrivi(iniziale[r]));
    d.set_text(cambio, scrivi(0));
    corrente[r] = iniziale[r];
  } else {
    // Leaves before the final line, so an ID outside this group cannot unlock the other one. The
    // error paths return early for the same reason: only a good entry or a reset reaches the
    // unlocking.
    return;
  }
  rows_enabled(d, altro, true);
}

}  // namespace

// The list names the angle group's controls, reset button included; INSERT_ANG passes the mirror
// image, so an error in either group locks the other.
void INSERT_L(Dialog& d, int ID) { gruppo_polare(d, ID, 1, 1003, 1004, 1011, {1001, 1002, 1010}); }

void INSERT_ANG(Dialog& d, int ID) { gruppo_polare(d, ID, 2, 1001, 1002, 1010, {1003, 1004, 1011}); }
