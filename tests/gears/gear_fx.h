#pragma once
// Gears written through the list operations, a dump of a level's lists that also
// checks their links, and the reset of every table the gear code touches.
#include <initializer_list>
#include <sstream>
#include <string>

#include "app/state.h"
#include "erase/remove.h"
#include "gears/estremi_ingr.h"
#include "gears/gears.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/script/script_ui.h"

namespace gfx8 {

inline void clear_all() {
  RESET_DATAB();
  RESET_DATAC();
  RESET_STATE();
  RESET_GEARS();
  RESET_GUIDE();
  RESET_KIN();
  reset_leginp();
  PUUG2.fill(0);
  NODONEW.fill(0);
  platform::script_ui().reset();
}

struct El {
  char tipo;
  int nodo1, nodo2;
  double k, val = 0.0;
};

// A gear of kind TIPO on the current level with the elements given, as the entry
// command creates it.
inline void gear(int tipo, std::initializer_list<El> els, int scelta = 0) {
  FArray<char, Dim<1, 30>> lettere;
  lettere.fill(' ');
  int r = 0;
  for (const El& e : els) lettere(++r) = e.tipo;
  DATIINGR.SCELTA_INGR = scelta;
  r = 0;
  for (const El& e : els) {
    ++r;
    IN_INGRANAGGI(e.nodo1, e.nodo2, e.k, e.val, r, lettere, tipo);
  }
  DATIINGR.SCELTA_INGR = 0;
}

// "n:kind[letter node1/node2 K;...]" for each gear of level L, or the first broken
// link found.
inline std::string dump(int L) {
  std::ostringstream o;
  const REC_INGR* prev = nullptr;
  int n = 0;
  for (const REC_INGR* G = VETT_INGR(L); G != nullptr; G = G->SUCC) {
    ++n;
    if (G->PREC != prev) return "broken PREC at gear " + std::to_string(n);
    if (G->NUMERO != n) return "numbering at gear " + std::to_string(n);
    o << G->NUMERO << ":" << G->TIPO << "[";
    const REC_RDP* pp = nullptr;
    int k = 0;
    for (const REC_RDP* P = G->PRIMO_RDP; P != nullptr; P = P->SUCC) {
      ++k;
      if (P->PREC != pp || P->NUMRDP != k) return "broken element chain at gear " + std::to_string(n);
      if (k > 1) o << ";";
      o << P->TIPO << P->NODO1 << "/" << P->NODO2 << " " << P->K;
      pp = P;
    }
    if (G->ULTIMO_RDP != pp) return "wrong last element at gear " + std::to_string(n);
    o << "]";
    prev = G;
  }
  if (VETT_LAST(L) != prev) return "wrong tail";
  if (NINGR(L) != n) return "count " + std::to_string(NINGR(L)) + " for " + std::to_string(n);
  return o.str();
}

}  // namespace gfx8
