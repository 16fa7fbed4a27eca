#pragma once
// Guides built segment by segment through the record builder, an independent check
// of the chain invariants, and the level reset the guide tests share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../model/mech_fixtures.h"
#include "app/state.h"
#include "gears/gears.h"
#include "graphics/symbols.h"
#include "guides/builder.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/script/script_ui.h"

namespace gfx {

inline constexpr double PI = 3.14159265358979323846;

inline void clear_all() {
  RESET_DATAB();
  RESET_DATAC();
  RESET_STATE();
  RESET_GEARS();
  RESET_GUIDE();
  RESET_KIN();
  reset_leginp();
  platform::script_ui().reset();
  DATAB.LIVELLO = 1;
  DIM_SIMBOLO = 2.0f;
}

// A new guide whose first segment is a line from (x, y) along ang; the reference node
// is the level's next node slot.
inline void prima_retta(float x, float y, float ang, float len, int end = 1, int closed = 0) {
  const int L = DATAB.LIVELLO;
  if (DATAB.NNODI(L) < 1) DATAB.NNODI(L) = 1;
  auto& P = PAR_TRATTO;
  P.XI_RETTA = x;
  P.YI_RETTA = y;
  P.ANG_RETTA = ang;
  P.LUN_RETTA = len;
  RETTA();
  ++NUM_GUIDA(L);
  ASSERT_TRUE(GUIDA_INPUT_DLG(closed, TIPO_RETTA, end, 1, false));
}

// A new guide whose first segment is an arc from (x, y) with the tangent ang there.
inline void primo_arco(float x, float y, float ang, float r, float amp, int verso, int end = 1) {
  const int L = DATAB.LIVELLO;
  if (DATAB.NNODI(L) < 1) DATAB.NNODI(L) = 1;
  auto& P = PAR_TRATTO;
  P.XI_ARCO = x;
  P.YI_ARCO = y;
  P.FI_ARCO = ang;
  P.R_ARCO = r;
  P.AMP_ARCO = amp;
  P.VERSO_ARCO = verso;
  P.ANGOLO_RADIALE = false;
  ARCO_CIRC(end);
  ++NUM_GUIDA(L);
  ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_ARCO, end, 1, false));
}

// A line or an arc added on the side END of T (the upper or lower end by default).
inline void aggiungi_retta(float len, int end = 1, REC_TRATTO* T = nullptr) {
  TRATTO_CORR = T ? T : (end == 1 ? GUIDA_CORR->TRATTO_SUP : GUIDA_CORR->TRATTO_INF);
  PAR_TRATTO.LUN_RETTA = len;
  RETTA();
  GUIDA_INPUT_DLG(0, TIPO_RETTA, end, 0, false);
}
inline void aggiungi_arco(float r, float amp, int verso, int end = 1, REC_TRATTO* T = nullptr) {
  TRATTO_CORR = T ? T : (end == 1 ? GUIDA_CORR->TRATTO_SUP : GUIDA_CORR->TRATTO_INF);
  auto& P = PAR_TRATTO;
  P.R_ARCO = r;
  P.AMP_ARCO = amp;
  P.VERSO_ARCO = verso;
  P.ANGOLO_RADIALE = false;
  ARCO_CIRC(end);
  GUIDA_INPUT_DLG(0, TIPO_ARCO, end, 0, false);
}

// The line-arc-line guide: line 100 at 0 deg from (0, 0), arc R 50 ccw 90 deg (centre
// (100, 50)), line 50 upwards; ends at (150, 100).
inline void guida_lal() {
  prima_retta(0, 0, 0, 100);
  aggiungi_arco(50, float(PI / 2), 1);
  aggiungi_retta(50);
}

// The same guide built from reference node 1 (at (0, 0)) of the mechanism on level 1.
inline void guida_lal_dal_nodo() {
  NODO_LETTO = 1;
  PAR_TRATTO.XI_RETTA = 0;
  PAR_TRATTO.YI_RETTA = 0;
  PAR_TRATTO.ANG_RETTA = 0;
  PAR_TRATTO.LUN_RETTA = 100;
  RETTA();
  ++NUM_GUIDA(1);
  ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, true));
  aggiungi_arco(50, float(PI / 2), 1);
  aggiungi_retta(50);
}

// Carriage 2 at abscissa S0 along that guide, pushed by a linear driver, held by a rod
// of 200 to a slider 3 on y = -40 (its line through node 4).
inline void carrello_spinto(double s0) {
  const double xq = s0 + std::sqrt(200.0 * 200.0 - 40.0 * 40.0);
  fx::nodes({{0, 0, 11}, {float(s0), 0, 5, 0, 1}, {float(xq), -40, 5, 1, 4}, {500, -40, 8}});
  fx::driver(1, 2, 2, 1);
  DATAB.NNODI(1) = 4;
  guida_lal_dal_nodo();
}

// Segments in order of increasing abscissa, from the lower end.
inline std::vector<REC_TRATTO*> in_ordine(REC_GUIDA* G) {
  std::vector<REC_TRATTO*> v;
  REC_TRATTO* T = G->TRATTO_INF;
  for (int k = 0; T && k < 100000; ++k) {
    v.push_back(T);
    T = T->SUP;
    if (T == G->TRATTO_INF) break;
  }
  return v;
}

inline double ang_diff(double a, double b) {
  double d = std::fmod(a - b, 2 * PI);
  if (d > PI) d -= 2 * PI;
  if (d < -PI) d += 2 * PI;
  return std::fabs(d);
}

// The six invariants of an open guide, checked from scratch; "" when they hold.
inline std::string controlla(REC_GUIDA* G, double tol = 2e-3) {
  auto f = [](double v) { return std::to_string(v); };
  std::vector<REC_TRATTO*> v = in_ordine(G);
  if (v.empty()) return "no segments";
  // 1. The chain and its ends.
  if (G->TRATTO_SUP != v.back()) return "TRATTO_SUP is not the last segment";
  if (G->CHIUSA != 1 && (G->TRATTO_SUP->SUP || G->TRATTO_INF->INF)) return "open ends linked";
  for (std::size_t i = 1; i < v.size(); ++i)
    if (v[i]->INF != v[i - 1]) return "INF is not the reverse of SUP";
  int orig = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Indices: -k .. -1, +1 .. +m.
    int expect;
    std::size_t neg = 0;
    for (auto* t : v) neg += t->INDICE < 0;
    expect = i < neg ? -int(neg - i) : int(i - neg + 1);
    if (v[i]->INDICE != expect) return "INDICE " + std::to_string(v[i]->INDICE) + " at " + std::to_string(i);
    if (v[i] == G->TRATTO_ORIG) orig = v[i]->INDICE;
  }
  const bool has_pos = v.back()->INDICE > 0;
  if (orig != (has_pos ? 1 : -1)) return "wrong origin segment";
  for (std::size_t i = 0; i < v.size(); ++i) {
    REC_TRATTO* t = v[i];
    if (!(t->S2 > t->S1)) return "S2 <= S1";
    // 2. The reference point.
    if (t->INDICE == 1 && (std::fabs(t->S1) > tol || std::hypot(t->X1 - G->X_RIF, t->Y1 - G->Y_RIF) > tol))
      return "+1 does not start at the reference point";
    if (t->INDICE == -1 && (std::fabs(t->S2) > tol || std::hypot(t->X2 - G->X_RIF, t->Y2 - G->Y_RIF) > tol))
      return "-1 does not end at the reference point";
    // 3. Joints.
    if (i > 0) {
      REC_TRATTO* a = v[i - 1];
      if (std::fabs(t->S1 - a->S2) > tol) return "abscissa gap at " + f(t->S1);
      if (std::hypot(t->X1 - a->X2, t->Y1 - a->Y2) > 10 * tol) return "joint gap at " + f(t->S1);
      if (ang_diff(t->TAN1, a->TAN2) > 1e-3) return "tangent jump at " + f(t->S1);
    }
    const int sg = t->INDICE > 0 ? 1 : -1;
    if (t->TIPO == TIPO_ARCO) {
      // 5. Arcs.
      const double turn = sg * t->VERSO * t->AMPIEZZA;
      const double c = std::cos(turn), s = std::sin(turn);
      const double x2 = t->XC + c * (t->X1 - t->XC) - s * (t->Y1 - t->YC);
      const double y2 = t->YC + s * (t->X1 - t->XC) + c * (t->Y1 - t->YC);
      if (std::hypot(x2 - t->X2, y2 - t->Y2) > 10 * tol) return "arc end not turned from its start";
      if (ang_diff(t->FI2, t->FI1 + turn) > 1e-3) return "FI2";
      if (ang_diff(t->TAN1, t->FI1 + sg * t->VERSO * PI / 2) > 1e-3) return "TAN1 of an arc";
      if (ang_diff(t->TAN2, t->FI2 + sg * t->VERSO * PI / 2) > 1e-3) return "TAN2 of an arc";
      if (std::fabs((t->S2 - t->S1) - t->RAGGIO * t->AMPIEZZA) > tol * (1 + std::fabs(t->S2) / 1000))
        return "arc length";
      if (std::hypot(t->X1 - t->XC, t->Y1 - t->YC) - t->RAGGIO > 10 * tol) return "arc start off its circle";
    } else {
      // 6. Lines.
      const double L = t->S2 - t->S1;
      if (std::hypot(t->X1 + L * std::cos(t->TAN1) - t->X2, t->Y1 + L * std::sin(t->TAN1) - t->Y2) > 10 * tol)
        return "line end";
      if (t->TAN1 != t->TAN2) return "line TAN2";
    }
    for (float a : {t->TAN1, t->TAN2})
      if (a < 0 || a > 6.2831855f) return "angle out of [0, 2pi]";
  }
  // 4. The abscissa range.
  const double smax = has_pos ? v.back()->S2 : 0.0;
  const double smin = v.front()->INDICE < 0 ? v.front()->S1 : 0.0;
  if (std::fabs(G->S_MAX - smax) > tol) return "S_MAX " + f(G->S_MAX) + " not " + f(smax);
  if (std::fabs(G->S_MIN - smin) > tol) return "S_MIN " + f(G->S_MIN) + " not " + f(smin);
  return "";
}

}  // namespace gfx
