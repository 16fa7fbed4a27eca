/*
 * Runs the dialog that edits one segment's shape and values. SCELTA_MULTIPLA loads its arguments
 * into the shared working copy W, fills the fields, registers the two callbacks and waits in
 * D.run. The callbacks change W and the fields together, enable what the chosen shape needs and
 * block OK while a field is wrong. The arguments get the edited values only after OK. Since W is a
 * single object, one such dialog can be open at a time.
 */
#include "lawedit/sceltamultipla.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/valuedlg.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/datab.h"
#include "platform/dialog.h"
#include "platform/format.h"

namespace {

constexpr float PI = 3.1415927f;
constexpr int ID_TITOLO = 1011, ID_MSG = 1014;
constexpr int ED_DUR = 1013, BT_DUR = 1017, ED_SPO = 1012, BT_SPO = 1016;
constexpr int ED_VI = 1058, BT_VI = 1056, ED_VF = 1059, BT_VF = 1057;
constexpr int ED_AI = 1062, BT_AI = 1060, ED_AF = 1063, BT_AF = 1061;
// Radio buttons of the codes 1..17.
constexpr int RADIO[17] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                           1009, 1010, 1065, 1068, 1069, 1070, 1071, 1072};

// The dialog's working copy, shared by the routine and its callbacks.
struct Lavoro {
  int shape = 0;
  // For a rotary driver spo is in degrees, as shown, while vi and vf are in radians per second.
  float dur = 0, spo = 0, vi = 0, vf = 0, ai = 0, af = 0;
  int law = 0, seg = 0, rot = 0;
  // Duration and lift as the dialog opened, put back by the buttons BT_DUR and BT_SPO.
  float dur0 = 0, spo0 = 0;
  bool err[6] = {false, false, false, false, false, false};  // dur, spo, vi, vf, ai, af
};
Lavoro W;

// The six field pairs, in the order of the error flags.
constexpr int PAIR[6][2] = {{ED_DUR, BT_DUR}, {ED_SPO, BT_SPO}, {ED_VI, BT_VI},
                            {ED_VF, BT_VF},   {ED_AI, BT_AI},   {ED_AF, BT_AF}};

void pair(platform::Dialog& D, int k, bool on) {
  D.set_enabled(PAIR[k][0], on);
  D.set_enabled(PAIR[k][1], on);
}

// Returns 0 for an id that is not a shape button, which SUB_ATTIVA_BUTTON takes as nothing to do.
int code_of(int id) {
  for (int k = 0; k < 17; ++k)
    if (RADIO[k] == id) return k + 1;
  return 0;
}

// Enabling of the value pairs by code.
void abilita(platform::Dialog& D, int code) {
  // Codes 15 and 17 lock the lift because it is not an input there: 15 works from end velocities,
  // 17 from velocity and time. The duration pair is not touched, as every code needs it.
  bool vi = false, vf = false, acc = false, spo = true;
  if (code >= 1 && code <= 5) vi = vf = true;
  if (code == 12 || code == 13) vi = vf = acc = true;
  if (code == 15) vi = vf = true, spo = false;
  if (code == 17) vi = true, spo = false;
  pair(D, 2, vi);
  pair(D, 3, vf);
  pair(D, 4, acc);
  pair(D, 5, acc);
  pair(D, 1, spo);
}

std::string numero(float x) { return fio::list_real(x); }

bool leggi(const platform::Dialog& D, int id, float& x) {
  float v = 0;
  // On text that is no finite number x keeps its value, so W still holds the last good one while
  // the field is in error.
  if (!LEGGI_REALE(D.text(id), v) || !std::isfinite(v)) return false;
  x = v;
  return true;
}

float in_radianti(float x) { return W.rot == 1 ? x * PI / 180.0f : x; }
float da_radianti(float x) { return W.rot == 1 ? x * 180.0f / PI : x; }

// Constant velocity: the velocity from the lift (code 16) or the lift from it (17).
void vel_da_spost(platform::Dialog& D) {
  // The duration must be above 0 here. A rotary lift of 90 degrees in 0.5 s gives 1.5708 / 0.5 =
  // 3.1416 rad/s; spost_da_vel goes the other way and gives 90 again.
  W.vi = in_radianti(W.spo) / W.dur;
  D.set_text(ED_VI, numero(W.vi));
}
void spost_da_vel(platform::Dialog& D) {
  W.spo = da_radianti(W.vi * W.dur);
  D.set_text(ED_SPO, numero(W.spo));
}

// Continuity with the neighbouring segments: the end value of the one before, or the
// start value of the one after (the law read as a cycle).
float prima(const FArray<float, Dim<1, 2>, SegDim, DrvDim, LevDim>& T) {
  // Index 2 of T is a segment's end value, index 1 its start. With three segments, segment 1 takes
  // the end of segment 3; a lone segment gets its own stored start. The values come from LEGINP,
  // so edits still in W are not seen.
  const int L = DATAB.LIVELLO, n = LEGINP.NTRAT(W.law, L);
  if (W.seg > 1) return T(2, W.seg - 1, W.law, L);
  return n <= 1 ? T(1, W.seg, W.law, L) : T(2, n, W.law, L);
}
float dopo(const FArray<float, Dim<1, 2>, SegDim, DrvDim, LevDim>& T) {
  const int L = DATAB.LIVELLO, n = LEGINP.NTRAT(W.law, L);
  if (W.seg < n) return T(1, W.seg + 1, W.law, L);
  return n <= 1 ? T(2, W.seg, W.law, L) : T(1, 1, W.law, L);
}

}  // namespace

void SUB_ATTIVA_BUTTON(platform::Dialog& D, int ID) {
  const int code = code_of(ID);
  if (code == 0) return;
  W.shape = code;
  abilita(D, code);
  // Values the new shape does not start from are zeroed in W as well as in the fields, because OK
  // hands back W and does not read the fields again.
  if (code == 12 || code == 13 || code == 14) {
    W.vi = W.vf = 0;
    D.set_text(ED_VI, "0.0");
    D.set_text(ED_VF, "0.0");
  } else if (code == 15) {
    W.vi = W.vf = W.spo = 0;
    D.set_text(ED_VI, "0.0");
    D.set_text(ED_VF, "0.0");
    D.set_text(ED_SPO, "0.0");
  } else if (code == 16 || code == 17) {
    W.vf = 0;
    D.set_text(ED_VF, "0.0");
  }
}

void SUB_D_S(platform::Dialog& D, int ID) {
  // Flags are cleared at each event, so at most the field just touched is in error. Pressing that
  // field's button also ends the error, since the button cases set no flag.
  for (bool& e : W.err) e = false;
  const int code = W.shape;
  float x = 0;
  switch (ID) {
    case ED_DUR:
      // The duration must be positive, as it divides the lift; the other fields take any finite
      // number, negative ones included.
      if (!leggi(D, ED_DUR, x) || x <= 0) {
        W.err[0] = true;
        break;
      }
      W.dur = x;
      // Code 16 keeps the lift and renews the velocity, code 17 keeps the velocity and renews the
      // lift.
      if (code == 16) vel_da_spost(D);
      if (code == 17) spost_da_vel(D);
      break;
    case ED_SPO:
      if (!leggi(D, ED_SPO, x)) {
        W.err[1] = true;
        break;
      }
      W.spo = x;
      if (code == 16 && W.dur > 0) vel_da_spost(D);
      break;
    case ED_VI:
      if (!leggi(D, ED_VI, x)) {
        W.err[2] = true;
        break;
      }
      W.vi = x;
      if (code == 17) spost_da_vel(D);
      break;
    case ED_VF:
      if (!leggi(D, ED_VF, W.vf)) W.err[3] = true;
      break;
    case ED_AI:
      if (!leggi(D, ED_AI, W.ai)) W.err[4] = true;
      break;
    case ED_AF:
      if (!leggi(D, ED_AF, W.af)) W.err[5] = true;
      break;
    case BT_DUR:
      W.dur = W.dur0;
      D.set_text(ED_DUR, numero(W.dur));
      D.set_enabled(BT_SPO, true);
      break;
    case BT_SPO:
      W.spo = W.spo0;
      D.set_text(ED_SPO, numero(W.spo));
      D.set_enabled(BT_DUR, true);
      if (code == 16 && W.dur > 0) vel_da_spost(D);
      break;
    case BT_VI:
      W.vi = prima(LEGINP.VI_VF);
      D.set_text(ED_VI, numero(W.vi));
      if (code == 17) spost_da_vel(D);
      break;
    case BT_VF:
      W.vf = dopo(LEGINP.VI_VF);
      D.set_text(ED_VF, numero(W.vf));
      break;
    case BT_AI:
      W.ai = prima(LEGINP.AI_AF);
      D.set_text(ED_AI, numero(W.ai));
      break;
    case BT_AF:
      W.af = dopo(LEGINP.AI_AF);
      D.set_text(ED_AF, numero(W.af));
      break;
    default:
      return;
  }
  int errato = -1;
  for (int k = 0; k < 6; ++k)
    if (W.err[k]) errato = k;
  if (errato >= 0) {
    // Only the wrong field can be used until it is corrected.
    D.set_text(ID_MSG, "PARAMETRO ERRATO");
    // Control 1 is OK, the value D.run returns on acceptance.
    D.set_enabled(1, false);
    for (int k = 0; k < 6; ++k) pair(D, k, k == errato);
    return;
  }
  D.set_text(ID_MSG, " ");
  D.set_enabled(1, true);
  // The error branch may have locked the other pairs, so they are opened again here by code; 15
  // and 17 do not get the lift back.
  pair(D, 0, true);
  if (code != 15 && code != 17) pair(D, 1, true);
  if (code == 12 || code == 13) pair(D, 4, true), pair(D, 5, true);
  if ((code >= 1 && code <= 6) || code == 12 || code == 13 || code == 15 || code == 17) {
    pair(D, 2, true);
    if (code != 17) pair(D, 3, true);
  }
}

void SCELTA_MULTIPLA(int& CHOICE, float& DURATION, float& LIFT, std::string_view UNIT, int SEGMENT, int ROTARY,
                     int NOTICE, float& VI, float& VF, float& AI, float& AF, int DRIVER, int& CANCEL) {
  const std::string vunit = UNIT == UNITA_GRADI ? "rad/s" : "mm/s ";
  // Rounding residue such as 0.000004 is shown and returned as a plain 0.
  if (std::fabs(LIFT) < 1e-5f) LIFT = 0;
  W = Lavoro{};
  W.shape = CHOICE;
  W.dur = W.dur0 = DURATION;
  W.spo = W.spo0 = LIFT;
  W.vi = VI, W.vf = VF, W.ai = AI, W.af = AF;
  W.law = DRIVER, W.seg = SEGMENT, W.rot = ROTARY;
  // Set before the first way out, so that only OK has to change it.
  CANCEL = 1;

  platform::Dialog D;
  if (!D.init(178)) {
    std::puts("Error:dialog not found");
    // The caller expects radians on every way out, even when the dialog could not open. The
    // conversion reads W.rot, so W must be filled before this point.
    LIFT = in_radianti(LIFT);
    return;
  }
  D.set_text(ED_DUR, numero(W.dur));
  D.set_text(ED_SPO, numero(W.spo));
  D.set_text(ED_VI, numero(W.vi));
  D.set_text(ED_VF, numero(W.vf));
  D.set_text(ED_AI, numero(W.ai));
  D.set_text(ED_AF, numero(W.af));
  D.set_text(ID_TITOLO, "TIPO LEGGE DI ACCELERAZIONE NEL TRATTO  " + fio::fmt_i(SEGMENT, 2));
  D.set_text(BT_SPO, "SPOST. [" + std::string(UNIT) + "]");
  D.set_text(BT_VI, "Vel. Iniziale [" + vunit + "]");
  D.set_text(BT_VF, "Vel. Finale [" + vunit + "]");
  D.set_text(BT_AI, "Acc. Iniziale [" + vunit + "]");
  D.set_text(BT_AF, "Acc. Finale [" + vunit + "]");
  static constexpr char LETTERE[] = "abcdefghilmnopqrs";
  for (int k = 1; k <= 17; ++k) {
    // Seventeen buttons share fifteen names: 14 and 15 use name 14, 16 and 17 use name 15, and the
    // suffix tells them apart.
    const int nome = k <= 13 ? k : k <= 15 ? 14 : 15;
    std::string n(TIPO_LEGGE_STR[std::size_t(nome - 1)]);
    n.resize(25, ' ');
    const char* suffisso = k == 1 ? " sen-cos" : (k == 14 || k == 16) ? "(ds-dt)" : k == 15 ? "(Vi/Vf-dt)" : k == 17 ? "(V-dt)" : "";
    D.set_text(RADIO[k - 1], std::string("&") + LETTERE[k - 1] + "  " + n + suffisso);
    D.on_click(RADIO[k - 1], SUB_ATTIVA_BUTTON);
  }
  if (CHOICE >= 1 && CHOICE <= 17) {
    D.set_logical(RADIO[CHOICE - 1], true);
    abilita(D, CHOICE);
  }
  D.set_text(ID_MSG, NOTICE == 1 ? "INSERIRE UNA DURATA >0" : " ");
  for (int id : {BT_DUR, BT_SPO, BT_VI, BT_VF, BT_AI, BT_AF}) D.on_click(id, SUB_D_S);
  for (int id : {ED_DUR, ED_SPO, ED_VI, ED_VF, ED_AI, ED_AF}) D.on_change(id, SUB_D_S);

  const int r = D.run();
  if (r == 1) {
    // The first button is read directly, so it counts as code 1 even when no click has set
    // W.shape.
    CHOICE = D.get_logical(RADIO[0]) ? 1 : W.shape;
    DURATION = W.dur;
    VI = W.vi, VF = W.vf, AI = W.ai, AF = W.af;
    LIFT = in_radianti(W.spo);
    CANCEL = 0;
  } else {
    // LIFT still holds the value passed in, so edits made before the cancel are dropped.
    LIFT = in_radianti(LIFT);
  }
  D.release();
}
