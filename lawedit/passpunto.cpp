/*
 * Reshapes one segment of a segmented law until the law reaches a typed position at a typed time.
 * Each round writes the law to NOME_LEGGE_DAT and draws it, asks for segment, time, target and
 * precision, then lets JTOPOINT search on a copy of the segment's seven fractions. The copy goes
 * back into LEGINP only when the search reports success, so a cancelled prompt or a failed search
 * leaves the law as it was. The file is opened twice in a round, first to write and draw, then to
 * read the present position.
 */
#include "lawedit/passpunto.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "graphics/scheme.h"
#include "lawedit/disple0.h"
#include "lawedit/lawscratch.h"
#include "laws/jtopoint.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "platform/units.h"

namespace {

constexpr int UNITA = 15;
constexpr std::string_view TAG = "File: Pass_Pnt / [S]: Pass_punto()";

std::string z(std::string s) { return s + '\0'; }

bool apri() {
  int ierr = 0;
  JOPEN(UNITA, NOME_LEGGE_DAT(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE(z("Pass_punto(): errore non posso aprire il file " + NOME_LEGGE_DAT()));
    return false;
  }
  return true;
}

bool chiedi_reale(const std::string& prompt, float& v) {
  MENU_STRING = prompt;
  bool annullato = false;
  // v carries the proposed value in and the answer out, so callers set it before each call.
  ASKREAL(0, 0, prompt, std::string_view("\0", 1), v, 0, 0, annullato);
  return !annullato;
}

}  // namespace

void PASS_PUNTO(int I) {
  const int L = DATAB.LIVELLO;
  if (LEGINP.ISOTTP(I, L) != 1) {
    ERRORE(z("Passaggio per un Punto NON imponibile su questa legge"));
    return;
  }
  const bool rot = LEGINP.ITIPO(I, L) != 2;
  for (;;) {
    // 1. The law as it is.
    if (!apri()) return;
    float smax = 0, vmax = 0, amax = 0;
    LEG_GEN(I, UNITA, smax, vmax, amax);
    float tc = LEGINP.TCICLO(I, L);
    DISPLE0(0, tc, smax, vmax, amax, I, UNITA);
    JCLOSE(UNITA, TAG);
    // 2.
    if (LEGINP.ISOTTP(I, L) != 1) {
      ERRORE(z("LEGGE NON modificabile"));
      return;
    }
    // 3. The segment.
    const int n = LEGINP.NTRAT(I, L);
    int j = 0;
    for (;;) {
      MENU_STRING = fio::fmt_a("tratto da modificare [MAX= ", 33) + fio::fmt_i(n, 3) + fio::fmt_a(" ] ", 3) + '\0';
      const std::string p = MENU_STRING.str() + '\0';
      int k = 1;
      bool annullato = false;
      ASKINT(0, 0, p, std::string_view("\0", 1), k, 0, annullato);
      if (annullato) return NUMNOD(false);
      if (k < 1 || k > n) continue;
      const int s = LEGINP.ISOTTPT(k, I, L);
      if (s < 1 || s > 5) {
        ERRORE(z("TIPO TRATTO NON RACCORDABILE"));
        continue;
      }
      j = k;
      break;
    }
    // TEFG and HF hold values at segment ends, so a segment starts where the previous one stops
    // and the first starts from zero. With ends at 0.2 and 0.5, segment 2 has t0 = 0.2 and dt =
    // 0.3.
    const float t0 = j == 1 ? 0.0f : LEGINP.TEFG(j - 1, I, L), t1 = LEGINP.TEFG(j, I, L);
    const float h0 = j == 1 ? 0.0f : LEGINP.HF(j - 1, I, L);
    const float dt = t1 - t0, dh = LEGINP.HF(j, I, L) - h0;
    const float vi = LEGINP.VI_VF(1, j, I, L), dv = LEGINP.VI_VF(2, j, I, L) - vi;
    // 4. The time, strictly inside the segment.
    float tt = 0;
    for (;;) {
      tt = (t0 + t1) / 2;
      if (!chiedi_reale(" tempo (" + fio::fmt_f(t0, 8, 3) + "/" + fio::fmt_f(t1, 8, 3) + ")" + '\0', tt))
        return NUMNOD(false);
      // At either end the position is already given by the lifts, so only an inner time leaves
      // something to reshape.
      if (tt > t0 && tt < t1) break;
    }
    // 5. The position the law now reaches at that time.
    if (!apri()) return;
    LawRecord r, prima;
    bool primo = true;
    int ios = 0;
    for (;;) {
      ios = read_law_record(UNITA, r);
      // Stops at the first record not earlier than tt, leaving the one before it in prima.
      if (ios != 0 || !(r.t < tt)) break;
      prima = r;
      primo = false;
    }
    JCLOSE(UNITA, TAG);
    if (ios != 0) {
      platform::ui().console_line(ios == fio::IOS_EOF ? "EOF in file legge.dat pass_pnt\a"
                                                      : "errore in file legge.dat pass_pnt");
      return;
    }
    if (primo) prima = r;
    float sp = r.s;
    // Linear interpolation: positions 4 at 0.10 and 6 at 0.12 give 5.5 at 0.115. Equal times, as
    // when the first record serves as both, would divide by zero.
    if (r.t != prima.t) sp = ((tt - prima.t) * r.s + (r.t - tt) * prima.s) / (r.t - prima.t);
    // 6. The target position, in degrees for a rotary driver.
    float st = rot ? DEG(sp) : sp;
    if (!chiedi_reale(z(" target posizione "), st)) return NUMNOD(false);
    // 7. The precision.
    float eps = 0;
    for (;;) {
      eps = 0.0001f;
      if (!chiedi_reale(z(" PRECISIONE >0 "), eps)) return NUMNOD(false);
      if (eps > 0) break;
    }
    // 8.-9. The search on a copy of the fractions.
    Phase7 f, w;
    for (int m = 1; m <= 7; ++m) f(m) = w(m) = LEGINP.DAL(m, j, I, L);
    // The prompts were in degrees, while lifts and fractions are handled in radians.
    if (rot) st = RAD(st), eps = RAD(eps);
    // The search works from the segment's start, so both time and target are taken relative to it.
    float y = st - h0;
    int16_t code = 0;
    JTOPOINT(72, tt - t0, y, eps, dt / 100, h0, vi, dh, dt, dv, f, code, w, 100.0f, 500, 100, 0, 0, 0, 0);
    // 10.
    if (code == 0) {
      // Whatever shape from 1 to 5 it had, the segment becomes shape 1 with the fractions found;
      // the next round redraws it.
      LEGINP.ISOTTPT(j, I, L) = 1;
      for (int m = 1; m <= 7; ++m) LEGINP.DAL(m, j, I, L) = w(m);
    } else {
      ERRORE(z("Il metodo NON converge "));
    }
  }
}
