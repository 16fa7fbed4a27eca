#pragma once
// Fixtures of the applied-action tests: the table fixture with the kinematic tables
// reset too, actions written straight into the entries, small link geometries whose
// rates are set by hand, and a trace unit open on "forze.dat".
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "../kinematics/kin_fixtures.h"
#include "forces/calfor.h"
#include "forces/forcop.h"
#include "forces/spline.h"
#include "kinetostatics/scannodi.h"
#include "tfx.h"

namespace afx {

inline constexpr int TRACCIA = 37;

// Entry I of level 1: kind, references, tables, active, and the six reals.
inline void azione(int I, int kind, int a, int b, int t1 = 0, int t2 = 0, std::initializer_list<float> r = {},
                   int attiva = 1) {
  for (int k = 1; k <= 6; ++k) DATIFORZE.MFORZE1(I, k, 1) = 0.0f;
  DATIFORZE.MFORZE(I, 1, 1) = kind;
  DATIFORZE.MFORZE(I, 2, 1) = a;
  DATIFORZE.MFORZE(I, 3, 1) = b;
  DATIFORZE.MFORZE(I, 4, 1) = t1;
  DATIFORZE.MFORZE(I, 5, 1) = t2;
  DATIFORZE.MFORZE(I, 6, 1) = attiva;
  int k = 0;
  for (float v : r) DATIFORZE.MFORZE1(I, ++k, 1) = v;
  if (DATIFORZE.TOTFORZE(1) < I) DATIFORZE.TOTFORZE(1) = I;
}

// A table in slot T, counted, with its spline prepared.
inline void tabella(int T, const std::vector<tfx::Punto>& p, int interp = 1, int fuori = 1) {
  tfx::metti(T, p, interp, fuori);
  DATIFORZE.TABELLA(T, 1).IN_USO = true;
  char nome[16];
  std::snprintf(nome, sizeof nome, "t%d.tab", T);
  DATIFORZE.TABELLA(T, 1).NOME = nome;
  CALCOLA_SPLINE(T, 1);
  if (DATIFORZE.NUM_TAB(1) < T) DATIFORZE.NUM_TAB(1) = T;
}

// Node I at (x, y) m, digitised and solved alike, with velocity and acceleration.
inline void nodo(int I, float x, float y, float vx = 0, float vy = 0, float ax = 0, float ay = 0) {
  DATAB.XM(I, 1) = x;
  DATAB.YM(I, 1) = y;
  DATAB.XSOL(I) = x;
  DATAB.YSOL(I) = y;
  KINRIS.TAUX(I) = vx;
  KINRIS.TAUY(I) = vy;
  KINRIS.GAMMAX(I) = ax;
  KINRIS.GAMMAY(I) = ay;
  if (DATAB.NNODI(1) < I) DATAB.NNODI(1) = I;
}

// Link K from node NP2 = 2K-1 to NP = 2K, with its own vector K of code 2 whose
// unknown K turns at OMEGA, ALPHA.
inline void asta(int K, float x0, float y0, float x1, float y1, float omega = 0, float alpha = 0) {
  nodo(2 * K - 1, x0, y0);
  nodo(2 * K, x1, y1);
  DATAB.IPEN(2 * K, 1) = 1;
  MASSE.NP(K) = 2 * K;
  MASSE.NP2(K) = 2 * K - 1;
  if (MASSE.NELEM(1) < K) MASSE.NELEM(1) = K;
  DATAC.MATEST(1, K) = 2 * K - 1;
  DATAC.MATEST(2, K) = 2 * K;
  DATAC.KODE(K) = 2;
  DATAC.KVETT(1, K) = K;
  KINRIS.SOLVEL(K) = omega;
  KINRIS.SOLACC(K) = alpha;
  if (DATAC.NUMVET < K) DATAC.NUMVET = K;
}

// Turns link K's solved end NP about NP2 to angle A (degrees).
inline void ruota(int K, float a) {
  const int n0 = MASSE.NP2(K), n1 = MASSE.NP(K);
  const float dx = DATAB.XM(n1, 1) - DATAB.XM(n0, 1), dy = DATAB.YM(n1, 1) - DATAB.YM(n0, 1);
  const float l = std::sqrt(dx * dx + dy * dy), r = a * 0.017453292f;
  DATAB.XSOL(n1) = DATAB.XSOL(n0) + l * std::cos(r);
  DATAB.YSOL(n1) = DATAB.YSOL(n0) + l * std::sin(r);
}

class Azioni : public tfx::Tab {
 protected:
  void SetUp() override {
    tfx::Tab::SetUp();
    kfx::clear_all();
    RESET_DATIFORZE();
    RESET_MASSE();
    DATAB.LIVELLO = 1;
    DATAB.VERCO(1) = 1;
    int ierr = 0;
    JOPEN(TRACCIA, "forze.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, "test");
    ASSERT_EQ(ierr, 0);
  }
  void TearDown() override {
    JCLOSE(TRACCIA, "test");
    tfx::Tab::TearDown();
  }
  static void calfor() { CALFOR(TRACCIA); }
  static float fx(int n) { return DATIFORZE.VETF(n, 1); }
  static float fy(int n) { return DATIFORZE.VETF(n, 2); }
  static float c(int k) { return DATIFORZE.VETC(k); }
};

}  // namespace afx
