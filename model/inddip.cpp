#include "model/inddip.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/messages.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"

namespace {
int kod(int n) { return n >= 1 && n <= MAXNODI ? DATAB.KOD(n, DATAB.LIVELLO) : 0; }
bool in_model(int v) { return v >= 1 && v <= DATAC.NUMVET; }
// Codes whose angle is not an unknown: constant (1, 3, 9) or driven (6).
bool blocked(int v) {
  int c = DATAC.KODE(v);
  return c == 1 || c == 3 || c == 6 || c == 9;
}
std::string n(int v) {
  char b[16];
  std::snprintf(b, sizeof b, " %d", v);
  return b;
}
}  // namespace

void ACCORCIA_INDDIP(int v) {
  int w = DATAC.INDDIP(v);
  if (w > 0 && in_model(w) && DATAC.KODE(v) != 7 && DATAC.INDDIP(w) != 0 && DATAC.KODE(w) != 7)
    DATAC.INDDIP(v) = DATAC.INDDIP(w);
}

void AGGIORNAINDDIP() {
  const int l = DATAB.LIVELLO;
  for (int nd = 1; nd <= DATAB.NNODI(l); ++nd) {
    if (DATAB.KOD(nd, l) != 6) continue;
    const int m = MINORE(nd);
    const int ref = DATAB.PUMEC(nd, l);
    // 1. The sliding vector, or 2. the vector of a linear driver on the slider.
    int s = NVETT(m, MINORE(ref));
    for (int d = 1; d <= LEGINP.NINP(l) && d <= 40; ++d)
      if (LEGINP.NODINP1(d, l) == m && kod(ref) != 11) s = NVETT(m, MINORE(LEGINP.NODINP2(d, l)));
    // 3. The link the slider is joined to.
    int lk;
    if (DATAB.IPEN(nd, l) == 1) lk = NVETT(m, MINORE(nd - 1));
    else if (DATAB.ELEM(nd, l) == 0) lk = nd < MAXNODI ? NVETT(m, MINORE(nd + 1)) : 0;
    else lk = NVETT(m, MINORE(DATAB.ELEM(nd, l)));
    // 4. Merge the two classes.
    if (s == 0 || lk == 0) continue;
    int rs = DATAC.INDDIP(s) != 0 ? DATAC.INDDIP(s) : s;
    int rl = DATAC.INDDIP(lk) != 0 ? DATAC.INDDIP(lk) : lk;
    if (rs == rl) continue;
    int a = std::abs(rs), b = std::abs(rl);
    if (in_model(a) && in_model(b)) MERGEINDDIP(a, b);
  }
}

void MERGEINDDIP(int& a, int& b) {
  // 1. After this step a is blocked whenever either is.
  if (blocked(b) && !blocked(a)) {
    std::swap(a, b);
  } else if (blocked(a) && blocked(b)) {
    ERRORE("MERGEINDDIP: VETT1=" + n(a) + "  VET2=" + n(b) + ", ENTRAMBI BLOCCATI");
    std::swap(a, b);
  }
  const int ka = DATAC.KODE(a);
  if (ka == 1 || ka == 3 || ka == 9) {
    // 2. Constant angle: class b becomes constant.
    DATAC.KODE(b) = 1;
    DATAC.INDDIP(b) = 0;
    for (int k = 1; k <= DATAC.NUMVET; ++k) {
      if (DATAC.INDDIP(k) != b) continue;
      DATAC.INDDIP(k) = 0;
      int& c = DATAC.KODE(k);
      if (c == 4) c = 1;
      else if (c == 5) c = 3;
      else if (c == 8) c = 9;
      else ERRORE("MERGEINDDIP: VETTORE " + n(k) + " KODE=" + n(c) + " CASO NON CONSIDERATO");
    }
    return;
  }
  // 3. Class b follows a (the guide tangent when a runs on a guide).
  if (DATAC.KODE(b) != 2) ERRORE("MERGEINDDIP: VETT2=" + n(b) + "  KODE=" + n(DATAC.KODE(b)));
  DATAC.KODE(b) = 4;
  DATAC.INDDIP(b) = (ka == 10 || ka == 11) ? -a : a;
  for (int k = 1; k <= DATAC.NUMVET; ++k)
    if (DATAC.INDDIP(k) == b) DATAC.INDDIP(k) = DATAC.INDDIP(b);
}

void RERADICA_INDDIP() {
  for (int i = 1; i <= DATAC.NUMVET; ++i) {
    int k = DATAC.INDDIP(i);
    if (DATAC.KODE(i) != 6 || k <= 0 || !in_model(k)) continue;
    DATAC.INDDIP(k) = i;
    for (int j = 1; j <= DATAC.NUMVET; ++j)
      if (DATAC.INDDIP(j) == k) DATAC.INDDIP(j) = i;
  }
}
