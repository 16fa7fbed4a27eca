#include "forces/calfor.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "forces/datiforze.h"
#include "forces/evaluators.h"
#include "forces/forcop.h"
#include "forces/masse.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

int nodi(int L) { return DATAB.NNODI(L) > 300 ? 300 : DATAB.NNODI(L); }
int aste(int L) { return MASSE.NELEM(L) > 75 ? 75 : MASSE.NELEM(L); }

bool nodo(int n, int L) { return n >= 1 && n <= nodi(L); }
bool asta(int k, int L) { return k >= 1 && k <= aste(L); }
bool asta_o_telaio(int k, int L) { return k == 0 || asta(k, L); }
bool tabella(int t) { return t >= 1 && t <= MAX_TAB; }

// Whether the node, link and table numbers of entry I name what the level has: a
// mechanism file can break what the editors keep.
bool riferimenti_validi(int I, int L) {
  const int k = DATIFORZE.MFORZE(I, 1, L), a = DATIFORZE.MFORZE(I, 2, L), b = DATIFORZE.MFORZE(I, 3, L);
  switch (GETFORCOP(k)) {
    case 1:
      if (!nodo(a, L)) return false;
      break;
    case 2:
      if (!nodo(a, L) || !nodo(b, L)) return false;
      break;
    case 3:
      if (!asta(a, L)) return false;
      break;
    case 4:
      if (!asta(a, L) || !asta_o_telaio(b, L)) return false;
      break;
    default:
      return false;
  }
  const int n = NUMERO_TABELLE(k);
  if (n >= 1 && !tabella(DATIFORZE.MFORZE(I, 4, L))) return false;
  if (n >= 2 && !tabella(DATIFORZE.MFORZE(I, 5, L))) return false;
  return true;
}

void valuta(int I, int L) {
  float& f3 = DATIFORZE.MFORZE1(I, 3, L);
  float& f4 = DATIFORZE.MFORZE1(I, 4, L);
  switch (DATIFORZE.MFORZE(I, 1, L)) {
    case 2: FELAST(I, f3, f4); break;
    case 3: FVISC(I, f3, f4); break;
    case 5: CELAST(I, f3); break;
    case 6: CVISC(I, f3); break;
    case 7: ASIN(I); break;
    case 8: FELAST_NL(I, f3, f4); break;
    case 9: FVISC_NL(I, f3, f4); break;
    case 10: CELAST_NL(I, f3); break;
    case 11: CVISC_NL(I, f3); break;
    case 12: FINERZ_NL(I, f3, f4); break;
    case 13: CINERZ_NL(I, f3); break;
    case 14: FORZA_DIP_TEMPO(I, TEMPO, f3, f4); break;
    case 15: COPPIA_DIP_TEMPO(I, TEMPO, f3); break;
    case 16: MASSA_CONCENTR(I, f3, f4); break;
    case 17: case 18: case 19: FORZA_TABELLE_DOPPIE(I, TEMPO, f3, f4); break;
    case 20: case 21: case 22: MASSA_VARIABILE(I, TEMPO, f3, f4); break;
    case 23: case 24: case 25: COPPIA_TAB_DOPPIE(I, TEMPO, f3); break;
    case 26: case 27: case 28: MOM_INERZ_DIP(I, TEMPO, f3); break;
    default: break;  // 1 and 4 hold the values entered
  }
}

// (FX, FY) on node N and every node after it in its chain of coincident nodes; a
// chain is never longer than the level, which also stops a corrupt cycle.
void sulla_catena(int n, float fx, float fy, int L) {
  for (int passo = 0; passo < nodi(L) && nodo(n, L); ++passo) {
    DATIFORZE.VETF(n, 1) += fx;
    DATIFORZE.VETF(n, 2) += fy;
    n = DATAB.PUUG(n, L);
  }
}

// The trace of one call, laid out in a fixed buffer that holds the longest one and
// written in one piece.
constexpr int RIGA_MFORZE = 3 * 12 + 1, RIGA_MFORZE1 = 6 * 15 + 1, RIGA_VETF = 2 * 15 + 1, RIGA_VETC = 15 + 1;
constexpr std::size_t TRACCIA_MAX =
    256 + MAX_FORZE * (RIGA_MFORZE + RIGA_MFORZE1) + 300 * RIGA_VETF + 75 * RIGA_VETC;

struct Traccia {
  char b[TRACCIA_MAX + 64];  // put_cg asks for 48 characters of room
  std::size_t n = 0;
  // The fields of "%15.7G" and "%12d".
  void reale(float x) {
    if (x == 0 && !std::signbit(x)) {  // most of the trace's fields
      std::memcpy(b + n, "              0", 15);
      n += 15;
      return;
    }
    n += std::size_t(fio::put_cg(b + n, double(x), 15, 7));
  }
  // The time's field, the same for every evaluation of a step: laid out again only
  // for a new time.
  void tempo(float t) {
    static float ultimo = 0.0f;
    static char campo[48];
    static std::size_t lungo = 0;
    if (lungo == 0 || std::memcmp(&t, &ultimo, sizeof t) != 0) {
      lungo = std::size_t(fio::put_cg(campo, double(t), 15, 7));
      ultimo = t;
    }
    std::memcpy(b + n, campo, lungo);
    n += lungo;
  }
  void intero(int v) { n += std::size_t(fio::put_ci(b + n, v, 12)); }
  void testo(std::string_view t) {
    std::memcpy(b + n, t.data(), t.size());
    n += t.size();
  }
  void riga() { b[n++] = '\n'; }
  void riga(std::string_view t) {
    testo(t);
    riga();
  }
  void vuote(int k) {
    std::memset(b + n, '\n', std::size_t(k));
    n += std::size_t(k);
  }
};
Traccia TRACCIA;

}  // namespace

bool FORZA_ATTIVA(int I) { return DATIFORZE.MFORZE(I, 6, DATAB.LIVELLO) == 1; }

void CALFOR(int UNIT) {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const int tot = DATIFORZE.TOTFORZE(L) < 0 ? 0 : (DATIFORZE.TOTFORZE(L) > MAX_FORZE ? MAX_FORZE : DATIFORZE.TOTFORZE(L));
  // 1. Clear the loads.
  for (int k = 1; k <= aste(L); ++k) DATIFORZE.VETC(k) = 0.0f;
  for (int n = 1; n <= nodi(L); ++n) DATIFORZE.VETF(n, 1) = DATIFORZE.VETF(n, 2) = 0.0f;
  // 2. Trace head.
  Traccia& T = TRACCIA;
  T.n = 0;
  T.vuote(1);
  T.testo("TEMPO");
  T.tempo(TEMPO);
  T.riga();
  T.vuote(1);
  // 3. Evaluation of the active entries.
  for (int i = 1; i <= tot; ++i)
    if (FORZA_ATTIVA(i) && riferimenti_validi(i, L)) valuta(i, L);
  // 4. Accumulation by the group of the kind.
  for (int i = 1; i <= tot; ++i) {
    if (!FORZA_ATTIVA(i) || !riferimenti_validi(i, L)) continue;
    const int k = DATIFORZE.MFORZE(i, 1, L), a = DATIFORZE.MFORZE(i, 2, L), b = DATIFORZE.MFORZE(i, 3, L);
    const float fx = DATIFORZE.MFORZE1(i, 3, L), fy = DATIFORZE.MFORZE1(i, 4, L);
    const float c = k == 7 ? DATIFORZE.MFORZE1(i, 4, L) : DATIFORZE.MFORZE1(i, 3, L);
    switch (k) {
      case 1: case 12: case 14: case 16: case 20: case 21: case 22:
        sulla_catena(a, fx, fy, L);
        break;
      case 2: case 3: case 8: case 9: case 17: case 18: case 19:
        sulla_catena(a, fx, fy, L);
        sulla_catena(b, -fx, -fy, L);
        break;
      case 4: case 7: case 13: case 15: case 26: case 27: case 28:
        DATIFORZE.VETC(a) += c;
        break;
      case 5: case 6: case 10: case 11: case 23: case 24: case 25:
        DATIFORZE.VETC(a) += c;
        if (b != 0) DATIFORZE.VETC(b) -= c;
        break;
      default:
        break;
    }
  }
  // 5. Trace body.
  T.vuote(1);
  T.riga(" MFORZE");
  T.vuote(1);
  for (int i = 1; i <= tot; ++i) {
    for (int k = 1; k <= 3; ++k) T.intero(DATIFORZE.MFORZE(i, k, L));
    T.riga();
  }
  T.vuote(2);
  T.riga(" MFORZE1");
  T.vuote(1);
  for (int i = 1; i <= tot; ++i) {
    for (int k = 1; k <= 6; ++k) T.reale(DATIFORZE.MFORZE1(i, k, L));
    T.riga();
  }
  T.vuote(2);
  T.riga(" VETF");
  T.vuote(1);
  for (int n = 1; n <= nodi(L); ++n) {
    T.reale(DATIFORZE.VETF(n, 1));
    T.reale(DATIFORZE.VETF(n, 2));
    T.riga();
  }
  T.vuote(2);
  T.riga(" VETc");
  T.vuote(1);
  for (int k = 1; k <= aste(L); ++k) {
    T.reale(DATIFORZE.VETC(k));
    T.riga();
  }
  T.vuote(3);
  fio::write_lines(UNIT, std::string_view(T.b, T.n));
}
