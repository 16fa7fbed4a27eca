#include "dynamics/runge.h"

#include <cstring>
#include <string>

#include "app/messages.h"
#include "app/textutil.h"
#include "dynamics/delta.h"
#include "dynamics/dina.h"
#include "dynamics/dynstate.h"
#include "dynamics/fills.h"
#include "dynamics/jacob.h"
#include "dynamics/keypoll.h"
#include "dynamics/linear.h"
#include "dynamics/nodecoef.h"
#include "dynamics/pseudo.h"
#include "gears/gears.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/format.h"

namespace {

// Working storage of the evaluations: every call rebuilds what it uses, except what
// depends only on the configuration, which is kept for the nodes it was found at.
struct Valutazione {
  FArray<double, Dim<1, 100>, Dim<1, 100>> RJAC, RRMAT, JAC2, PS;
  DinVec PESI, DJAC, RACC1, RACC;
};
Valutazione& lavoro() {
  static Valutazione w;
  return w;
}

// What an evaluation finds from the configuration alone. A step evaluates the same
// nodes more than once: its first stage those on which the step before put its
// velocities back, its third stage those of its second. The rank decision (RJAC,
// RRMAT, VET, ND, NI) is kept for the nodes X, Y it was made at; so are the node
// velocity coefficients (DINAM.VXNOD, VYNOD) and the pseudo-inverse of the dependent
// columns (PS) once found.
struct Configurazione {
  bool rango = false, coefficienti = false;
  int nn = 0, nvar = 0;
  DinNodeR X, Y;
  DinIVec VET;
  int ND = 0, NI = 0;
};
Configurazione configurazione;

bool stessi_nodi(const Configurazione& c, int nn, int nvar) {
  if (c.nn != nn || c.nvar != nvar) return false;
  return std::memcmp(c.X.data(), DATAB.XSOL.data(), sizeof(float) * std::size_t(nn)) == 0 &&
         std::memcmp(c.Y.data(), DATAB.YSOL.data(), sizeof(float) * std::size_t(nn)) == 0;
}

// 3-5. The rank decision on the constraint Jacobian at the present nodes (their
// vectors in KINVET), made unless it is kept for them.
const Configurazione& rango(int NVAR) {
  auto& D = DINAM;
  Configurazione& c = configurazione;
  const int nn = DATAB.NNODI(DATAB.LIVELLO);
  if (c.rango && stessi_nodi(c, nn, NVAR)) return c;
  Valutazione& w = lavoro();
  const int NL = DATAC.NUMLOOP, NEQ = 2 * NL;
  c.rango = c.coefficienti = false;
  for (int i = 1; i <= NVAR; ++i) c.VET(i) = i;
  c.ND = c.NI = 0;
  if (NL > 0) {
    JACOB(w.RJAC.data());
    for (int j = 1; j <= NVAR; ++j)
      for (int i = 1; i <= NEQ; ++i) w.RRMAT(i, j) = w.RJAC(i, j);
    int r = 0;
    double piv = 0.0;
    LINEAR(w.RRMAT.data(), DIN_LD, DIN_LD, NEQ, NVAR, 0, c.VET.data(), r, piv);
    c.ND = r;
    c.NI = NVAR - r;
  } else {
    for (int i = 1; i <= DATAC.NUMVET; ++i) {
      if (D.MVAR(1, i) != 0) ++c.NI;
      if (D.MVAR(2, i) != 0 && DATAC.INDDIP(i) == 0) ++c.NI;
    }
  }
  c.nn = nn;
  c.nvar = NVAR;
  std::memcpy(c.X.data(), DATAB.XSOL.data(), sizeof(float) * std::size_t(nn));
  std::memcpy(c.Y.data(), DATAB.YSOL.data(), sizeof(float) * std::size_t(nn));
  c.rango = true;
  return c;
}

// Rank warning left on the screen by an earlier evaluation.
bool avviso_rango = false;

void mostra_rango(int s, bool avviso) {
  const int16_t colore = avviso ? 1 : 0;
  MOVABS(0.3f, 0.02f);
  SYMBOL(20, colore, std::string("Attenzione:Rango..") + '\0');
  MOVABS(0.7f, 0.02f);
  SYMBOL(15, colore, fio::fmt_i(s, 2) + '\0');
  avviso_rango = avviso;
}

// The interruption prompt of a key pressed during the evaluation: P goes on, S stops.
void interruzione(int stage, bool& STOP) {
  const std::string r1 = fio::fmt_a("ANALISI DINAMICA INTERROTTA IN RUNGE:STEP = ", 45) + fio::fmt_i(stage, 4) + '\0';
  const std::string r2 =
      fio::fmt_a(" TEMPO t = ", 12) + fio::fmt_f(TEMPO, 10, 4) + fio::fmt_a(" [P]--->Proseguo  /  [S]--->Sospendo", 45) + '\0';
  auto righe = [&](int16_t colore) {
    MOVABS(0.15f, 0.9f);
    SYMBOL(16, colore, r1);
    MOVABS(0.15f, 0.8f);
    SYMBOL(16, colore, r2);
  };
  righe(6);
  char c = 0;
  do c = IICHAR();
  while (c != 'P' && c != 'S');
  righe(0);
  if (c == 'S') STOP = true;
}

void valuta(bool primo, const DinVec& V0, DinVec& ACCE, int NVAR, bool& STOP, int STAGE, DinIVec& VET,
            DinIVec& VET2, int& NI, DinNodeR* TX0, DinNodeR* TY0, DinNodeD* AX0, DinNodeD* AY0, DinCoef* VX0,
            DinCoef* VY0) {
  auto& D = DINAM;
  auto& R = KINRIS;
  Valutazione& w = lavoro();
  const int nn = DATAB.NNODI(DATAB.LIVELLO);
  const int NL = DATAC.NUMLOOP, NEQ = 2 * NL;
  // The velocity-product terms of this evaluation are taken at its trial velocities.
  for (int v = 1; v <= NVAR; ++v) D.VELV(v) = V0(v);
  // 1. Cleared; identity order.
  for (int i = 1; i <= NVAR; ++i) {
    ACCE(i) = 0.0;
    VET2(i) = 0;
    VET(i) = i;
  }
  // 2. Vector components of the configuration. A vector of variable length with
  // length 0 has no direction: the step loop ends the run on it.
  DELTA1();
  if (D.MODULO_NULLO) return;
  // 3-5. Rank decision on the constraint Jacobian.
  Configurazione& c = configurazione;
  rango(NVAR);
  for (int i = 1; i <= NVAR; ++i) VET(i) = c.VET(i);
  const int ND = c.ND;
  NI = c.NI;
  if (NI > DIN_MAXVAR - 1) {
    // The reduced system needs the column NI + 1.
    STOP = true;
    return;
  }
  // 6, 7. Node velocity coefficients; the pseudo-inverse of the dependent columns,
  // for the bias accelerations below.
  if (!c.coefficienti) {
    VXYNOD(w.RRMAT.data(), ND, NI, VET.data());
    if (NL > 0) {
      for (int k = 1; k <= ND; ++k)
        for (int i = 1; i <= ND; ++i) w.JAC2(i, k) = w.RJAC(i, VET(k));
      RMFILL(w.PS.data(), ND, ND, 0.0, DIN_LD, DIN_LD);
      WPSEUDO(w.JAC2.data(), ND, w.PS.data(), ND, w.PESI.data(), DIN_LD);
    }
    c.coefficienti = true;
  }
  if (primo)
    for (int j = 1; j <= NI; ++j)
      for (int n = 1; n <= nn; ++n) {
        (*VX0)(n, j) = D.VXNOD(n, j);
        (*VY0)(n, j) = D.VYNOD(n, j);
      }
  // 8, 9. Node velocities at the trial velocities, stored in single precision.
  for (int n = 1; n <= nn; ++n) {
    R.TAUX(n) = R.TAUY(n) = 0.0f;
    for (int j = 1; j <= NI; ++j) {
      const double v = V0(VET(ND + j));
      R.TAUX(n) = float(double(R.TAUX(n)) + D.VXNOD(n, j) * v);
      R.TAUY(n) = float(double(R.TAUY(n)) + D.VYNOD(n, j) * v);
    }
    if (primo) {
      (*TX0)(n) = R.TAUX(n);
      (*TY0)(n) = R.TAUY(n);
    }
  }
  // 10. Bias accelerations of the dependent variables.
  for (int v = 1; v <= NVAR; ++v) w.RACC(v) = 0.0;
  if (NL > 0) {
    DERJAC(w.DJAC.data());
    if (!primo) {
      bool err = false;
      W_VETR(101, w.DJAC.data(), DIN_LD, NEQ + NINGR(DATAB.LIVELLO), " DJAC :", false, err, 7);
    }
    MOLTMAT(w.PS.data(), w.DJAC.data(), ND, ND, w.RACC1.data(), DIN_LD);
    for (int i = 1; i <= ND; ++i) w.RACC(VET(i)) = -w.RACC1(i);
  }
  // 11, 12. Node bias accelerations.
  AXYNOD(w.RACC.data());
  if (primo)
    for (int n = 1; n <= nn; ++n) {
      (*AX0)(n) = D.AXNOD(n);
      (*AY0)(n) = D.AYNOD(n);
    }
  // 13, 14. Reduced equations of motion, solved.
  DINA(w.RRMAT.data(), ND, NI, w.RACC.data(), VET.data());
  int s = 0;
  double piv = 0.0;
  LINEAR(D.RMATM.data(), DIN_LD, DIN_LD, NI, NI, 1, VET2.data(), s, piv);
  // 15. A mass matrix of lower rank leaves accelerations undefined: the run stops.
  if (s != NI) {
    mostra_rango(s, true);
    MESSAGGIO("Attenzione:Rango.." + fio::fmt_i(s, 2) + "\n\n  PREMI UN TASTO.." + '\0');
    STOP = true;
    return;
  }
  if (avviso_rango) mostra_rango(s, false);
  // 16. Independent accelerations.
  DMat RM{D.RMATM.data(), DIN_LD};
  for (int k = 1; k <= NI; ++k) ACCE(VET(ND + VET2(k))) = RM(k, NI + 1);
  // 17. Dependent accelerations: bias plus velocity coefficient x independent ones.
  for (int i = 1; i <= ND; ++i) {
    const int d = VET(i);
    ACCE(d) = w.RACC(d);
    for (int k = 1; k <= NI; ++k) {
      const int c = VET2(k), wv = VET(ND + c);
      ACCE(d) = ACCE(d) + (-ACCE(wv)) * w.RRMAT(i, ND + c);
    }
  }
  // 18. Node accelerations, stored in single precision.
  for (int n = 1; n <= nn; ++n) {
    R.GAMMAX(n) = float(D.AXNOD(n));
    R.GAMMAY(n) = float(D.AYNOD(n));
    for (int k = 1; k <= NI; ++k) {
      const int c = VET2(k);
      const double a = ACCE(VET(ND + c));
      R.GAMMAX(n) = float(double(R.GAMMAX(n)) + D.VXNOD(n, c) * a);
      R.GAMMAY(n) = float(double(R.GAMMAY(n)) + D.VYNOD(n, c) * a);
    }
  }
  // 19. One look at the keyboard.
  if (DIN_TASTO() != 0) interruzione(STAGE, STOP);
}

}  // namespace

void RUNGE1(const DinVec& V0, DinVec& ACCE, int NVAR, bool& STOP, bool& /*FAIL*/, int STAGE, DinIVec& VET,
            DinIVec& VET2, int& NI, DinNodeR& TX0, DinNodeR& TY0, DinNodeD& AX0, DinNodeD& AY0, DinCoef& VX0,
            DinCoef& VY0) {
  valuta(true, V0, ACCE, NVAR, STOP, STAGE, VET, VET2, NI, &TX0, &TY0, &AX0, &AY0, &VX0, &VY0);
}

void RUNGE(const DinVec& V0, DinVec& ACCE, int NVAR, bool& STOP, bool& /*FAIL*/, int STAGE, DinIVec& VET,
           DinIVec& VET2, int& NI) {
  valuta(false, V0, ACCE, NVAR, STOP, STAGE, VET, VET2, NI, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

const double* RUNGE_RANGO(int NVAR, DinIVec& VET, int& RANK) {
  const Configurazione& c = rango(NVAR);
  for (int i = 1; i <= NVAR; ++i) VET(i) = c.VET(i);
  RANK = c.ND;
  return lavoro().RRMAT.data();
}

void RUNGE_AZZERA() {
  configurazione = Configurazione{};
  DINA_AZZERA();
}
