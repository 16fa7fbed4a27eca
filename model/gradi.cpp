#include "model/gradi.h"

#include <cstdio>
#include <string>

#include "app/messages.h"
#include "app/scratch.h"
#include "gears/gears.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"

namespace {
// Integer in three columns, asterisks when it does not fit.
std::string i3(int v) {
  if (v > 999 || v < -99) return "***";
  char b[8];
  std::snprintf(b, sizeof b, "%3d", v);
  return b;
}

void show(const std::string& text) {
  MENU_STRING = text + std::string(1, '\0');
  ERRORE(MENU_STRING);
}
}  // namespace

void GRADI(bool& OK) {
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l);
  FArray<int, Dim<1, 300>> MOLTEP;

  // 1. End markers for the look-ahead of the last node (no room after node 300).
  if (nn + 1 <= MAXNODI) {
    DATAB.IPEN(nn + 1, l) = 0;
    DATAB.KOD(nn + 1, l) = 0;
  }
  auto ipen_next = [&](int i) { return i + 1 <= MAXNODI ? DATAB.IPEN(i + 1, l) : 0; };

  // 2. Link ends at each joint (counted on the chain head) and members.
  int members = 0;
  for (int i = 1; i <= nn; ++i) {
    MOLTEP(i) = 0;
    int k = DATAB.KOD(i, l);
    if (k == 8 || k == 9) continue;
    int h = MINORE(i);
    if (DATAB.IPEN(i, l) == 1) {
      ++MOLTEP(h);
      ++members;
    }
    if (ipen_next(i) == 1) ++MOLTEP(h);
    if (DATAB.ELEM(i, l) > 0) ++MOLTEP(h);
  }

  // 3. Constraints by node kind.
  int c = 0;
  for (int i = 1; i <= nn; ++i) {
    int m = MOLTEP(i);
    switch (DATAB.KOD(i, l)) {
      case 1: c += 2 * m; break;
      case 2: c += 1; break;
      case 3: c += 2; break;
      case 4:
        if (m == 1) {
          show(" MANCA IL COLLEGAMENTO AL NODO : " + i3(i));
          OK = false;
          return;
        }
        if (m >= 2) c += 2 * (m - 1);
        break;
      case 5: if (MINORE(i) == i) c += 2 * m - 1; break;
      case 6: if (MINORE(i) == i) c += 3 * m - 1; break;
      default: break;
    }
  }

  // 4. Freedoms.
  const int ninp = LEGINP.NINP(l);
  c += NINGR(l);
  const int f = 3 * members - c - ninp;

  // 5. Verdict.
  std::string first;
  if (f == 0 && ninp > 0) {
    OK = true;
    return;
  }
  if (f == 0) first = " MANCA L'ELEMENTO MOTORE ";
  else if (f > 0) first = " VINCOLI INSUFFICIENTI   ";
  else first = " VINCOLI SOVRABBONDANTI  ";

  // 6. The counts, each on its own line.
  const std::string pad(9, ' ');
  show(first + "\n" + " IL SISTEMA ARTICOLATO SI COMPONE DI: " + "\n" + pad + i3(nn) + " NODI      " + "\n" +
       pad + i3(members) + " MEMBRI    " + "\n" + pad + i3(c) + " VINCOLI   " + "\n" + pad + i3(ninp) +
       " MOVENTI   " + "\n" + pad + i3(-f) + " differenza n.vincoli");
  OK = false;
}
