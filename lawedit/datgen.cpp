/*
 * Edits a law's start time, cycle count and synchronisation time in a dialog that checks each
 * entry as it is typed. DAT_GEN loads the stored values and writes the result back,
 * RICHIESTA_MULTIPLA runs the dialog, and INSERT_VALUE_RM handles its changes and resets. The
 * handlers pass values to the dialog routine through the shared W, which must be filled before the
 * dialog runs and serves one dialog at a time.
 */
#include "lawedit/datgen.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "app/valuedlg.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ui.h"

namespace {

// Each edit box is followed by the number of its own reset button.
constexpr int ED_T0 = 1000, BT_T0 = 1001, ED_N = 1002, BT_N = 1003, ED_TS = 1004, BT_TS = 1005;
constexpr int ID_MSG = 65535;

// The dialog's values: the last ones read from the boxes and those at opening.
struct Richiesta {
  float t0 = 0, ts = 0;
  int n = 0;
  float t0_0 = 0, ts_0 = 0;
  int n_0 = 0;
};
// At file scope because a handler receives only the dialog and a control number.
Richiesta W;

void abilita(platform::Dialog& D, std::initializer_list<int> ids, bool on) {
  for (int id : ids) D.set_enabled(id, on);
}

}  // namespace

void INSERT_VALUE_RM(platform::Dialog& D, int ID) {
  constexpr const char* NUMERO = "         INSERIRE UN NUMERO > 0";
  float x = 0;
  int k = 0;
  switch (ID) {
    case ED_T0: {
      const bool ok = LEGGI_REALE(D.text(ED_T0), x) && std::isfinite(x) && x >= 0;
      if (ok) W.t0 = x;
      // A bad entry disables the other boxes, their resets and OK, leaving only this box and its
      // own reset usable. W keeps the last valid value meanwhile.
      abilita(D, {ED_N, ED_TS, BT_N, BT_TS, 1}, ok);
      D.set_text(ID_MSG, ok ? " " : NUMERO);
      break;
    }
    case ED_N: {
      // The mechanism file holds the count in three columns.
      const bool letto = LEGGI_INTERO(D.text(ED_N), k) && (k >= 1 || k == -1);
      const bool ok = letto && k <= 999;
      if (ok) W.n = k;
      abilita(D, {ED_T0, ED_TS, BT_T0, BT_TS, 1}, ok);
      D.set_text(ID_MSG, ok ? " " : letto ? "N_Cicli al massimo 999" : "N_Cicli = -1 oppure N_Cicli >= 1");
      break;
    }
    case ED_TS: {
      const bool ok = LEGGI_REALE(D.text(ED_TS), x) && std::isfinite(x) && x >= 0;
      if (ok) W.ts = x;
      abilita(D, {ED_T0, ED_N, BT_T0, BT_N, 1}, ok);
      D.set_text(ID_MSG, ok ? " " : NUMERO);
      break;
    }
    case BT_T0:
      abilita(D, {ED_N, ED_TS, BT_N, BT_TS}, true);
      D.set_text(ID_MSG, " ");
      D.set_text(ED_T0, fio::list_real(W.t0_0));
      // The value is restored in W directly, without relying on the change handler to read the new
      // text back.
      W.t0 = W.t0_0;
      D.set_enabled(1, true);
      break;
    case BT_N:
      abilita(D, {ED_T0, ED_TS, BT_T0, BT_TS}, true);
      D.set_text(ID_MSG, " ");
      D.set_text(ED_N, fio::list_int(W.n_0));
      W.n = W.n_0;
      D.set_enabled(1, true);
      break;
    case BT_TS:
      abilita(D, {ED_T0, ED_N, BT_T0, BT_N}, true);
      D.set_text(ID_MSG, " ");
      D.set_text(ED_TS, fio::list_real(W.ts_0));
      W.ts = W.ts_0;
      D.set_enabled(1, true);
      break;
    default:
      break;
  }
}

void RICHIESTA_MULTIPLA(float& T0, int& N, float& TS, int& CANCEL) {
  platform::Dialog D;
  const bool loaded = D.init(182);
  if (!loaded) platform::ui().console_line("Error:dialog not found");
  W = Richiesta{};
  W.t0 = W.t0_0 = T0;
  W.ts = W.ts_0 = TS;
  // N is the caller's variable, so this correction remains even after a cancel.
  if (N < 1 && N != -1) N = 1;
  W.n_0 = N;
  D.set_text(ED_T0, fio::list_real(T0));
  D.set_text(ED_N, fio::list_int(N));
  D.set_text(ED_TS, fio::list_real(TS));
  D.set_text(1006, "TEMPO DI INIZIO DELLA LEGGE DI MOTO  ");
  D.set_text(1007, "NUMERO DI CICLI ( =-1 INFINITO)  ");
  D.set_text(1008, " TEMPO DI SINCRONIZZAZIONE CICLO BASE ");
  // Handlers are attached after the boxes are filled, so the opening texts are not treated as
  // entries.
  for (int id : {ED_T0, ED_N, ED_TS}) D.on_change(id, INSERT_VALUE_RM);
  for (int id : {BT_T0, BT_N, BT_TS}) D.on_click(id, INSERT_VALUE_RM);
  // A dialog that failed to load takes the cancel path.
  const int r = loaded ? D.run() : -1;
  if (r == 1) {
    CANCEL = 0;
    int n = N;
    // The count is read from its box again and stays as it was if unreadable; the two times come
    // from W, as last accepted.
    if (LEGGI_INTERO(D.text(ED_N), n)) N = n;
    T0 = W.t0;
    TS = W.ts;
  } else {
    CANCEL = 1;
  }
  D.release();
}

void DAT_GEN(int I, int& CANCEL) {
  const int L = DATAB.LIVELLO;
  float t0 = LEGINP.TINIZ(I, L), ts = 0;
  int n = LEGINP.NCICLI(I, L);
  CANCEL = 0;
  // Other kinds of law skip the dialog: start time and cycles are written back unchanged and TSIN
  // becomes 0.
  if (LEGINP.ISOTTP(I, L) == 1) {
    for (;;) {
      // Each turn starts from the stored values, so a synchronisation time beyond the cycle
      // discards all three entries. Times below 1e-7, negative ones included, count as 0.
      ts = LEGINP.TSIN(I, L);
      t0 = LEGINP.TINIZ(I, L);
      n = LEGINP.NCICLI(I, L);
      if (t0 < 1.0e-7f) t0 = 0;
      if (ts < 1.0e-7f) ts = 0;
      RICHIESTA_MULTIPLA(t0, n, ts, CANCEL);
      if (ts >= 0 && ts <= LEGINP.TCICLO(I, L)) break;
      // Cancel leaves even when the stored time is itself beyond the cycle: the
      // user would otherwise be held in the dialog.
      if (CANCEL != 0) break;
    }
    // Reached after a cancel as well as after a confirmation.
    LEGINP.FILEIN(I, L) = "";
  }
  // After a cancel these are the stored values as adjusted: a start time of 5e-8 becomes 0 and a
  // count of 0 becomes 1.
  LEGINP.TINIZ(I, L) = t0;
  LEGINP.NCICLI(I, L) = n;
  LEGINP.TSIN(I, L) = ts;
}
