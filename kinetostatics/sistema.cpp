#include "kinetostatics/sistema.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#include "platform/ftext.h"
#include "platform/units.h"

namespace {

constexpr int U_DUMP = 666;

int nodi() {
  const int n = DATAB.NNODI(DATAB.LIVELLO);
  return n > 300 ? 300 : n;
}
int kod(int n) { return n >= 1 && n <= 300 ? DATAB.KOD(n, DATAB.LIVELLO) : 0; }

// The shape of the system's rows. Which rows there are, their labels and trace lines,
// which entry of a row gets 1, -1 or a lever arm, and which terms its right-hand side
// sums in what order follow from the set-up tables alone: they are found once for each
// set-up (CIN_IMPOSTAZIONE) by the walk of the tables below, and every step then puts
// in the step's values. Writes are kept in the walk's order, so that an entry named
// twice ends with the same value, and the sums in theirs, so that every row is bit for
// bit the one the walk would compute.

// BRACCIO: the arm of node N, component J, about the link's centre (CIN_BRACCIO_AT);
// N is 0 for a node outside the mechanism, whose coordinates count as 0.
enum class Valore : std::uint8_t { UNO, MENO_UNO, BRACCIO };
struct Voce {
  int col;
  Valore v;
  int n, j;
};
// The terms of a right-hand side: minus the inertia force J of the row's link, minus
// the applied force J at node N when it is not zero, the moment of the applied force
// at N when a component is not zero, minus the inertia couple and minus the applied
// couple of the link, plus the applied force J at node N.
enum class Termine : std::uint8_t { INERZIA, FORZA, MOMENTO, COPPIA_INERZIA, COPPIA, FORZA_NODO };
struct Somma {
  Termine t;
  int n, j;
  int v;  // N where the mechanism holds it, else 0 (for the arms)
};
// The rows whose coefficients come from the step's geometry: the sliding direction of
// node N on the guide of reference node P (slider kind K) or along nodes P, P + 1 (of
// the frame, or of element E), linear driver G's direction at node N the same two ways,
// and gear equation G.
enum class Geometria : std::uint8_t { NESSUNA, GUIDA_NODO, LINEA_TERRA, LINEA_ASTA, GUIDA_AZLIN, LINEA_AZLIN, INGRANAGGIO };
struct Riga {
  int neq = 0;
  bool dentro = false;  // held by the table
  bool etichettata = false;
  FText<25> etichetta;
  std::string traccia;  // the dump line, none when empty
  int asta = 0;         // the link of a link row: the arms are about its centre
  std::size_t v0 = 0, v1 = 0, s0 = 0, s1 = 0, b0 = 0, b1 = 0;
  Geometria g = Geometria::NESSUNA;
  int n = 0, p = 0, e = 0, k = 0;
};
// An entry as the step writes it: its offset in JAC, and its value (1 or -1) or the
// arm of node N, component J.
struct Costante {
  std::size_t off;
  double x;
};
struct Braccio {
  std::size_t off;
  int n, j;
};
struct Parte {
  unsigned impostazione = ~0u;
  int livello = 0, nn = 0, ninc = 0, nelem = 0, neq0 = 0;
  std::vector<Riga> righe;
  std::vector<Voce> voci;
  std::vector<Somma> somme;
  // The entries of the rows, each written once: the walk's last write of every entry
  // (an earlier one gives way to it), the constants all together, the arms of row r
  // from r.b0 to r.b1.
  std::vector<Costante> costanti;
  std::vector<Braccio> bracci;
  int neq = 0;  // NEQ at the end
};
Parte P1, P2;        // the rows of CIN_SISTEMA and of CIN2_SISTEMA
std::vector<CinAsta> ASTE;  // CIN_ASTA of every link, for P1

// The walk's present part and row.
Parte* W = nullptr;

bool valida(const Parte& p) {
  const auto& I = INCOGNITE;
  return p.impostazione == CIN_IMPOSTAZIONE && p.livello == DATAB.LIVELLO && p.nn == nodi() &&
         p.ninc == I.NINC && p.nelem == MASSE.NELEM(DATAB.LIVELLO) && p.neq0 == I.NEQ;
}

void inizia(Parte& p) {
  p.impostazione = CIN_IMPOSTAZIONE;
  p.livello = DATAB.LIVELLO;
  p.nn = nodi();
  p.ninc = INCOGNITE.NINC;
  p.nelem = MASSE.NELEM(DATAB.LIVELLO);
  p.neq0 = INCOGNITE.NEQ;
  p.righe.clear();
  p.voci.clear();
  p.somme.clear();
  p.costanti.clear();
  p.bracci.clear();
  p.neq = p.neq0;
  W = &p;
}

Riga& R() { return W->righe.back(); }

// A new row: NEQ grows; a row past the table is counted and not stored.
Riga& riga(int asta = 0) {
  Riga r;
  r.neq = ++W->neq;
  r.dentro = r.neq >= 1 && r.neq <= CIN_MAXINC;
  r.asta = asta;
  r.v0 = r.v1 = W->voci.size();
  r.s0 = r.s1 = W->somme.size();
  W->righe.push_back(std::move(r));
  return W->righe.back();
}

bool colonna(int col) { return col >= 1 && col <= INCOGNITE.NINC && col <= CIN_MAXINC; }

void metti(int col, Valore v, int n = 0, int j = 0) {
  if (!colonna(col) || !R().dentro) return;
  W->voci.push_back({col, v, NODO_VALIDO(n) ? n : 0, j});
  R().v1 = W->voci.size();
}
void metti(int col, double uno) { metti(col, uno > 0 ? Valore::UNO : Valore::MENO_UNO); }

void rhs_piu(Termine t, int n = 0, int j = 0) {
  if (!R().dentro || INCOGNITE.NINC > CIN_MAXINC) return;
  W->somme.push_back({t, n, j, NODO_VALIDO(n) ? n : 0});
  R().s1 = W->somme.size();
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

// The row's label " %15s%3d;".
void etichetta(const char* testo, int obj) {
  if (!R().dentro) return;
  char buf[64];
  char* e = campo(buf, testo, obj);
  *e++ = ';';
  R().etichetta = std::string_view(buf, std::size_t(e - buf));
  R().etichettata = true;
}

void traccia(const char* codice, int a, int b = -1000, int c = -1000) {
  char buf[48];
  if (b == -1000)
    std::snprintf(buf, sizeof buf, "%s%3d", codice, a);
  else if (c == -1000)
    std::snprintf(buf, sizeof buf, "%s%3d%3d", codice, a, b);
  else
    std::snprintf(buf, sizeof buf, "%s%3d%3d%3d", codice, a, b, c);
  R().traccia = buf;
}

// The linear driver columns of node N for component J on a link's rows, with the
// arm as coefficient in the moment row (1 in the force rows).
void lineari(int n, int j, bool momento) {
  auto& I = INCOGNITE;
  for (int g = 1; g <= I.NLINAZ; ++g)
    if (I.SIS_L(n, g, j) != 0) {
      if (momento)
        metti(I.SIS_L(n, g, j), Valore::BRACCIO, n, j);
      else
        metti(I.SIS_L(n, g, j), 1.0);
    }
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

// The three rows of every link: force x, force y, moment about its centre of mass.
void righe_aste() {
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const int nn = nodi();
  ASTE.assign(std::size_t(MASSE.NELEM(L) > 0 ? MASSE.NELEM(L) + 1 : 1), CinAsta{});
  for (int k = 1; k <= MASSE.NELEM(L); ++k) {
    ASTE[std::size_t(k)] = CIN_ASTA(k);
    for (int j = 1; j <= 2; ++j) {
      riga(k);
      etichetta(j == 1 ? "FX ELEM:" : "FY ELEM:", k);
      traccia(j == 1 ? "XA" : "YA", k);
      for (int n = 1; n <= nn; ++n)
        if (I.SIS_I(k, n, j) != 0) metti(I.SIS_I(k, n, j), 1.0);
      lineari_asta(k, j, false);
      rhs_piu(Termine::INERZIA, 0, j);
      auto forza = [&](int n) {
        if (kod(n) == 7 || kod(n) == 9) rhs_piu(Termine::FORZA, n, j);
      };
      forza(MASSE.NP(k));
      forza(MASSE.NP2(k));
      for (int i = 1; i <= MASSE.NNSEC(k); ++i) forza(MASSE.NS(k, i));
    }
    riga(k);
    etichetta("M ELEM:", k);
    traccia("MA", k);
    for (int r = 1; r <= 20; ++r)
      if (I.SIS_R(k, r) != 0) metti(I.SIS_R(k, r), 1.0);
    for (int c = 1; c <= MAX_INGR; ++c)
      if (I.SIS_INGR_R(k, c) != 0) metti(I.SIS_INGR_R(k, c), 1.0);
    for (int n = 1; n <= nn; ++n) {
      if (I.SIS_I(k, n, 3) != 0) metti(I.SIS_I(k, n, 3), 1.0);
      for (int j = 1; j <= 2; ++j)
        if (I.SIS_I(k, n, j) != 0) metti(I.SIS_I(k, n, j), Valore::BRACCIO, n, j);
    }
    for (int j = 1; j <= 2; ++j) lineari_asta(k, j, true);
    for (int n : {MASSE.NP(k), MASSE.NP2(k)})
      if (kod(n) == 7) rhs_piu(Termine::MOMENTO, n);
    for (int i = 1; i <= MASSE.NNSEC(k); ++i) {
      const int n = MASSE.NS(k, i);
      if (n < 1 || n > 300) continue;
      if (I.NEL(n) == 1 && I.SIS_TR(n, 1) == 0) rhs_piu(Termine::MOMENTO, n);
    }
    rhs_piu(Termine::COPPIA_INERZIA);
    rhs_piu(Termine::COPPIA);
  }
}

// The other rows, in the order CIN2_SISTEMA gives them.
void altre_righe() {
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const int nn = nodi();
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
        rhs_piu(Termine::FORZA_NODO, n, j);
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
        Riga& r = riga();
        r.g = Geometria::GUIDA_NODO;
        r.n = n;
        r.p = p;
        r.k = k;
      } else if (p >= 1 && p < 300) {
        Riga& r = riga();
        r.n = n;
        r.p = p;
        if (!NODI_A_TERRA(n) && ISTERRA(n)) {
          r.g = Geometria::LINEA_TERRA;
          etichetta("GEO PATTINO", n);
          traccia("sP_T", n);
        } else {
          r.g = Geometria::LINEA_ASTA;
          r.e = I.ELEMENTI(p + 1, 1);
          etichetta("GEO PATTINOTR", n);
          traccia("sP_A", n, r.e);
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
      Riga& r = riga();
      r.g = Geometria::GUIDA_AZLIN;
      r.n = n;
      r.p = p;
      r.k = g;
    } else if (p >= 1 && p < 300) {
      Riga& r = riga();
      r.g = Geometria::LINEA_AZLIN;
      r.n = n;
      r.p = p;
      r.k = g;
      if (r.dentro) {
        char buf[64];
        char* e = campo(buf, "GEO AZLIN", g);
        *e++ = ' ';
        e += fio::put_ci(e, n, 3);
        *e++ = ';';
        r.etichetta = std::string_view(buf, std::size_t(e - buf));
        r.etichettata = true;
      }
      traccia("sL_N", g, n);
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
    Riga& q = riga();
    q.g = Geometria::INGRANAGGIO;
    q.k = r;
  }
}

// An entry of a geometry row, where the table holds it.
void metti_passo(int neq, int col, double v) {
  if (colonna(col) && neq >= 1 && neq <= CIN_MAXINC) KINSYS.JAC(neq, col) = v;
}

// CIN_BRACCIO_AT about (GX, GY) of node N, 0 for a node outside the mechanism.
float braccio(float gx, float gy, int n, int j) {
  const float nx = n ? DATAB.XSOL(n) : 0.0f, ny = n ? DATAB.YSOL(n) : 0.0f;
  return j == 1 ? gy - ny : nx - gx;
}

// The step's geometry rows; PREC is the angle of the last ALFA call of the assembly.
void geometria(const Riga& r, float& prec) {
  auto& I = INCOGNITE;
  // The guide geometry at node N, on the guide whose reference node is P.
  auto guida = [](int p, int n) {
    if (!SET_GUIDA_ORIGINE(p)) return false;
    int found = 0, mode = 2, ext = 0;
    TROVA(1000.0f * DATAB.XSOL(n), 1000.0f * DATAB.YSOL(n), found, mode, ext, true);
    if (found == 0) return false;
    GEO_GUIDA(S_GUIDA, n, ext);
    return true;
  };
  const int n = r.n, neq = r.neq;
  switch (r.g) {
    case Geometria::NESSUNA:
      return;
    case Geometria::GUIDA_NODO:
      if (guida(r.p, n)) {
        metti_passo(neq, I.SIS_TR(n, 1), GEOGUIDA.NORM(2, n));
        metti_passo(neq, I.SIS_TR(n, 2), -GEOGUIDA.NORM(1, n));
        if (r.k == 6) metti_passo(neq, I.SIS_TR(n, 3), 1000.0 * std::fabs(double(GEOGUIDA.CURVATURA(n))));
      }
      return;
    case Geometria::LINEA_TERRA:
    case Geometria::LINEA_ASTA: {
      const float a = ALFA(r.p + 1, r.p, prec);
      prec = a;
      if (r.g == Geometria::LINEA_TERRA) {
        metti_passo(neq, I.SIS_TR(n, 1), std::cos(a));
        metti_passo(neq, I.SIS_TR(n, 2), std::sin(a));
      } else if (r.e >= 1 && r.e <= CIN_MAXELEM) {
        metti_passo(neq, I.SIS_I(r.e, n, 1), std::cos(a));
        metti_passo(neq, I.SIS_I(r.e, n, 2), std::sin(a));
      }
      return;
    }
    case Geometria::GUIDA_AZLIN:
      if (guida(r.p, n)) {
        metti_passo(neq, I.SIS_L(n, r.k, 1), GEOGUIDA.TANG(2, n));
        metti_passo(neq, I.SIS_L(n, r.k, 2), -GEOGUIDA.TANG(1, n));
      }
      return;
    case Geometria::LINEA_AZLIN: {
      const float a = ALFA(r.p + 1, r.p, prec);
      prec = a;
      metti_passo(neq, I.SIS_L(n, r.k, 1), -std::sin(a));
      metti_passo(neq, I.SIS_L(n, r.k, 2), std::cos(a));
      return;
    }
    case Geometria::INGRANAGGIO: {
      if (!r.dentro) return;
      I.TYPEEQ(neq) = I.TYPEEQINGR(r.k);
      const int hi = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
      for (int u = 1; u <= hi; ++u)
        if (I.MATEQINGR(r.k, u) != 0) KINSYS.JAC(neq, u) = I.MATEQINGR(r.k, u);
      return;
    }
  }
}

// The entries of P's rows as the step writes them (Parte::costanti, Parte::bracci).
void scritture(Parte& p) {
  const double* jac = KINSYS.JAC.data();
  auto off = [&](const Riga& r, const Voce& v) { return std::size_t(&KINSYS.JAC(r.neq, v.col) - jac); };
  std::vector<std::size_t> ultima(KINSYS.JAC.size, ~std::size_t(0));  // the last write of each entry
  for (const Riga& r : p.righe)
    for (std::size_t i = r.v0; i < r.v1; ++i) ultima[off(r, p.voci[i])] = i;
  for (Riga& r : p.righe) {
    r.b0 = p.bracci.size();
    for (std::size_t i = r.v0; i < r.v1; ++i) {
      const Voce& v = p.voci[i];
      const std::size_t o = off(r, v);
      if (ultima[o] != i) continue;
      if (v.v == Valore::BRACCIO)
        p.bracci.push_back({o, v.n, v.j});
      else
        p.costanti.push_back({o, v.v == Valore::UNO ? 1.0 : -1.0});
    }
    r.b1 = p.bracci.size();
  }
}

// The rows of part P with the present step's values; DEBUG writes their trace lines.
void passo(const Parte& p, bool debug) {
  auto& I = INCOGNITE;
  const int rhs = I.NINC + 1;
  int asta = 0;
  float gx = 0.0f, gy = 0.0f, fx = 0.0f, fy = 0.0f, coppia = 0.0f;
  float prec = 0.0f;  // the angle of the last ALFA call of the assembly
  double* jac = KINSYS.JAC.data();
  for (const Costante& c : p.costanti) jac[c.off] = c.x;
  for (const Riga& r : p.righe) {
    if (r.etichettata) I.TYPEEQ(r.neq) = r.etichetta;
    if (debug && !r.traccia.empty()) fio::write_line(U_DUMP, r.traccia);
    if (r.asta != asta) {
      // A link's centre of mass and its inertia, found once for its rows.
      asta = r.asta;
      gx = gy = 0.0f;
      GETBARABSXY(asta, gx, gy, true);
      CIN_INERZIE(asta, ASTE[std::size_t(asta)], gx, gy, fx, fy, coppia);
    }
    geometria(r, prec);
    for (std::size_t i = r.b0; i < r.b1; ++i) {
      const Braccio& b = p.bracci[i];
      jac[b.off] = braccio(gx, gy, b.n, b.j);
    }
    if (r.s0 == r.s1) continue;
    // The right-hand side summed in a register and stored once.
    double& destra = KINSYS.JAC(r.neq, rhs);
    double b = destra;
    for (std::size_t i = r.s0; i < r.s1; ++i) {
      const Somma& s = p.somme[i];
      switch (s.t) {
        case Termine::INERZIA:
          b += 0.0 - double(s.j == 1 ? fx : fy);
          break;
        case Termine::FORZA:
          if (DATIFORZE.VETF(s.n, s.j) != 0) b += -double(DATIFORZE.VETF(s.n, s.j));
          break;
        case Termine::MOMENTO: {
          const float vx = DATIFORZE.VETF(s.n, 1), vy = DATIFORZE.VETF(s.n, 2);
          if (vx != 0 || vy != 0)
            b += -double(braccio(gx, gy, s.v, 1)) * vx - double(braccio(gx, gy, s.v, 2)) * vy;
          break;
        }
        case Termine::COPPIA_INERZIA:
          b += -double(coppia);
          break;
        case Termine::COPPIA:
          b += -double(DATIFORZE.VETC(asta));
          break;
        case Termine::FORZA_NODO:
          b += DATIFORZE.VETF(s.n, s.j);
          break;
      }
    }
    destra = b;
  }
  I.NEQ = p.neq;
}

// N doubles from P set to 0, sixteen at a time, then two at a time and the last two once
// more. The compiler would turn a plain loop of these short columns into a call of
// memset, whose start-up costs more than the stores: the empty asm hides the count's
// progression from it.
void azzera(double* p, int n) {
#if defined(__SSE2__)
  if (n >= 2) {
    const __m128d zero = _mm_setzero_pd();
    int i = 0;
    for (; i + 16 <= n; i += 16) {
      for (int k = 0; k < 16; k += 2) _mm_storeu_pd(p + i + k, zero);
      __asm__("" : "+r"(i));
    }
    for (; i + 2 <= n; i += 2) {
      _mm_storeu_pd(p + i, zero);
      __asm__("" : "+r"(i));
    }
    if (i < n) _mm_storeu_pd(p + n - 2, zero);
    return;
  }
#endif
  for (int i = 0; i < n; ++i) p[i] = 0.0;
}

}  // namespace

void CIN_SISTEMA(bool& DEBUG) {
  auto& I = INCOGNITE;
  // 1. The system cleared.
  const int ninc = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  for (int c = 1; c <= ninc + 1 && ninc >= 1; ++c) azzera(&KINSYS.JAC(1, c), ninc);
  I.NEQ = 0;
  // 2. The three rows of every link.
  if (!valida(P1)) {
    inizia(P1);
    righe_aste();
    scritture(P1);
  }
  passo(P1, DEBUG);
}

void CIN2_SISTEMA(bool& DEBUG) {
  if (!valida(P2)) {
    inizia(P2);
    altre_righe();
    scritture(P2);
  }
  passo(P2, DEBUG);
}
