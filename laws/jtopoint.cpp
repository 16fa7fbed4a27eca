/*
 * Searches for the fractions by moving time between the accelerating parts 1 to 3 and the
 * decelerating parts 5 to 7. Each pass evaluates W with CALCLEMO and EVALLEMO, compares the error
 * with an earlier one, and then steps on, turns round or retreats with a finer step. F is replaced
 * only on success, while W changes throughout. The working tables are shared at file level, so two
 * searches must not run at the same time.
 */
#include "laws/jtopoint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime.h"

namespace {

// Tables of the search between its steps.
Phase7 W0, WA, D, C, K, V, P;

void say(bool on, const std::string& text) {
  if (on) platform::console_write(" " + text);
}

}  // namespace

void JTOPOINT(int16_t MODE, float TSTAR, float& YSTAR, float EPS, float TOLT, float S0, float VI,
              float H, float T, float DV, Phase7& F, int16_t& STATUS, Phase7& W, float N0,
              int KMAX, int RMAX, int TRACE, int /*PAUSE*/, int /*RANGE*/, int EVTRACE) {
  const bool tr = (TRACE & 1) != 0;
  // 1. Start.
  STATUS = 0;
  if (MODE != 72 && MODE != 71) { STATUS = 9; return; }
  say(tr, "Tipo di legge : " + std::to_string(MODE));
  say(tr, "Numero di divisioni tratto " + std::to_string(N0));
  say(tr, "Tolleranza   " + std::to_string(EPS));
  W = F;
  W0 = F;
  // E1 keeps the error of the first pass and Ep the one that later passes compare with. sa_acc and
  // sd_acc are the half durations that go with WA, so a retreat to WA starts from matching values.
  float N = N0, delta = 0.0f, E1 = 0.0f, Ep = 0.0f, sa_acc = 0.0f, sd_acc = 0.0f;
  int dir = 1, k = 0, rev = 0;
  say(tr, "INIZIO IL LOOP");
  for (;;) {
    // 2. Evaluate the fractions now in W.
    float sfin = 0.0f, vfin = 0.0f, A1 = 0.0f, A2 = 0.0f, s = 0.0f, v = 0.0f, a = 0.0f;
    int16_t st = 0;
    say(tr, "CHIAMO CALCLEMO");
    CALCLEMO(T, H, 0.0f, DV, VI, 0, W, sfin, vfin, st, D, C, K, A1, A2, V, P);
    say(tr, "CHIAMO EVALLEMO");
    EVALLEMO(TSTAR, 0.0f, VI, TOLT, D, C, K, A1, A2, V, P, EVTRACE, s, v, a, st);
    const float y = (MODE == 72) ? s : v;
    say(tr, "ASSEGNO IL VALORE DI CONFRONTO " + std::to_string(y) + " " + std::to_string(YSTAR) +
                " (s0 " + std::to_string(S0) + ")");
    // 3. Target met.
    if (std::fabs(y - YSTAR) < EPS) {
      say(tr, "OBBIETTIVO RAGGIUNTO");
      YSTAR = y;
      F = W;
      STATUS = 0;
      return;
    }
    say(tr, "OBBIETTIVO NON RAGGIUNTO");
    // 4. Step size from the shorter half.
    const float Sa = D(1) + D(2) + D(3), Sd = D(5) + D(6) + D(7);
    if (N == 0.0f) { STATUS = 6; return; }
    say(tr, "CALCOLO INCREMENTO DI TEMPO");
    // For halves of 0.4 and 0.6 and N = 10 the step is 0.04, a tenth of the shorter half.
    delta = (Sd < Sa) ? Sd / N : Sa / N;
    const float e = y - YSTAR;
    // 5. Judge the step.
    bool accept = false;
    // The first pass has nothing to compare with, so it is accepted as the reference.
    if (k == 0) {
      say(tr, "SONO AL PRIMO LOOP");
      E1 = e;
      accept = true;
    } else if (k == 1) {
      say(tr, "SONO AL SECONDO LOOP");
      Ep = e;
      // An equal sign means the target has not been crossed. If the error has grown as well, the
      // direction was wrong, and the search restarts from W0 the other way.
      if (E1 * e > 0.0f) {
        if (std::fabs(e) <= std::fabs(E1)) {
          accept = true;
        } else {
          say(tr, "INVERTO IL SENSO DI RICERCA");
          W = W0;
          if (++rev >= RMAX) { STATUS = 7; return; }
          dir = -dir;
        }
      } else {
        say(tr, "DEVO RIDURRE IL PASSO DI RICERCA");
        N = 10.0f * N;
        W = WA;
        if (N == 0.0f) { STATUS = 4; return; }
        // The increment at the end of the loop makes this 1, so the next pass is again judged
        // against E1.
        k = 0;
        delta = std::min(sa_acc, sd_acc) / N;
      }
    } else {
      // A change of sign means the step jumped over the target. The search returns to WA with a
      // tenth of the step: halves of 0.4 and 0.6 go from N = 10 to 100 and delta from 0.04 to
      // 0.004.
      if (Ep * e < 0.0f) {
        say(tr, "DEVO RIDURRE IL PASSO DI RICERCA");
        W = WA;
        N = 10.0f * N;
        if (N == 0.0f) { STATUS = 3; return; }
        delta = std::min(sa_acc, sd_acc) / N;
      } else if (std::fabs(Ep) < std::fabs(e)) {
        W = WA;
        YSTAR = y;
        STATUS = 8;
        return;
      } else {
        Ep = e;
        accept = true;
      }
    }
    if (accept) {
      WA = W;
      sa_acc = Sa;
      sd_acc = Sd;
    }
    // 6. No room to move.
    if (delta == 0.0f) { STATUS = 5; return; }
    // 7. Move time between the halves.
    const float sa_new = sa_acc + float(dir) * delta;
    // One half gains what the other loses, so the total duration is kept: 0.4 and 0.6 become 0.44
    // and 0.56.
    const float sd_new = sd_acc - float(dir) * delta;
    // 8. Durations in the proportions of W.
    const float wa = W(1) + W(2) + W(3), wd = W(5) + W(6) + W(7);
    // One factor for three parts keeps their proportions: 0.1, 0.2, 0.1 stretched to 0.44 give
    // 0.11, 0.22, 0.11. A half with a zero sum is skipped, as it would divide by zero.
    if (wa != 0.0f)
      for (int m = 1; m <= 3; ++m) D(m) = W(m) * sa_new / wa;
    if (wd != 0.0f)
      for (int m = 5; m <= 7; ++m) D(m) = W(m) * sd_new / wd;
    for (int m = 1; m <= 7; ++m) W(m) = D(m) / T;
    say(tr, "Valori dopo incremento " + std::to_string(sa_new) + " " + std::to_string(sd_new) +
                " " + std::to_string(delta));
    // 9. Iteration limit.
    if (k == KMAX) {
      say(tr, "Massimo numero di iterazioni raggiunto");
      YSTAR = y;
      STATUS = 1;
      return;
    }
    ++k;
  }
}
