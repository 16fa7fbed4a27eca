#include "kinetostatics/msis.h"

#include <cstdio>

#include "app/fileio.h"
#include "forces/masse.h"
#include "kinetostatics/incognite.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int U_TRACCIA = 666;
constexpr const char* TAG = "Deb in initdin";
bool traccia_aperta = false;

// One trace line: the code and one or two numbers in 3 columns.
void riga(const char* codice, int a, int b = -1) {
  if (!traccia_aperta) return;
  char buf[64];
  if (b < 0)
    std::snprintf(buf, sizeof buf, "%s%s", codice, fio::fmt_i(a, 3).c_str());
  else
    std::snprintf(buf, sizeof buf, "%s%s%s", codice, fio::fmt_i(a, 3).c_str(), fio::fmt_i(b, 3).c_str());
  fio::write_line(U_TRACCIA, buf);
}

int nodi() {
  const int n = DATAB.NNODI(DATAB.LIVELLO);
  return n > 300 ? 300 : n;
}

}  // namespace

void M1_SIS(int& NODE, int& C, int& E) {
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  for (int k = 0; k < 300 && NODE >= 1 && NODE <= 300 && DATAB.PUUG(NODE, L) != 0; ++k) NODE = DATAB.PUUG(NODE, L);
  if (NODE < 1 || NODE > 300 || E < 1 || E > CIN_MAXELEM) return;
  static const char* const CODICE[] = {"XN", "YN", "MN"};
  for (int j = 1; j <= 3; ++j) {
    if (I.MAT_IN(NODE, j) != 1) continue;
    ++C;
    riga(CODICE[j - 1], NODE, E);
    I.SIS_I(E, NODE, j) = C;
  }
}

bool CIN_MSIS() {
  ++CIN_IMPOSTAZIONE;
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const int nn = nodi();
  const int ne = MASSE.NELEM(L);
  // 1. Empty tables.
  I.SIS_I.fill(0);
  I.SIS_R.fill(0);
  I.SIS_TR.fill(0);
  I.SIS_L.fill(0);
  // 2. The trace, written from its start; the numbering does not depend on it, but a
  // trace that cannot be written stops the command.
  traccia_aperta = JOPEN_DA_CAPO(U_TRACCIA, "Var.tmp", "FORMATTED", TAG);
  if (!traccia_aperta) return false;
  {
    fio::ListLine l;
    l << "Numero di elementi-> " << ne;
    fio::write_line(U_TRACCIA, l.str());
    l.clear();
    l << "Vettore delle variabili";
    fio::write_line(U_TRACCIA, l.str());
  }
  int C = 0;
  // 3. Rotary driver torques, column by column of AZROT.
  for (int k = 1; k <= I.NCOL_AZROT - 1 && k <= 20; ++k)
    for (int e = 1; e <= ne; ++e)
      if (I.AZROT(e, k) == 1) {
        ++C;
        riga("Cm", e);
        I.SIS_R(e, k) = C;
      }
  // 4. Joint reactions, element by element.
  for (int e = 1; e <= ne; ++e) {
    int n = MASSE.NP(e);
    M1_SIS(n, C, e);
    n = MASSE.NP2(e);
    M1_SIS(n, C, e);
    for (int i = 1; i <= MASSE.NNSEC(e); ++i) {
      n = MASSE.NS(e, i);
      M1_SIS(n, C, e);
    }
  }
  // 5. Linear drivers: the driven node, and the reaction node when it is not a frame
  // reference point or a guide node.
  I.NLINAZ = 0;
  for (int n = 1; n <= nn; ++n) {
    if (I.AZLIN(n, 1) != 1) continue;
    if (I.NLINAZ >= CIN_MAXLIN) {
      CIN_LIMITE("Troppi moventi lineari (massimo 10)");
      break;
    }
    const int g = ++I.NLINAZ;
    // The two reaction components of the driver at node K.
    auto reazione = [&](int k) {
      ++C;
      riga("LNx", g, k);
      I.SIS_L(k, g, 1) = C;
      ++C;
      riga("LNy", g, k);
      I.SIS_L(k, g, 2) = C;
    };
    reazione(n);
    I.SIS_L(nn + 1, g, 1) = n;
    const int m = I.AZLIN(n, 2);
    if (m < 1 || m > nn) {
      CIN_LIMITE("Il nodo di reazione di un movente lineare non esiste");
      continue;
    }
    const int km = DATAB.KOD(m, L);
    if (km == 8 || km == 11) continue;
    reazione(m);
    I.SIS_L(nn + 1, g, 2) = m;
  }
  // 6. Frame reactions at the last node of every chain that stands on the frame.
  for (int n = 1; n <= nn; ++n) {
    if (DATAB.PUUG(n, L) != 0 || !ISTERRA(n)) continue;
    ++C;
    riga("Xt", n);
    I.SIS_TR(n, 1) = C;
    ++C;
    riga("Yt", n);
    I.SIS_TR(n, 2) = C;
    if (ISPATTINO(n)) {
      ++C;
      riga("Mt", n);
      I.SIS_TR(n, 3) = C;
    }
  }
  // 7.
  I.NINC = C;
  I.NINC_MSIS = C;
  if (traccia_aperta) JCLOSE(U_TRACCIA, TAG);
  traccia_aperta = false;
  return true;
}
