/*
 * Builds the gear part of the kinetostatic system by walking the gear list, first to number
 * unknowns and label equations, later to refresh the coefficients for new positions. CIN_INGR does
 * the first walk and starts from the count NINC_MSIS left by CIN_MSIS; CIN_INGR_RIGHE repeats it
 * with percorri(false). Both walks find column N and row R by counting, so the gear list must stay
 * the same between them. Results stand in the shared INCOGNITE, from which STAMPA_CINETOINGR
 * prints.
 */
#include "kinetostatics/ingr.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "forces/centres.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/incognite.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

void etichetta(int r, const char* tag, int c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " %15s%3d;", tag, c);
  INCOGNITE.TYPEEQINGR(r) = buf;
}

// The element whose two ends are the chains of nodes A and B (either order), 0 for none.
int elemento_di(int a, int b) {
  const int ma = MINORE(a), mb = MINORE(b);
  for (int e = 1; e <= MASSE.NELEM(DATAB.LIVELLO); ++e) {
    const int p = MINORE(MASSE.NP(e)), q = MINORE(MASSE.NP2(e));
    if ((p == ma && q == mb) || (p == mb && q == ma)) return e;
  }
  return 0;
}

// Indices beyond the table are dropped silently, because percorri goes on counting N past
// CIN_MAXINC and reports the excess at its end.
void coeff(int r, int u, double v) {
  if (r >= 1 && r <= CIN_MAXEQINGR && u >= 1 && u <= CIN_MAXINC) INCOGNITE.MATEQINGR(r, u) = v;
}

// The element of every wheel in the order of the gear list, found by the first pass
// of the steps after each set-up (CIN_IMPOSTAZIONE) and taken by the others.
std::vector<int> RUOTE;
// The value of CIN_IMPOSTAZIONE for which RUOTE holds; a new set-up changes the counter and so
// makes the list stale.
unsigned RUOTE_IMPOSTAZIONE = ~0u;

// One pass over the gear list. NUMERA: the unknowns are numbered and the labels written
// (set-up); otherwise only the coefficients are written again.
void percorri(bool numera) {
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const bool noto = !numera && RUOTE_IMPOSTAZIONE == CIN_IMPOSTAZIONE;
  if (!numera && !noto) RUOTE.clear();
  std::size_t ruota = 0;
  int N = INCOGNITE.NINC_MSIS, R = 0;
  float theta = 0.0f;
  float s = 0.0f;
  for (REC_INGR* g = VETT_INGR(L); g; g = g->SUCC) {
    const int c = g->NUMERO;
    if (c < 1 || c > MAX_INGR) {
      if (numera) CIN_LIMITE("Numero di ingranaggio fuori tabella");
      continue;
    }
    double A1 = 0, B1 = 0, B2 = 0;
    int r = 0;
    // The next equation of the gear, labelled when numbering; false beyond the table.
    auto equazione = [&](const char* nome) {
      ++R;
      if (!numera) return true;
      if (R > CIN_MAXEQINGR) {
        CIN_LIMITE("Troppe equazioni di ingranaggio (massimo 30)");
        return false;
      }
      etichetta(R, nome, c);
      return true;
    };
    for (REC_RDP* el = g->PRIMO_RDP; el; el = el->SUCC) {
      const int P = el->NUMRDP, n = el->NODO1;
      const double K = el->K;
      if (el->TIPO == 'R') {
        // A wheel at node n sits on the link from n - 1 to n. A wheel without element is stored in
        // RUOTE too, as 0, which keeps the index ruota in step with the gear list.
        const int e = noto && ruota < RUOTE.size() ? RUOTE[ruota] : n >= 2 && n <= 300 ? elemento_di(n - 1, n) : 0;
        ++ruota;
        if (!numera && !noto) RUOTE.push_back(e);
        if (e == 0) {
          if (numera) CIN_LIMITE("Una ruota dentata non e' montata su un'asta");
          continue;
        }
        ++N;
        if (numera && N <= CIN_MAXINC) I.SIS_INGR_R(e, c) = N;
        if (P == 1) {
          A1 = K;
          B1 = -1;
          B2 = 0;
        } else {
          if (!equazione("TH PT. INGR:")) return;
          // Ties this moment to the first element's: with K 20 on a first wheel and 40 here, 20*M2
          // - 40*M1 = 0, so M2 is twice M1.
          coeff(R, N, A1);
          // Going back over the P elements and the r extra columns of racks gives the gear's first
          // column: a rack in 41 and 42 followed by a wheel in 43 has P = 2 and r = 1, so 43 - 2 -
          // 1 + 1 = 41.
          coeff(R, N - P - r + 1, B1 * K);
          // When a wheel comes first, B2 is 0 and the second column belongs to the next element;
          // writing the 0 would wipe the coefficient just set in that element's own row.
          if (B2 != 0) coeff(R, N - P - r + 2, B2 * K);
        }
      } else if (el->TIPO == 'C') {
        const int p = n >= 1 && n <= 300 ? DATAB.PUMEC(n, L) : 0;
        if (p < 1 || p >= DATAB.NNODI(L)) {
          if (numera) CIN_LIMITE("Una cremagliera non ha la sua guida");
          continue;
        }
        theta = ALFA(p + 1, p, theta);
        const int n2 = el->NODO2;
        if (n2 == MINORE(p) || n2 == MINORE(p + 1)) {
          const int mn = MINORE(n);
          for (int v = 1; v <= DATAC.NUMVET; ++v)
            if (DATAC.MATEST(2, v) == mn) {
              s = DATAC.MATEST(1, v) == n2 ? 1.0f : -1.0f;
              break;
            }
        } else if (numera && s == 0) {
          CIN_LIMITE("Il riferimento di una cremagliera non e' un estremo della sua guida");
        }
        ++r;
        if (numera && N + 2 <= CIN_MAXINC && n >= 1 && n <= 300) {
          I.SIS_INGR_C(n, c, 1) = N + 1;
          I.SIS_INGR_C(n, c, 2) = N + 2;
        }
        N += 2;
        const double ct = std::cos(double(theta)), st = std::sin(double(theta));
        if (!equazione("GEOM CREM:")) return;
        // The components satisfy sin*Fx - cos*Fy = 0; at theta 0 this leaves Fy = 0, a force
        // wholly along the slide.
        coeff(R, N - 1, st);
        coeff(R, N, -ct);
        if (P == 1) {
          B1 = -ct;
          B2 = -st;
          A1 = s * K;
        } else {
          if (!equazione("TH PT.CREM:")) return;
          coeff(R, N - 1, ct * A1 / 1000.0);
          coeff(R, N, st * A1 / 1000.0);
          coeff(R, N - P - r + 1, B1 * K * s);
          if (B2 != 0) coeff(R, N - P - r + 2, B2 * K * s);
        }
      }
    }
  }
  if (!numera) RUOTE_IMPOSTAZIONE = CIN_IMPOSTAZIONE;
  if (numera) {
    if (N > CIN_MAXINC) CIN_LIMITE("Troppe incognite (massimo 230)");
    I.NINC = N;
    I.NEQINGR = R > CIN_MAXEQINGR ? CIN_MAXEQINGR : R;
  }
}

}  // namespace

void CIN_INGR() {
  ++CIN_IMPOSTAZIONE;
  auto& I = INCOGNITE;
  I.SIS_INGR_R.fill(0);
  I.SIS_INGR_C.fill(0);
  I.MATEQINGR.fill(0.0);
  I.NEQINGR = 0;
  percorri(true);
}

void CIN_INGR_RIGHE() {
  auto& I = INCOGNITE;
  if (I.NEQINGR == 0) return;
  // Every gear coefficient stands in a gear column.
  const int hi = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  // Needed because percorri leaves out a B2 term that has become 0; the value of an earlier
  // position would otherwise remain.
  for (int u = I.NINC_MSIS + 1; u <= hi; ++u)
    for (int r = 1; r <= I.NEQINGR; ++r) I.MATEQINGR(r, u) = 0.0;
  percorri(false);
}

void STAMPA_CINETOINGR(int UNIT) {
  auto& I = INCOGNITE;
  auto titolo = [&](const char* t) {
    fio::write_line(UNIT, std::string(" ") + t);
    fio::write_line(UNIT, " ");
  };
  // NINC can exceed the table when the numbering overflowed, so only columns that exist are
  // printed.
  const int n = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  auto riga = [&](auto&& valore) {
    std::string s;
    for (int u = 1; u <= n; ++u) s += fio::fmt_f(valore(u), 12, 6);
    s += ' ';
    fio::write_line(UNIT, s);
    fio::write_line(UNIT, "");
  };
  titolo("****** MATRICE CINETOSTATICA INGRANAGGI ******");
  for (int r = 1; r <= I.NEQINGR; ++r) riga([&](int u) { return I.MATEQINGR(r, u); });
  titolo("****** MATRICE SISTEMA CINETOSTATICA ******");
  const int neq = I.NEQ < CIN_MAXINC ? I.NEQ : CIN_MAXINC;
  for (int i = 1; i <= neq; ++i) riga([&](int u) { return KINSYS.JAC(i, u); });
}
