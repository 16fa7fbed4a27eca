/*
 * Moves the drivers to new positions in small steps and closes the vector loops again after each
 * one. PASSI_MNW controls the sequence: STEEP2 predicts the vectors that follow drivers, STEEP3
 * those that follow gear unknowns, and a loop of linear solutions then removes the remaining
 * closure error. The predictors and the solver communicate through KINVET and KINAZ, while MEM2
 * and MEM3 hold what each predictor must remember between steps. EST_TEL is separate and finds the
 * end nodes of each loop.
 */
#include "modify/reassembly.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/valuedlg.h"
#include "gears/gears.h"
#include "graphics/scheme.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "kinematics/correction.h"
#include "kinematics/guideslide.h"
#include "kinematics/jacobian.h"
#include "kinematics/kinstate.h"
#include "kinematics/solid.h"
#include "kinematics/solver.h"
#include "kinematics/system.h"
#include "kinematics/unknowns.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "modify/submenu.h"
#include "modify/undo.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "platform/units.h"

using fio::fmt_f;
using fio::fmt_i;
using fio::ListLine;

namespace {

constexpr double PI_S = 3.1415927410125732;  // single-precision pi
constexpr float DUEPI = 6.2831855f;
constexpr double RAD_GRADI = 57.2957763671875;
constexpr double GRADI_RAD = 0.01745329238474369;

// 300 is the size of node arrays such as INODI. Vector arrays end at 204 and driver arrays at 40,
// which explains the other bounds tested before indexing.
bool nodo_ok(int n) { return n >= 1 && n <= 300; }

void console(const ListLine& l) { platform::ui().console_line(l.str()); }

// A rewritten vector: a signed length that changes sign turns it by pi once.
void chiudi_vettore(FArray<double, Dim<1, 204>>& RMODOLD, int i, double theta, double rho) {
  auto& V = KINVET;
  // RMODOLD keeps the signed length, while the components and MODULO use its absolute value. With
  // a stored length of 5, a new rho of -2 at angle 0 turns the vector to pi, giving DELTAX -2 and
  // MODULO 2. If the next rho is negative too, no further turn is added.
  if ((rho < 0.0) != (RMODOLD(i) < 0.0)) theta += PI_S;
  RMODOLD(i) = rho;
  V.DELTAX(i) = std::fabs(rho) * std::cos(theta);
  V.DELTAY(i) = std::fabs(rho) * std::sin(theta);
  V.MODULO(i) = std::fabs(rho);
}

// Turn of the guide tangent, each angle taken in [0, 2 pi).
float giro(float x0, float y0, float x1, float y1) {
  double a0 = DATAN3(y0, x0, 0.0), a1 = DATAN3(y1, x1, 0.0);
  if (a0 < 0.0) a0 += DUEPI;
  if (a1 < 0.0) a1 += DUEPI;
  // The difference is not reduced to a half turn: going from 350 to 10 degrees gives -340, the
  // same direction as +20.
  return float(a1 - a0);
}

}  // namespace

void RESET_MNW() { MNW = Mnw{}; }

// Each vector counts -1 at its start and +1 at its end, times its sign in the loop, so nodes
// inside the chain cancel. Vectors 1 to 2 and 2 to 3 leave -1 at node 1 and +1 at node 3, and
// ESTTEL becomes (1, 3). The console messages report inconsistent data but do not stop the search.
void EST_TEL(FArray<int, Dim<1, 2>, Dim<1, 100>>& ESTTEL) {
  auto& C = DATAC;
  const int NN = DATAB.NNODI(DATAB.LIVELLO);
  FArray<int, Dim<1, 300>> INODI;
  for (int L = 1; L <= C.NUMLOOP; ++L) {
    for (int n = 1; n <= NN; ++n) INODI(n) = 0;
    for (int i = 1; i <= C.NUMVET; ++i) {
      const int a = C.MATEST(1, i), b = std::abs(C.MATEST(2, i));
      const int s = C.MATLOP(L, i);
      if (!nodo_ok(a) || !nodo_ok(b)) continue;
      INODI(a) -= s;
      INODI(b) += s;
      if (std::abs(INODI(a)) > 1) console(ListLine() << "errore (1) in est_tel" << L << i);
      if (std::abs(INODI(b)) > 1) console(ListLine() << "errore (2) in est_tel" << L << i);
    }
    int c = 0;
    for (int n = 1; n <= NN; ++n) {
      if (INODI(n) == 1) {
        ++c;
        ESTTEL(2, L) = n;
        if (c >= 3) console(ListLine() << "errore (3) in est_tel" << L << n);
      } else if (INODI(n) == -1) {
        ++c;
        ESTTEL(1, L) = n;
        if (c > 2) console(ListLine() << "errore (4) in est_tel" << L << n);
      }
    }
    // A closed loop leaves no ends, and its ESTTEL entries are then not written, so the caller's
    // values remain.
    if (c != 0 && c != 2) {
      console(ListLine() << "errore (5) in est_tel  loop" << L << c);
      console(ListLine() << "est.tel" << ESTTEL(1, L) << ESTTEL(2, L));
      for (int n = 1; n <= NN; ++n) console(ListLine() << "nodo" << n << INODI(n));
    }
  }
}

namespace {
// Own memory of the predictor.
struct Memoria2 {
  FArray<double, Dim<1, 204>> RMODOLD;
  FArray<double, Dim<1, 40>> POSOLD;
  FArray<float, Dim<1, 40>> DELTAQOLD;  // driver displacement at the previous prediction
  int chiamate = 0;
};
Memoria2 MEM2;
struct Memoria3 {
  FArray<double, Dim<1, 204>> RMODOLD;
  int chiamate = 0;
};
Memoria3 MEM3;
}  // namespace

void STEEP2(int MODE) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& A = KINAZ;
  const int L = DATAB.LIVELLO;
  const int NINP = std::min(LEGINP.NINP(L), 40);
  auto& M = MEM2;
  // PASSI_MNW passes its step number as MODE. Step 2 is the first that displaces anything, so the
  // memory starts again there from the initial lengths.
  if (MODE == 2) M.chiamate = 0;
  if (M.chiamate == 0) {
    for (int i = 1; i <= C.NUMVET; ++i) M.RMODOLD(i) = V.MODULO_I(i);
    for (int d = 1; d <= NINP; ++d) M.POSOLD(d) = M.DELTAQOLD(d) = 0.0;
  }
  ++M.chiamate;
  for (int d = 1; d <= NINP; ++d) A.POSOLD1(d) = 0.0;

  // Sliders moved along their guides.
  for (int i = 1; i <= C.NUMVET; ++i) {
    if (C.KODE(i) != 11) continue;
    const int n = std::abs(C.MATEST(2, i));
    const int d = C.NVINP(2, i);
    if (!nodo_ok(n) || d < 1 || d > 40) continue;
    int on = 0, mode = 0, ext = 0;
    // The search runs over the whole list, from its first guide.
    GUIDA_CORR = nullptr;
    TRATTO_CORR = nullptr;
    TROVA(DATAB.XM(n, L), DATAB.YM(n, L), on, mode, ext, true);
    if (on == 0) return;  // no guide through the slider: the prediction stops here
    V.SVETT(i) = S_GUIDA;
    // A slider skipped here leaves DELTAQOLD alone, so its next prediction covers both increments.
    if (!SET_GUIDA_PATTINO(DATAB.PUMEC(n, L), n)) continue;
    // DELTAQ is the total since the start, so the advance is a difference: with DELTPOS 40 it is 2
    // at step 2 and 4 at step 3, and the slider moves by 2 each time.
    const float dq = A.DELTAQ(d) - M.DELTAQOLD(d);
    int out = 0;
    auto& G = GEOGUIDA;
    TROVA_ASCISSA(V.SVETT(i), dq, out);
    GEO_GUIDA(V.SVETT(i), n, out);
    // The old tangent must be stored before the second GEO_GUIDA call, which overwrites the
    // geometry of node n.
    V.TANOLD(1, i) = G.TANG(1, n);
    V.TANOLD(2, i) = G.TANG(2, n);
    const float S = V.SVETT(i) + dq;
    TROVA_ASCISSA(S, dq, out);
    GEO_GUIDA(S, n, out);
    V.DELTAM(i) = giro(V.TANOLD(1, i), V.TANOLD(2, i), G.TANG(1, n), G.TANG(2, n));
    const int m = C.MATEST(1, i);
    V.DELTAX(i) = double(G.XP(n)) - double(DATAB.XSOL(m));
    V.DELTAY(i) = double(G.YP(n)) - double(DATAB.YSOL(m));
    V.MODULO(i) = std::sqrt(V.DELTAX(i) * V.DELTAX(i) + V.DELTAY(i) * V.DELTAY(i));
    V.SVETT(i) = S;
    M.DELTAQOLD(d) = A.DELTAQ(d);
  }

  auto pos = [&](int d) { return (d >= 1 && d <= 40) ? double(A.POSIZ(d)) : 0.0; };
  // Angle through a chain of drivers that starts at vector j (codes 6 and 7).
  auto catena = [&](int i, int j, double theta0) {
    // The positions of the relative drivers (code 7) add up until an absolute one (code 6) fixes
    // the angle. If i is driven by 0.1 relative to a code 6 vector at 0.2, the result is
    // ANGOLO_I(i) + 0.3. A negative INDDIP continues through a guide vector, whose tangent turn
    // replaces the sum so far. A chain without an absolute driver is referred to theta0.
    double sigma = 0.0;
    // The two bounds end the walk even if the dependencies form a cycle.
    for (int guard = 0; guard <= 2 * C.NUMVET + 2; ++guard) {
      if (C.KODE(j) == 6) return sigma + V.ANGOLO_I(i) + pos(C.NVINP(1, j));
      const int d = C.NVINP(1, j);
      sigma += pos(d);
      for (int g2 = 0; g2 <= C.NUMVET; ++g2) {
        const int m = C.INDDIP(j);
        if (m == 0) return sigma + theta0;
        if (m < 0) {
          const int k = -m;
          if (k > 204) return sigma + theta0;
          sigma = double(V.DELTAM(k)) + pos(d);
          if (k == j) return sigma + theta0;
          j = k;
          continue;
        }
        if (m <= C.NUMVET && (C.KODE(m) == 6 || C.KODE(m) == 7)) {
          j = m;
          break;
        }
        return sigma - ((d >= 1 && d <= 40) ? M.POSOLD(d) : 0.0) + theta0;
      }
    }
    return sigma + theta0;
  };

  for (int i = 1; i <= C.NUMVET; ++i) {
    const int code = C.KODE(i);
    if (code == 11) continue;
    double theta = DATAN2G(V.DELTAY(i), V.DELTAX(i));
    const double theta0 = theta;
    double rho = V.MODULO(i);
    const int dip = C.INDDIP(i);
    bool cambiato = false;
    // Vectors that depend on a guide are not predicted here, except code 8, whose length has its
    // own driver.
    if (dip < 0 && code != 8) {
      const int g = -dip;
      if (code == 4 && g <= 204 && KINSYS.NVETT2PG(g) == i) V.MATINC(1, i) = 0.0;
      continue;
    }
    int j = i;
    if (!(dip == 0 || code == 7 || code == 8)) {
      j = dip;
      if (j > C.NUMVET || !(C.KODE(j) == 6 || C.KODE(j) == 7)) continue;
    }
    const int cj = (j == i) ? code : C.KODE(j);
    if (cj == 6) {
      // A follower adds the driver's angle to its own initial angle, so the angles between
      // followers stay fixed: initial angles 0.5 and 1.2 with the driver at 0.1 give 0.6 and 1.3.
      theta = V.ANGOLO_I(i) + pos(C.NVINP(1, j));
      cambiato = true;
    } else if (j == i && (code == 8 || code == 9)) {
      // The length is rebuilt from its initial value plus the total driver position, so errors do
      // not build up from step to step.
      rho = V.MODULO_I(i) + pos(C.NVINP(2, i));
      if (dip < 0) {
        if (-dip <= 204) theta += double(V.DELTAM(-dip));
      } else if (dip > 0 && dip <= C.NUMVET) {
        if (C.KODE(dip) == 6) theta = V.ANGOLO_I(i) + pos(C.NVINP(1, dip));
        else if (C.KODE(dip) == 7) theta = catena(i, dip, theta0);
      }
      cambiato = true;
    } else if (cj == 7) {
      theta = catena(i, j, theta0);
      cambiato = true;
    }
    // Vectors without a driver keep the components of the last solution, which serve as their
    // starting guess.
    if (cambiato) chiudi_vettore(M.RMODOLD, i, theta, rho);
  }
  for (int d = 1; d <= NINP; ++d) M.POSOLD(d) = A.POSIZ(d);
}

void STEEP3(int MODE, int NV, char CODE, int K) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& A = KINAZ;
  const int NINP = LEGINP.NINP(DATAB.LIVELLO);
  auto& M = MEM3;
  if (MODE == 2) M.chiamate = 0;
  if (M.chiamate == 0) {
    for (int i = 1; i <= C.NUMVET; ++i) M.RMODOLD(i) = V.MODULO_I(i);
    for (int d = 1; d <= std::min(NINP, 40); ++d) A.POSOLD1(d) = 0.0;
  }
  ++M.chiamate;
  // Gear unknowns follow the NINP drivers in POSIZ. PASSI_MNW stores one twentieth of the change
  // there at each step, so p is an increment on the current vector, unlike the totals used for
  // drivers.
  const int k = NINP + K;
  const double p = (k >= 1 && k <= 40) ? double(A.POSIZ(k)) : 0.0;
  // Vectors sharing NV's unknown follow the angle left by the vector handled before.
  double ultimo = 0.0;
  for (int i = 1; i <= C.NUMVET; ++i) {
    double theta, rho = V.MODULO(i);
    if (i == NV) {
      theta = DATAN2G(V.DELTAY(i), V.DELTAX(i));
      if (CODE == 'R') theta += p;
      if (CODE == 'C') rho += p;
    } else if (C.INDDIP(i) == NV) {
      theta = ultimo + p;
    } else {
      continue;
    }
    chiudi_vettore(M.RMODOLD, i, theta, rho);
    ultimo = theta;
  }
  for (int d = 1; d <= std::min(NINP + 1, 40); ++d) A.POSOLD1(d) = A.POSIZ(d);
}

// Returns false as soon as a step cannot be closed. Nodes are written back only after a step
// closes, so XM and YM then hold the last closed position, not the one at entry.
bool PASSI_MNW() {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& S = KINSYS;
  auto& A = KINAZ;
  auto& M = MNW;
  const int L = DATAB.LIVELLO;
  const int NN = DATAB.NNODI(L);
  const int NINP = std::min(LEGINP.NINP(L), 40);
  for (int n = 1; n <= NN; ++n) {
    DATAB.XSOL(n) = DATAB.XM(n, L);
    DATAB.YSOL(n) = DATAB.YM(n, L);
  }
  S.NUMPG = 0;
  if (NUM_GUIDA(L) > 0) PATTINGUIDA();
  for (int ISTEP = 1; ISTEP <= 21; ++ISTEP) {
    const int LIM = 3 * M.MAXIT_MNW;
    // Step 1 moves nothing and only closes the mechanism as it stands. The other 20 steps cover
    // the change evenly: with DELTPOS 30 a driver is at 1.5 in step 2 and at 30 in step 21.
    if (ISTEP > 1) {
      for (int i = 1; i <= NINP; ++i) {
        const float q = float(double(ISTEP - 1) * M.DELTPOS(i) / 20.0);
        A.POSIZ(i) = A.DELTAQ(i) = V.DELTAM(i) = q;
      }
      if (M.INGRANAGGI)
        for (int k = 1; k <= M.NG + M.NC && NINP + k <= 40; ++k) A.POSIZ(NINP + k) = float(M.DELTPOS(NINP + k) / 20.0);
      STEEP2(ISTEP);
      if (M.INGRANAGGI) {
        for (int k = 1; k <= M.NG; ++k)
          if (M.TYPEINGR(1, k) == 'R') STEEP3(ISTEP, M.VETT_ANG(NINP + k), 'R', k);
        for (int k = 1; k <= M.NC; ++k)
          if (M.TYPEINGR(2, k) == 'C') STEEP3(ISTEP, M.VETT_PIST(NINP + k), 'C', M.NG + k);
      }
    }
    for (int it = 1;; ++it) {
      const int N = KIN_NEQ();
      // The predicted turns in DELTAM serve the first two iterations only; later corrections start
      // from the vectors as they are.
      if (it > 2)
        for (int v = 1; v <= 204; ++v) V.DELTAM(v) = 0.0f;
      TELAIO(JAC_COL(N + 1));
      double R = 0.0;
      RICRES(S.TEL0.data(), R);
      // A NaN fails each comparison below, so without this test the loop would run on to its
      // limit.
      if (std::isnan(R)) return false;
      // At least one correction is made in each step, even if the residual is already within
      // tolerance.
      if (R <= double(M.TOLL_MNW) && it > 1) break;
      if (it > LIM) return false;
      // Cleared before each assembly, so that the test after MRG2L sees only a null length met in
      // this iteration.
      S.MODULO_NULLO = false;
      JACOBI();
      // The gear terms must be in the matrix before MRG2L reduces it.
      if (NINGR(L) > 0) {
        int nvar = 0;
        FIND_NVAR(nvar);
        COMPILA_MATRIX(NINGR(L), nvar);
      }
      int ier = 0;
      MRG2L(S.JAC.data(), KIN_MAXEQ, N, 1, S.ITEMP.data(), 1.0e-20f, ier);
      // A singular system cannot be closed: the step fails at once.
      if (ier < 0 || S.MODULO_NULLO) return false;
      INCOGN(JAC_COL(N + 1));
      D1D2D3(V.ANGLE);
    }
    // Node positions are recomputed from the closed vectors and then copied to the level, where
    // STEEP2 looks up each slider on its guide at the next step.
    RICALC();
    for (int n = 1; n <= NN; ++n) {
      DATAB.XM(n, L) = DATAB.XSOL(n);
      DATAB.YM(n, L) = DATAB.YSOL(n);
    }
  }
  (void)C;
  return true;
}
