#include "kinetostatics/sistema.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "forces/centres.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/incognite.h"
#include "kinetostatics/vabar.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int U_DUMP = 666;
bool g_debug = false;

int nodi() {
  const int n = DATAB.NNODI(DATAB.LIVELLO);
  return n > 300 ? 300 : n;
}
int kod(int n) { return n >= 1 && n <= 300 ? DATAB.KOD(n, DATAB.LIVELLO) : 0; }

// A new row: NEQ grows; a row past the table is counted and not stored.
bool riga() {
  ++INCOGNITE.NEQ;
  return INCOGNITE.NEQ <= CIN_MAXINC;
}
bool dentro() { return INCOGNITE.NEQ >= 1 && INCOGNITE.NEQ <= CIN_MAXINC; }

void metti(int col, double v) {
  if (col >= 1 && col <= INCOGNITE.NINC && col <= CIN_MAXINC && dentro()) KINSYS.JAC(INCOGNITE.NEQ, col) = v;
}
void rhs_piu(double v) {
  if (dentro() && INCOGNITE.NINC <= CIN_MAXINC) KINSYS.JAC(INCOGNITE.NEQ, INCOGNITE.NINC + 1) += v;
}

// " %15s%3d" of TESTO and OBJ into BUF (at least 60 characters); the end returned.
char* campo(char* buf, const char* testo, int obj) {
  const std::size_t n = std::strlen(testo);
  *buf++ = ' ';
  if (n < 15) {
    std::memset(buf, ' ', 15 - n);
    buf += 15 - n;
  }
  std::memcpy(buf, testo, n);
  buf += n;
  return buf + fio::put_ci(buf, obj, 3);
}

// The row's label " %15s%3d;", written each step without a printf.
void etichetta(const char* testo, int obj) {
  if (!dentro()) return;
  char buf[64];
  char* e = campo(buf, testo, obj);
  *e++ = ';';
  INCOGNITE.TYPEEQ(INCOGNITE.NEQ) = std::string_view(buf, std::size_t(e - buf));
}

void traccia(const char* codice, int a, int b = -1000, int c = -1000) {
  if (!g_debug) return;
  char buf[48];
  if (b == -1000)
    std::snprintf(buf, sizeof buf, "%s%3d", codice, a);
  else if (c == -1000)
    std::snprintf(buf, sizeof buf, "%s%3d%3d", codice, a, b);
  else
    std::snprintf(buf, sizeof buf, "%s%3d%3d%3d", codice, a, b, c);
  fio::write_line(U_DUMP, buf);
}

// The centre of mass of the link whose rows are being built, found once for its rows.
float G_X = 0.0f, G_Y = 0.0f;

// CIN_BRACCIO of that link at node N.
float braccio(int n, int j) { return CIN_BRACCIO_AT(G_X, G_Y, n, j); }

// The linear driver columns of node N for component J on link K's rows, with the
// coefficient ARM (1 in the force rows).
void lineari(int n, int j, bool momento) {
  auto& I = INCOGNITE;
  for (int g = 1; g <= I.NLINAZ; ++g)
    if (I.SIS_L(n, g, j) != 0) metti(I.SIS_L(n, g, j), momento ? braccio(n, j) : 1.0);
}

// Linear driver forces at the points of link K that are not joints.
void lineari_asta(int k, int j, bool momento) {
  int a = 0, b = 0;
  GETEXTRNODO(k, a, b);
  if (kod(a) == 7) lineari(a, j, momento);
  if (kod(b) == 7) lineari(b, j, momento);
  for (int i = 1; i <= MASSE.NNSEC(k); ++i) {
    const int n = MASSE.NS(k, i);
    if (kod(n) == 7 || kod(n) == 9) lineari(n, j, momento);
  }
}

// SIS_I of element E, 0 outside the table.
int sis_i(int e, int n, int j) { return e >= 1 && e <= CIN_MAXELEM ? INCOGNITE.SIS_I(e, n, j) : 0; }

double momento_forza(int n) {
  const float fx = DATIFORZE.VETF(n, 1), fy = DATIFORZE.VETF(n, 2);
  return -double(braccio(n, 1)) * fx - double(braccio(n, 2)) * fy;
}

}  // namespace

void CIN_SISTEMA(bool& DEBUG) {
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const int nn = nodi();
  g_debug = DEBUG;
  // 1. The system cleared.
  const int ninc = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  for (int c = 1; c <= ninc + 1; ++c)
    for (int i = 1; i <= ninc; ++i) KINSYS.JAC(i, c) = 0.0;
  I.NEQ = 0;
  // 2. The three rows of every link.
  for (int k = 1; k <= MASSE.NELEM(L); ++k) {
    G_X = G_Y = 0.0f;
    GETBARABSXY(k, G_X, G_Y, true);
    for (int j = 1; j <= 2; ++j) {
      riga();
      etichetta(j == 1 ? "FX ELEM:" : "FY ELEM:", k);
      traccia(j == 1 ? "XA" : "YA", k);
      for (int n = 1; n <= nn; ++n)
        if (I.SIS_I(k, n, j) != 0) metti(I.SIS_I(k, n, j), 1.0);
      lineari_asta(k, j, false);
      rhs_piu(0.0 - double(F_INERZIA_AT(k, j, G_X, G_Y)));
      auto forza = [&](int n) {
        if ((kod(n) == 7 || kod(n) == 9) && DATIFORZE.VETF(n, j) != 0) rhs_piu(-double(DATIFORZE.VETF(n, j)));
      };
      forza(MASSE.NP(k));
      forza(MASSE.NP2(k));
      for (int i = 1; i <= MASSE.NNSEC(k); ++i) forza(MASSE.NS(k, i));
    }
    riga();
    etichetta("M ELEM:", k);
    traccia("MA", k);
    for (int r = 1; r <= 20; ++r)
      if (I.SIS_R(k, r) != 0) metti(I.SIS_R(k, r), 1.0);
    for (int c = 1; c <= MAX_INGR; ++c)
      if (I.SIS_INGR_R(k, c) != 0) metti(I.SIS_INGR_R(k, c), 1.0);
    for (int n = 1; n <= nn; ++n) {
      if (I.SIS_I(k, n, 3) != 0) metti(I.SIS_I(k, n, 3), 1.0);
      for (int j = 1; j <= 2; ++j)
        if (I.SIS_I(k, n, j) != 0) metti(I.SIS_I(k, n, j), braccio(n, j));
    }
    for (int j = 1; j <= 2; ++j) lineari_asta(k, j, true);
    for (int n : {MASSE.NP(k), MASSE.NP2(k)})
      if (kod(n) == 7 && (DATIFORZE.VETF(n, 1) != 0 || DATIFORZE.VETF(n, 2) != 0)) rhs_piu(momento_forza(n));
    for (int i = 1; i <= MASSE.NNSEC(k); ++i) {
      const int n = MASSE.NS(k, i);
      if (n < 1 || n > 300) continue;
      if (I.NEL(n) == 1 && (DATIFORZE.VETF(n, 1) != 0 || DATIFORZE.VETF(n, 2) != 0) && I.SIS_TR(n, 1) == 0)
        rhs_piu(momento_forza(n));
    }
    rhs_piu(-double(C_INERZIA(k)));
    rhs_piu(-double(DATIFORZE.VETC(k)));
  }
}

void CIN2_SISTEMA(bool& DEBUG) {
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const int nn = nodi();
  g_debug = DEBUG;
  float prec = 0.0f;  // the angle of the last ALFA call of the assembly
  // The guide geometry at node N, on the guide whose reference node is P.
  auto guida = [&](int p, int n) {
    if (!SET_GUIDA_ORIGINE(p)) return false;
    int found = 0, mode = 2, ext = 0;
    TROVA(1000.0f * DATAB.XSOL(n), 1000.0f * DATAB.YSOL(n), found, mode, ext, true);
    if (found == 0) return false;
    GEO_GUIDA(S_GUIDA, n, ext);
    return true;
  };
  // 1. Joint points, at the end of their chains.
  for (int n = 1; n <= nn; ++n) {
    if (DATAB.PUUG(n, L) != 0) continue;
    const int k = kod(n);
    if (k != 7 && k != 8 && k != 9 && k != 11) {
      for (int j = 1; j <= 2; ++j) {
        riga();
        etichetta(j == 1 ? "EQ.X NODO:" : "EQ.Y NODO:", n);
        traccia(j == 1 ? "XN" : "YN", n);
        for (int i = 1; i <= I.NEL(n); ++i) metti(sis_i(I.ELEMENTI(n, i), n, j), 1.0);
        for (int g = 1; g <= I.NLINAZ; ++g) metti(I.SIS_L(n, g, j), 1.0);
        for (int c = 1; c <= MAX_INGR; ++c) metti(I.SIS_INGR_C(n, c, j), -1.0);
        metti(I.SIS_TR(n, j), 1.0);
        rhs_piu(DATIFORZE.VETF(n, j));
      }
    }
    if (ISPATTINO(n)) {
      riga();
      etichetta("M PATTINO ", n);
      traccia("MN", n);
      for (int i = 1; i <= I.NEL(n); ++i) metti(sis_i(I.ELEMENTI(n, i), n, 3), 1.0);
      metti(I.SIS_TR(n, 3), 1.0);
    }
    const int p = DATAB.PUMEC(n, L);
    if ((ISCARRELLO(n) || ISPATTINO(n)) && p != 0) {
      if (kod(p) == 11) {
        riga();
        if (guida(p, n)) {
          metti(I.SIS_TR(n, 1), GEOGUIDA.NORM(2, n));
          metti(I.SIS_TR(n, 2), -GEOGUIDA.NORM(1, n));
          if (k == 6) metti(I.SIS_TR(n, 3), 1000.0 * std::fabs(double(GEOGUIDA.CURVATURA(n))));
        }
      } else if (p >= 1 && p < 300) {
        const float a = ALFA(p + 1, p, prec);
        prec = a;
        riga();
        if (!NODI_A_TERRA(n) && ISTERRA(n)) {
          etichetta("GEO PATTINO", n);
          traccia("sP_T", n);
          metti(I.SIS_TR(n, 1), std::cos(a));
          metti(I.SIS_TR(n, 2), std::sin(a));
        } else {
          const int e = I.ELEMENTI(p + 1, 1);
          etichetta("GEO PATTINOTR", n);
          traccia("sP_A", n, e);
          if (e >= 1 && e <= CIN_MAXELEM) {
            metti(I.SIS_I(e, n, 1), std::cos(a));
            metti(I.SIS_I(e, n, 2), std::sin(a));
          }
        }
      }
    }
  }
  // 2. Linear driver directions, at their driven nodes.
  for (int g = 1; g <= I.NLINAZ; ++g) {
    const int n = I.SIS_L(nn + 1, g, 1);
    if (n < 1 || n > nn || I.SIS_L(n, g, 1) == 0) continue;
    const int p = DATAB.PUMEC(n, L);
    if (kod(p) == 11) {
      riga();
      if (guida(p, n)) {
        metti(I.SIS_L(n, g, 1), GEOGUIDA.TANG(2, n));
        metti(I.SIS_L(n, g, 2), -GEOGUIDA.TANG(1, n));
      }
    } else if (p >= 1 && p < 300) {
      const float a = ALFA(p + 1, p, prec);
      prec = a;
      riga();
      if (dentro()) {
        char buf[64];
        char* e = campo(buf, "GEO AZLIN", g);
        *e++ = ' ';
        e += fio::put_ci(e, n, 3);
        *e++ = ';';
        I.TYPEEQ(I.NEQ) = std::string_view(buf, std::size_t(e - buf));
      }
      traccia("sL_N", g, n);
      metti(I.SIS_L(n, g, 1), -std::sin(a));
      metti(I.SIS_L(n, g, 2), std::cos(a));
    }
  }
  // 3. Relative rotary drivers: the two torques sum to zero.
  for (int k = 2; k <= I.NCOL_AZROT - 1 && k <= 20; ++k) {
    riga();
    etichetta("AZ ROT REL", k - 1);
    traccia("Rr", k - 1);
    for (int e = 1; e <= MASSE.NELEM(L); ++e) metti(I.SIS_R(e, k), 1.0);
  }
  // 4. Linear driver action and reaction.
  for (int j = 1; j <= 2; ++j)
    for (int g = 1; g <= I.NLINAZ; ++g)
      for (int n = 1; n <= nn; ++n) {
        if (I.SIS_L(n, g, j) == 0) continue;
        for (int m = n + 1; m <= nn; ++m) {
          if (I.SIS_L(m, g, j) == 0) continue;
          riga();
          etichetta(j == 1 ? "EQ X AZLIN" : "EQ Y AZLIN", g);
          traccia(j == 1 ? "LxN1N2" : "LyN1N2", g, n, m);
          metti(I.SIS_L(n, g, j), 1.0);
          metti(I.SIS_L(m, g, j), 1.0);
          break;
        }
      }
  // 5. Gear equations.
  for (int r = 1; r <= I.NEQINGR; ++r) {
    riga();
    if (!dentro()) continue;
    I.TYPEEQ(I.NEQ) = I.TYPEEQINGR(r);
    const int hi = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
    for (int u = 1; u <= hi; ++u)
      if (I.MATEQINGR(r, u) != 0) KINSYS.JAC(I.NEQ, u) = I.MATEQINGR(r, u);
  }
}
