#include "kinematics/system.h"

#include <cmath>

#include "gears/gears.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

namespace {
bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }
}  // namespace

void KIN_PLAN_TAKE() {
  KinPlan& P = KINPLAN;
  const auto& C = DATAC;
  const int NL = C.NUMLOOP;
  P.loop_start.clear();
  P.loop_terms.clear();
  P.sliders.clear();
  P.vecs.clear();
  P.vec_terms.clear();
  P.first_angle.clear();
  P.first_length.clear();
  P.loop_start.push_back(0);
  for (int i = 1; i <= NL; ++i) {
    for (int v = 1; v <= C.NUMVET; ++v)
      if (const int m = C.MATLOP(i, v); m != 0) P.loop_terms.push_back({v, double(m)});
    P.loop_start.push_back(int(P.loop_terms.size()));
  }
  for (int o = 1; o <= C.NUMVET; ++o) {
    const int r = KINSYS.NEQUAZPG(o);
    const int w = KINSYS.NVETT2PG(o);
    if (r <= 0 || w < 1 || w > 204) continue;
    const int e = std::abs(C.MATEST(2, o));
    P.sliders.push_back({o, r, w, e, C.KODE(o) == 10 && e >= 1 && e <= 300});
  }
  FArray<bool, Dim<1, 2>, Dim<1, 230>> seen;
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int a = C.KVETT(1, v);
    const int b = C.KVETT(2, v);
    if (a > 0 && !seen(1, a)) {
      seen(1, a) = true;
      P.first_angle.push_back(v);
    }
    if (b > 0 && !seen(2, b)) {
      seen(2, b) = true;
      P.first_length.push_back(v);
    }
    if (a <= 0 && b <= 0) continue;
    const int first = int(P.vec_terms.size());
    for (int i = 1; i <= NL; ++i)
      if (const int m = C.MATLOP(i, v); m != 0) P.vec_terms.push_back({i, double(m)});
    P.vecs.push_back({v, a, b, std::abs(C.MATEST(2, v)), C.KODE(v) == 10, first, int(P.vec_terms.size())});
  }
  P.neq = KIN_NEQ();
  P.ng = NINGR(DATAB.LIVELLO);
  P.valid = true;
}

void RICORD(VetArray& DETAX0, VetArray& DETAY0) {
  auto& C = DATAC;
  auto& V = KINVET;
  const int L = DATAB.LIVELLO;
  FArray<int, Dim<1, 30>> list;
  for (int v = 1; v <= C.NUMVET; ++v) {
    DETAX0(v) = V.DELTAX(v);
    DETAY0(v) = V.DELTAY(v);
    V.MODULO_I(v) = std::sqrt(DETAX0(v) * DETAX0(v) + DETAY0(v) * DETAY0(v));

    // A rack vector: a rack gear at the end node whose gear node is the start node.
    const int e = std::abs(C.MATEST(2, v));
    bool found = false;
    if (valid_node(e)) TROVA_INGR(e, list, found);
    const bool rack = found && DATIINGR.TIPOINGR(1) == 'C' && DATIINGR.NODO_RIF_INGR == C.MATEST(1, v);

    const int d = C.NVINP(1, v);
    if (d < 1 && !rack) {
      V.ANGOLO_I(v) = DATAN3(DETAY0(v), DETAX0(v), 0.0);
      continue;
    }
    // A driven or rack vector is measured from a reference line p -> q of the
    // digitized geometry; links are runs of consecutive nodes.
    int p, q;
    if (d < 1) {
      const int a = DATIINGR.NODO_RIF_INGR;
      if (valid_node(e) && a == DATAB.PUMEC(e, L)) {
        p = a;
        q = a + 1;
      } else {
        p = a - 1;
        q = a;
      }
    } else if (const int nv = LEGINP.NVET(d, L); nv >= 1 && nv <= C.NUMVET && C.KODE(nv) == 11) {
      // A slider pushed along a guide: the line from the guide origin to the slider,
      // or the reverse, by the sense of travel.
      const int g = valid_node(e) ? DATAB.PUMEC(e, L) : 0;
      if (LEGINP.NODINP2(d, L) == 1) {
        p = g;
        q = e;
      } else {
        p = e;
        q = g;
      }
    } else {
      const int r = LEGINP.NODINP1(d, L);
      const int s = LEGINP.NODINP2(d, L);
      p = s;
      q = (valid_node(r) && s == DATAB.PUMEC(r, L)) ? s + 1 : s - 1;
    }
    if (!valid_node(p) || !valid_node(q)) {
      V.ANGOLO_I(v) = DATAN3(DETAY0(v), DETAX0(v), 0.0);
      continue;
    }
    p = MINORE(p);
    q = MINORE(q);
    const float dy = DATAB.YM(q, L) - DATAB.YM(p, L);
    const float dx = DATAB.XM(q, L) - DATAB.XM(p, L);
    V.ANGOLO_I(v) = DATAN3(double(dy), double(dx), 0.0);
  }
}

namespace {

// The residual of slider-on-guide equation R: guide vector O, link vector W, guide node
// E; FREE for a free slider on a guide.
void slider_residual(double* F, int NL, int O, int R, int W, int E, bool FREE) {
  auto& V = KINVET;
  if (FREE) {
    // A free slider on a guide: the angle between the guide tangent and its link, which
    // the residual holds at its starting value (so that no error of a step is carried
    // on), taken within a half turn of that value.
    const double sg = V.MODULO(W) < 0.0 ? -1.0 : 1.0;
    const double a = std::atan2(double(GEOGUIDA.TANG(2, E)), double(GEOGUIDA.TANG(1, E))) -
                     std::atan2(sg * V.DELTAY(W), sg * V.DELTAX(W));
    const double ref = KINSYS.TEL0(2 * NL + R);
    F[2 * NL + R - 1] = ref + std::remainder(a - ref, 2.0 * 3.14159265358979323846);
  } else {
    F[2 * NL + R - 1] = double(V.DELTAM(O)) - V.MATINC(1, W);
  }
}

}  // namespace

void TELAIO(double* F) {
  auto& C = DATAC;
  auto& V = KINVET;
  const int NL = C.NUMLOOP;
  if (const KinPlan* P = KIN_PLAN()) {
    // The run's nonzero signs, summed in the same order.
    const double* dx = V.DELTAX.data();
    const double* dy = V.DELTAY.data();
    const KinPlan::Term* t = P->loop_terms.data();
    for (int i = 1; i <= NL; ++i) {
      double sx = 0.0, sy = 0.0;
      for (const KinPlan::Term *e = t + P->loop_start[i - 1], *end = t + P->loop_start[i]; e != end; ++e) {
        sx += e->m * dx[e->v - 1];
        sy += e->m * dy[e->v - 1];
      }
      F[i - 1] = sx;
      F[NL + i - 1] = sy;
    }
    for (const KinPlan::Slider& s : P->sliders) slider_residual(F, NL, s.o, s.r, s.w, s.e, s.free);
    return;
  }
  for (int i = 1; i <= NL; ++i) {
    double sx = 0.0, sy = 0.0;
    for (int v = 1; v <= C.NUMVET; ++v) {
      const int m = C.MATLOP(i, v);
      if (m == 0) continue;
      sx += m * V.DELTAX(v);
      sy += m * V.DELTAY(v);
    }
    F[i - 1] = sx;
    F[NL + i - 1] = sy;
  }
  for (int o = 1; o <= C.NUMVET; ++o) {
    const int r = KINSYS.NEQUAZPG(o);
    const int w = KINSYS.NVETT2PG(o);
    if (r <= 0 || w < 1 || w > 204) continue;
    const int e = std::abs(C.MATEST(2, o));
    slider_residual(F, NL, o, r, w, e, C.KODE(o) == 10 && e >= 1 && e <= 300);
  }
}

void RICRES(const double* TEL0, double& RESMAX) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& S = KINSYS;
  const KinPlan* P = KIN_PLAN();
  const int N = P ? P->neq : KIN_NEQ();
  const int M = 2 * C.NUMLOOP + S.NUMPG;
  const int NG = P ? P->ng : NINGR(DATAB.LIVELLO);
  double* B = &S.JAC(1, N + 1);

  // Marks of the unknowns already counted as an angle (1) or a length (2); only the
  // marks of the model's unknowns are cleared, the others are never looked at. The
  // run's plan knows the first vector of each unknown.
  static FArray<bool, Dim<1, 2>, Dim<1, 230>> mark;
  if (!P)
    for (int v = 1; v <= C.NUMVET; ++v) {
      if (C.KVETT(1, v) > 0) mark(1, C.KVETT(1, v)) = false;
      if (C.KVETT(2, v) > 0) mark(2, C.KVETT(2, v)) = false;
    }

  // The closure rows ask every loop sum to return to its reference value.
  double rmax = 0.0;
  bool nan = false;
  for (int i = 0; i < M; ++i) {
    const double b = TEL0[i] - B[i];
    B[i] = b;
    const double a = std::fabs(b);
    rmax = a > rmax ? a : rmax;
    nan |= std::isnan(b);
  }

  // Gear rows: minus the gear constraint on the total displacements of the step. The
  // step's increments of each unknown are kept on its first vector.
  for (int j = 1; j <= NG; ++j) B[M + j - 1] = 0.0;
  auto& G = DATIINGR.MATINGR;
  if (P) {
    for (const int v : P->first_angle) V.SPOSTINGR(1, v) += V.MATINC(1, v);
    for (const int v : P->first_length) V.SPOSTINGR(2, v) += V.MATINC(2, v);
  }
  if (!P || NG > 0)
    for (int v = 1; v <= C.NUMVET; ++v) {
      const int ka = C.KVETT(1, v);
      const int kl = C.KVETT(2, v);
      if (!P) {
        if (ka > 0 && !mark(1, ka)) {
          mark(1, ka) = true;
          V.SPOSTINGR(1, v) += V.MATINC(1, v);
        }
        if (kl > 0 && !mark(2, kl)) {
          mark(2, kl) = true;
          V.SPOSTINGR(2, v) += V.MATINC(2, v);
        }
      }
      for (int j = 1; j <= NG; ++j) {
        double& b = B[M + j - 1];
        if (ka > 0) b -= V.SPOSTINGR(1, v) * G(j, ka);
        if (kl > 0) b -= V.SPOSTINGR(2, v) * G(j, kl);
        const int d1 = C.NVINP(1, v), d2 = C.NVINP(2, v);
        if (d1 > 0 && N + d1 < COL_MATINGR) b -= double(KINAZ.DELTAQ(d1)) * G(j, N + d1);
        if (d2 > 0 && N + d2 < COL_MATINGR) b -= double(KINAZ.DELTAQ(d2)) * G(j, N + d2);
      }
    }
  for (int j = 1; j <= NG; ++j) {
    const double b = std::fabs(B[M + j - 1]);
    rmax = b > rmax ? b : rmax;
    nan |= std::isnan(b);
  }
  // A residual that is not a number must never pass for convergence.
  RESMAX = nan ? std::nan("") : rmax;
}
