/*
 * Asks for the accelerations at the two ends of a segment, typed in or copied from the
 * neighbouring segments. LEGGIACC handles both fields and both copy boxes and keeps the current
 * values in W_SX and W_DX; DLGRACC_ACC hands them to the caller only after OK. IMOV_RACC and
 * ITRAT_RACC must name the driver and segment before the dialog opens.
 */
#include "lawedit/dlgraccacc.h"

#include <cmath>

#include "app/valuedlg.h"
#include "lawedit/raccacc.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ui.h"

namespace {

constexpr int ED_SX = 1084, ED_DX = 1085, CK_PRIMA = 1082, CK_DOPO = 1083;

float W_SX = 0, W_DX = 0;  // working values while the dialog is open

}  // namespace

void LEGGIACC(platform::Dialog& D, int ID) {
  const int L = DATAB.LIVELLO, i = IMOV_RACC, j = ITRAT_RACC;
  // A driver outside 1..40 gives n = 0, which makes both copy boxes do nothing.
  const int n = i >= 1 && i <= 40 ? LEGINP.NTRAT(i, L) : 0;
  float x = 0;
  switch (ID) {
    case ED_SX:
      if (LEGGI_REALE(D.text(ED_SX), x) && std::isfinite(x)) {
        W_SX = x;
        D.set_enabled(1, true);
        D.set_enabled(ED_DX, true);
        // A typed value is no longer the neighbour's, so the copy box is cleared.
        D.set_logical(CK_PRIMA, false);
      }
      break;
    case ED_DX:
      if (LEGGI_REALE(D.text(ED_DX), x) && std::isfinite(x)) {
        W_DX = x;
        D.set_enabled(1, true);
        D.set_enabled(ED_SX, true);
        D.set_logical(CK_DOPO, false);
      }
      break;
    case CK_PRIMA:
      // The law is a cycle: before segment 1 comes the last one.
      if (n < 2 || j < 1 || j > n) break;
      // Takes the acceleration at the end of the preceding segment. In a law of 4 segments,
      // segment 1 copies from segment 4.
      W_SX = LEGINP.AI_AF(2, j >= 2 ? j - 1 : n, i, L);
      D.set_text(ED_SX, fio::list_real(W_SX));
      break;
    case CK_DOPO:
      if (n < 2 || j < 1 || j > n) break;
      // The mirror case: the acceleration at the start of the following segment, with the last
      // segment copying from segment 1.
      W_DX = LEGINP.AI_AF(1, j < n ? j + 1 : 1, i, L);
      D.set_text(ED_DX, fio::list_real(W_DX));
      break;
    default:
      break;
  }
}

void DLGRACC_ACC(float& LEFT, float& RIGHT, int& CANCEL) {
  CANCEL = 0;
  platform::Dialog D;
  const bool loaded = D.init(127);
  if (!loaded) platform::ui().console_line("Error:dialog not found");
  // The outputs are zeroed at once, so both are 0 on every path that does not end with OK.
  LEFT = RIGHT = W_SX = W_DX = 0;
  D.set_text(ED_SX, fio::list_real(0));
  D.set_text(ED_DX, fio::list_real(0));
  D.set_logical(CK_PRIMA, false);
  D.set_logical(CK_DOPO, false);
  for (int id : {ED_SX, ED_DX}) D.on_change(id, LEGGIACC);
  for (int id : {CK_PRIMA, CK_DOPO}) D.on_click(id, LEGGIACC);
  // A dialog that failed to load is not run; the -1 leads to the same result as a cancel.
  const int r = loaded ? D.run() : -1;
  if (r == 1) {
    LEFT = W_SX;
    RIGHT = W_DX;
  } else {
    CANCEL = 1;
  }
  D.release();
}
