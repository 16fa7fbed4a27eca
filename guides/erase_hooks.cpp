/*
 * Unlinks and frees records of the singly linked guide lists, one at a time or all four levels at
 * once.
 */
#include "guides/erase_hooks.h"

#include "guides/guide.h"
#include "model/datab.h"

void SUB_ERASE_GUIDA(int LIST, bool) {
  const int L = DATAB.LIVELLO;
  REC_GUIDA* g = GUIDA_CORR;
  if (LIST != 0 || L < 1 || L > 4 || g == nullptr) return;
  // p holds the address of a link, not of a record, so taking out the head needs no special case.
  REC_GUIDA** p = &VETTINI_GUIDA(L);
  while (*p != nullptr && *p != g) p = &(*p)->SUCC;
  if (*p == nullptr) return;
  *p = g->SUCC;
  delete g;
  GUIDA_CORR = nullptr;
  if (NUM_GUIDA(L) > 0) --NUM_GUIDA(L);
  int n = 0;
  for (REC_GUIDA* r = VETTINI_GUIDA(L); r != nullptr; r = r->SUCC) {
    r->NUMERO = ++n;
    GUIDA_CORR = r;
  }
}

void RILASCIA_GUIDE() {
  for (int L = 1; L <= 4; ++L) {
    while (REC_GUIDA* g = VETTINI_GUIDA(L)) {
      VETTINI_GUIDA(L) = g->SUCC;
      delete g;
    }
  }
  GUIDA_CORR = nullptr;
}
