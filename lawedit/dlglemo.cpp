/*
 * Lets the user type the relative durations of a segment's parts and stores them in DAL as
 * fractions. DLGLEMO copies the stored values into the shared W and runs the dialog; SET_LEMO
 * prepares the picture and fields, and SALVA_TRATTO moves each valid entry into W. DLGLEMO then
 * takes the result from W, not from the controls, and writes to LEGINP only after accepting it.
 */
#include "lawedit/dlglemo.h"

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/valuedlg.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ui.h"

namespace {

constexpr int ID_PRIMO = 1075, ID_FIGURA = 1073;

// Working state shared by the routine and its callbacks while the dialog lives.
struct Lemo {
  int shape = 0;
  float VETTDAL[7] = {};
  std::string DALSTR[7];
  bool err[7] = {};
};
// The callbacks receive just the dialog and a control number, so the shape and values reach them
// through this one instance. Two such dialogs cannot be open at once.
Lemo W;

void campi(platform::Dialog& D, bool tutti) {
  for (int k = 0; k < 3; ++k) D.set_enabled(ID_PRIMO + k, true);
  if (tutti)
    for (int k = 3; k < 7; ++k) D.set_enabled(ID_PRIMO + k, true);
}

std::string z(const char* s) { return std::string(s) + '\0'; }

}  // namespace

void SET_LEMO(platform::Dialog& D, int) {
  const platform::Rect win = D.window_rect();
  const int figura = D.count() - 1;  // the picture is the template's last control
  double ratio = 0;
  const char* bmp = "";
  if (W.shape == 1) ratio = 1.3909775, bmp = "123";
  if (W.shape == 13) ratio = 1.4256927, bmp = "125";
  if (W.shape == 14) ratio = 1.9952381, bmp = "124";
  // For a shape without a picture the ratio stays 0: the picture is cleared and the fields are
  // left as they are.
  if (ratio > 0 && figura >= 0) {
    const int h = int(0.58 * win.h);
    const int w = int(h * ratio);
    D.set_text_at(figura, bmp);
    D.move_control(figura, {(win.w - w) / 2, 0, w, h});
    campi(D, W.shape != 14);
    if (W.shape == 14)
      for (int k = 3; k < 7; ++k) D.set_enabled(ID_PRIMO + k, false);
  } else if (figura >= 0) {
    D.set_text_at(figura, "");
  }
  D.set_enabled(1, true);
}

void SALVA_TRATTO(platform::Dialog& D, int ID) {
  const int k = ID - ID_PRIMO;
  if (k < 0 || k > 6) return;
  // Clearing all the flags is enough, because a faulty field leaves the others disabled and no
  // second error can be pending.
  for (bool& e : W.err) e = false;
  float v = 0;
  // Zero is accepted; negative, infinite and unreadable entries are not, and the last good value
  // then stays in W.
  if (LEGGI_REALE(D.text(ID), v) && std::isfinite(v) && v >= 0)
    W.VETTDAL[k] = v;
  else
    W.err[k] = true;
  if (!W.err[k]) {
    D.set_enabled(1, true);
    campi(D, W.shape != 14);
    return;
  }
  D.set_enabled(1, false);
  for (int j = 0; j < 7; ++j) D.set_enabled(ID_PRIMO + j, W.err[j]);
}

void DLGLEMO(int SEGMENT, int DRIVER, int& CANCEL) {
  const int L = DATAB.LIVELLO;
  for (;;) {
    // 1. The working copy of the stored values.
    W = Lemo{};
    W.shape = LEGINP.ISOTTPT(SEGMENT, DRIVER, L);
    for (int k = 0; k < 7; ++k) W.VETTDAL[k] = LEGINP.DAL(k + 1, SEGMENT, DRIVER, L);
    // 2. The dialog.
    platform::Dialog D;
    if (!D.init(126)) {
      platform::ui().console_line("Error:dialog not found");
      CANCEL = 1;
      return;
    }
    for (int k = 0; k < 7; ++k) {
      W.DALSTR[k] = fio::list_real(W.VETTDAL[k]);
      D.on_change(ID_PRIMO + k, SALVA_TRATTO);
    }
    D.on_create(SET_LEMO);
    D.set_enabled(1, false);
    for (int k = 0; k < 7; ++k) D.set_text(ID_PRIMO + k, W.DALSTR[k]);
    const int r = D.run();
    D.release();
    // 3. Cancelled.
    if (r != 1) {
      CANCEL = 1;
      return;
    }
    // 4. Accepted: the values stored as fractions, or the dialog again.
    CANCEL = 0;
    // The first three parts and the last three must each have a positive total; the middle one may
    // be 0. Entries 1, 1, 1, 2, 1, 1, 1 total 8 and are stored as 0.125 with 0.25 in the middle.
    const float* v = W.VETTDAL;
    const float s = v[0] + v[1] + v[2];
    float* dal = &LEGINP.DAL(1, SEGMENT, DRIVER, L);
    if (W.shape == 14) {
      if (s > 0) {
        // Entries 1, 2, 1 become 0.25, 0.5, 0.25. The fourth value must stay untouched, since
        // INP_TRATT keeps a flag of the blend there.
        for (int k = 0; k < 3; ++k) dal[k] = v[k] / s;
        return;
      }
      // Nothing has been stored, so the next round reloads W from LEGINP and the typed values are
      // dropped.
      continue;
    }
    float t = 0;
    for (int k = 0; k < 7; ++k) t += v[k];
    const float rr = t - v[3] - s;
    if (s > 0 && rr > 0) {
      if (W.shape == 13) {
        // These messages only warn: the zero is still stored.
        if (v[0] == 0) ERRORE(z("Imponendo TRATTO1=0 non \xC3\xA8 possibile rispettare l'acc. iniziale imposta"));
        if (v[6] == 0) ERRORE(z("Imponendo TRATTO7=0 non \xC3\xA8 possibile rispettare l'acc. finale imposta"));
      }
      for (int k = 0; k < 7; ++k) dal[k] = v[k] / t;
      return;
    }
  }
}
