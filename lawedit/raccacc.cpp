/*
 * Reshapes the seven fractions of a law's segments so that the acceleration runs on from one
 * segment into the next, or takes given values at a segment's ends. RACC_ACC asks for the segment
 * and the mode, copies lifts, durations, velocities and fractions out of LEGINP and hands them to
 * RACC, which works on these copies and answers with a status. The tables are written only on
 * status 0, so a cancelled or refused change leaves the law as it was. The diagram is drawn before
 * the questions and again after the change.
 */
#include "lawedit/raccacc.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/scratch.h"
#include "app/messages.h"
#include "app/valuedlg.h"
#include "graphics/scheme.h"
#include "lawedit/disple0.h"
#include "lawedit/dlgraccacc.h"
#include "lawedit/lawscratch.h"
#include "laws/blends.h"
#include "laws/leginp.h"
#include "laws/sevenpart.h"
#include "laws/shapes.h"
#include "model/datab.h"
#include "platform/format.h"

namespace {

constexpr int UNITA = 15;
constexpr std::string_view TAG = "File: Racc_acc / [S]: Racc_acc()";

std::string z(std::string s) { return s + '\0'; }

float somma(const Frac7& f, int a, int b) {
  float s = 0;
  for (int k = a; k <= b; ++k) s += f(k);
  return s;
}

// The levels of a seven-part segment: A1 its first plateau, A2 its second.
void livelli(float T, float H, float VI, float VF, const Frac7& F, float& A1, float& A2) {
  float sf = 0, vf = 0;
  int16_t st = 0;
  Phase7 D, C, K, V, P;
  A1 = A2 = 0;
  CALCLEMO(T, H, 0, VF - VI, VI, 0, F, sf, vf, st, D, C, K, A1, A2, V, P);
}

// Tabulation of one cycle into the work file and its diagram; false when the file
// could not be opened.
bool mostra(int I) {
  const int L = DATAB.LIVELLO;
  const std::string nome = NOME_LEGGE_DAT();
  int ierr = 0;
  JOPEN(UNITA, nome, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE(z("Racc_acc(): errore non posso aprire il file " + nome));
    return false;
  }
  float smax = 0, vmax = 0, amax = 0;
  // LEG_GEN gets the open unit and the three maxima to fill, and DISPLE0 draws with both, so the
  // file is closed only after the drawing.
  LEG_GEN(I, UNITA, smax, vmax, amax);
  float tc = LEGINP.TCICLO(I, L);
  DISPLE0(0, tc, smax, vmax, amax, I, UNITA);
  JCLOSE(UNITA, TAG);
  return true;
}

// An integer asked on PROMPT; false when cancelled.
bool chiedi(const std::string& prompt, int& v) {
  bool annullato = false;
  // The answer starts at 1 whatever the caller had in v, and v is overwritten even on cancel.
  v = 1;
  ASKINT(0, 0, prompt, std::string_view("\0", 1), v, 0, annullato);
  return !annullato;
}

}  // namespace

void RACCDOPPIO(Frac7& FK2, Frac7& FK, const Pair2& LIFTS, float AEND, float ASTART, float DUR1, float DUR2,
                const Pair2& VK, const Pair2& VK2, int& IERR) {
  // ACCMAX_MIN gets the parts as times and RACCSNDX as fractions, hence this scaling and its
  // undoing by indietro on both ways out. The durations must not be 0; RACC refuses those
  // beforehand.
  for (int k = 1; k <= 7; ++k) FK2(k) *= DUR2, FK(k) *= DUR1;
  auto indietro = [&] {
    for (int k = 1; k <= 7; ++k) FK2(k) /= DUR2, FK(k) /= DUR1;
  };
  // Opposite signs have no common value: 4 and -2 give a ratio of -2 and are refused. With ASTART
  // 0 the division is skipped and the target starts as half of AEND.
  if (ASTART != 0 && AEND / ASTART < 0) {
    IERR = 1;
    indietro();
    return;
  }
  IERR = 0;
  float target = (AEND + ASTART) * 0.5f;
  float a = 0;
  ACCMAX_MIN(FK2, VK2(1), VK2(2), 0, LIFTS(2), a);
  // A value for K2 larger in size than the target moves the target to ASTART. The test on K then
  // compares with the target as just changed, so AEND has the last word.
  if (std::fabs(a) > std::fabs(target)) target = ASTART;
  ACCMAX_MIN(FK, VK(1), VK(2), 0, LIFTS(1), a);
  if (std::fabs(a) > std::fabs(target)) target = AEND;
  indietro();
  int s1 = 0, s2 = 0;
  RACCSNDX(FK2, 0, VK2(1), VK2(2), 0, LIFTS(2), target, DUR2, s1);
  RACCSNDX(FK, 1, VK(1), VK(2), 0, LIFTS(1), target, DUR1, s2);
  if (s1 != 0 || s2 != 0) IERR = 1;
}

int16_t RACC(const Pair2& LIFT, const Pair2& VK, const Pair2& VK2, const Pair2& DUR, Pair2& FRAC, int16_t MODE,
             Frac7& FK, Frac7& FK2) {
  float ai = 0, af = 0;
  // 1. The accelerations to impose.
  if (MODE == 4) {
    int c = 0;
    DLGRACC_ACC(ai, af, c);
    if (c != 0) return 50;
  }
  // 2. Unit-sum copies of the inputs as they came.
  Frac7 gk = FK, gk2 = FK2;
  // gk and gk2 keep all seven parts and are what gets reshaped; FK and FK2 are cut at the joint
  // further down to find the plateau levels.
  const bool con_k = somma(FK, 1, 6) != 0;
  if (con_k) {
    const float s = somma(FK, 1, 7);
    for (int k = 1; k <= 7; ++k) gk(k) = FK(k) / s;
  }
  if (somma(FK2, 2, 7) != 0) {
    const float s = somma(FK2, 1, 7);
    for (int k = 1; k <= 7; ++k) gk2(k) = FK2(k) / s;
  }
  if (MODE == 4) {
    // Nothing to reshape when the first six parts of K are all 0.
    if (!con_k) return 5;
    if (ai == 0 && af == 0) {
      // The end ramps given back where they are missing.
      const bool r1 = gk(1) == 0, r7 = gk(7) == 0;
      // A tenth of parts 5 and 6 goes to part 7, so the sum is kept: 0.2, 0.3, 0 become 0.18,
      // 0.27, 0.05. Part 1 is filled from 2 and 3 in the same way.
      if (r7) {
        gk(7) = (gk(5) + gk(6)) / 10;
        gk(5) = 9 * gk(5) / 10;
        gk(6) = 9 * gk(6) / 10;
      }
      if (r1) {
        gk(1) = (gk(2) + gk(3)) / 10;
        gk(2) = 9 * gk(2) / 10;
        gk(3) = 9 * gk(3) / 10;
      }
    } else {
      int st = 0;
      RACC2LATI(0, LIFT(1), VK(1), VK(2), ai, af, gk, DUR(1), st);
      if (st != 0) return 5;
    }
    FK = gk;
    FK2 = gk2;
    return 0;
  }
  if (MODE < 1 || MODE > 3) return 10;
  // 3. Checks of modes 1 to 3.
  if (DUR(1) == 0 || DUR(2) == 0) return 11;
  if (LIFT(1) == 0 || LIFT(2) == 0) return 12;
  FRAC(1) = std::min(FRAC(1), 0.5f);
  FRAC(2) = std::min(FRAC(2), 0.5f);
  if (FRAC(1) == 0 || FRAC(2) == 0) return 14;
  // The six parts away from the joint are scaled to sum 1 on either side: with the standard
  // fractions 0.25 becomes 0.25 / 0.875 = 0.286.
  const float s6 = somma(FK, 1, 6);
  if (s6 == 0) return 9;
  for (int k = 1; k <= 6; ++k) FK(k) /= s6;
  const float s27 = somma(FK2, 2, 7);
  if (s27 == 0) return 10;
  for (int k = 2; k <= 7; ++k) FK2(k) /= s27;
  if (FK(5) + FK(6) == 0) return 8;
  if (FK2(2) + FK2(3) == 0) return 7;
  FK2(1) = 0;
  if (somma(FK, 1, 4) == 0) return 5;
  if (somma(FK2, 4, 7) == 0) return 6;
  float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  if (MODE == 1) {
    FK(7) = 0;
    livelli(DUR(1), LIFT(1), VK(1), VK(2), FK, a1, a2);
    livelli(DUR(2), LIFT(2), VK2(1), VK2(2), FK2, b1, b2);
    int ierr = 0;
    // The second plateau of K enters with its sign turned, the first of K2 as it is; the two must
    // then agree in sign.
    RACCDOPPIO(gk2, gk, LIFT, -a2, b1, DUR(1), DUR(2), VK, VK2, ierr);
    if (ierr == 1) return 2;
    FK2 = gk2;
    FK = gk;
    return 0;
  }
  if (MODE == 2) {
    // Only gk is reshaped, towards the first plateau of K2. FK2 goes back as rescaled above with
    // part 1 at 0, so K2 changes as well; mode 3 mirrors this with FK(7) at 0.
    livelli(DUR(2), LIFT(2), VK2(1), VK2(2), FK2, b1, b2);
    int st = 0;
    RACCSNDX(gk, 1, VK(1), VK(2), 0, LIFT(1), b1, DUR(1), st);
    if (st != 0) return 4;
    FK = gk;
    return 0;
  }
  FK(7) = 0;
  livelli(DUR(1), LIFT(1), VK(1), VK(2), FK, a1, a2);
  int st = 0;
  RACCSNDX(gk2, 0, VK2(1), VK2(2), 0, LIFT(2), -a2, DUR(2), st);
  if (st != 0) return 3;
  FK2 = gk2;
  return 0;
}

void RACC_ACC(int I, char TIPO) {
  const int L = DATAB.LIVELLO;
  IMOV_RACC = I;
  if (LEGINP.ISOTTP(I, L) != 1) {
    ERRORE(z("Diagramma Accelerazioni NON raccordabile su questa legge"));
    return;
  }
  if (!mostra(I)) return;
  const int n = LEGINP.NTRAT(I, L);
  if (n == 1 && TIPO != 'A') {
    ERRORE(z("LEGGE NON RACCORDABILE (ha solo un tratto)"));
    return;
  }
  auto fine = [] { NUMNOD(false); };
  for (;;) {
    // 4. The segment K.
    int K = 1;
    int16_t mode = 4;
    const std::string p =
        TIPO == 'R' ? "PRIMO TRATTO DA RACCORDARE [MAX= " + fio::fmt_i(n, 3) + " ] " + '\0'
                    : z("IMPORRE L'ACC. INIZIALE E FINALE AL TRATTO");
    MENU_STRING = p;
    if (!chiedi(p, K)) return fine();
    if (K < 1 || K > n) continue;
    ITRAT_RACC = K;
    // The law is read as a cycle: with three segments, 2 joins 3 and 3 joins 1.
    const int K2 = n == 1 ? K : (K == n ? 1 : K + 1);
    // 5. Shapes that can be reshaped.
    const int s1 = LEGINP.ISOTTPT(K, I, L), s2 = LEGINP.ISOTTPT(K2, I, L);
    if (s1 < 1 || s1 > 5) {
      ERRORE(z("TIPO DI TRATTO NON RACCORDABILE "));
      continue;
    }
    // Shapes 12 and 13 pass here and are turned down after the mode question, with a message of
    // their own.
    if (TIPO == 'R' && (s2 < 1 || s2 > 5) && s2 != 12 && s2 != 13) {
      ERRORE(z("TIPO DI TRATTO NON RACCORDABILE "));
      continue;
    }
    // 6. The mode of the blend.
    if (TIPO == 'R') {
      const std::string q = " Raccordare il tratto " + fio::fmt_i(K, 3) + " con il tratto" + fio::fmt_i(K2, 3) +
                            ":\n 1 = modifica entrambi i tratti\n 2 = modifica prevalentemente il tratto " +
                            fio::fmt_i(K, 3) + "\n 3 = modifica prevalentemente il tratto " + fio::fmt_i(K2, 3) +
                            "\n \n TIPO DI RACCORDO  [1..3]" + '\0';
      int m = 0;
      bool ok = false;
      for (;;) {
        if (!chiedi(q, m)) break;
        if (m >= 1 && m <= 3) {
          ok = true;
          break;
        }
      }
      if (!ok) return fine();
      mode = int16_t(m);
      if (s2 < 1 || s2 > 5) {
        ERRORE(z("TRATTO NON RACCORDABILE CON IL SUCCESSIVO "));
        continue;
      }
    }
    // 7. The change.
    auto lift = [&](int k) { return k == 1 ? LEGINP.HF(1, I, L) : LEGINP.HF(k, I, L) - LEGINP.HF(k - 1, I, L); };
    auto dur = [&](int k) { return k == 1 ? LEGINP.TEFG(1, I, L) : LEGINP.TEFG(k, I, L) - LEGINP.TEFG(k - 1, I, L); };
    Pair2 lifts, durs, vk, vk2, frac;
    lifts(1) = lift(K), lifts(2) = lift(K2);
    durs(1) = dur(K), durs(2) = dur(K2);
    vk(1) = LEGINP.VI_VF(1, K, I, L), vk(2) = LEGINP.VI_VF(2, K, I, L);
    vk2(1) = LEGINP.VI_VF(1, K2, I, L), vk2(2) = LEGINP.VI_VF(2, K2, I, L);
    frac(1) = frac(2) = 0.5f;
    Frac7 fk, fk2;
    for (int j = 1; j <= 7; ++j) fk(j) = LEGINP.DAL(j, K, I, L), fk2(j) = LEGINP.DAL(j, K2, I, L);
    const int16_t st = RACC(lifts, vk, vk2, durs, frac, mode, fk, fk2);
    if (st == 50) return fine();
    if (st != 0) {
      ERRORE(z("RACCORDO NON EFFETTUABILE "));
      return fine();
    }
    // The new fractions describe a seven-part segment, so K becomes shape 1 whichever of 1..5 it
    // was.
    LEGINP.ISOTTPT(K, I, L) = 1;
    if (TIPO == 'R')
      for (int j = 1; j <= 7; ++j) LEGINP.DAL(j, K2, I, L) = fk2(j);
    for (int j = 1; j <= 7; ++j) LEGINP.DAL(j, K, I, L) = fk(j);
    // 8. The law as it is now.
    mostra(I);
    return;
  }
}
