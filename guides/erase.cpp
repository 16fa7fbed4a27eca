#include "guides/erase.h"

#include <cmath>

#include "guides/builder.h"
#include "model/datab.h"
#include "model/datac.h"
#include "kinematics/kinstate.h"

void SUB_ERASE_GUIDA(int SELETTORE, bool) {
  REC_GUIDA* G = GUIDA_CORR;
  if (G == nullptr) return;
  const int L = DATAB.LIVELLO;
  const bool livello = L >= 1 && L <= 4;
  // 1.-3. Every segment, the ring cut first.
  LISTA_VUOTA = false;
  if (G->CHIUSA == 1 && G->TRATTO_ORIG) {
    TRATTO_CORR = G->TRATTO_ORIG;
    APRI_GUIDA(true);
  }
  while (G->TRATTO_ORIG) {
    TRATTO_CORR = G->TRATTO_ORIG;
    bool ultimo = true;
    ELIMINA_TRATTO(ultimo, true);
  }
  // 4.-5. Unlink the record.
  GUIDA_TMP = G;
  const bool zero = SELETTORE == 0 && livello;
  if (G->PREC && G->SUCC) {
    G->PREC->SUCC = G->SUCC;
    G->SUCC->PREC = G->PREC;
    GUIDA_CORR = G->SUCC;
  } else if (G->PREC) {
    GUIDA_CORR = G->PREC;
    G->PREC->SUCC = nullptr;
    if (zero) {
      VETTFIN_GUIDA(L) = G->PREC;
      if (NUM_GUIDA(L) >= 1 && NUM_GUIDA(L) <= MAX_GUIDE) NUM_CURVE(NUM_GUIDA(L), L) = 0;
    }
    GUIDA_ULTIMA = G->PREC;
  } else if (G->SUCC) {
    GUIDA_CORR = G->SUCC;
    G->SUCC->PREC = nullptr;
    if (zero) VETTINI_GUIDA(L) = G->SUCC;
  } else {
    LISTA_VUOTA = true;
  }
  // 6.-7. Renumber the level's guides, each segment count moving with its guide.
  if (zero && !LISTA_VUOTA) {
    int n = 0;
    for (REC_GUIDA* H = VETTINI_GUIDA(L); H != nullptr; H = H->SUCC) {
      ++n;
      if (H->NUMERO >= 1 && H->NUMERO <= MAX_GUIDE && n <= MAX_GUIDE) NUM_CURVE(n, L) = NUM_CURVE(H->NUMERO, L);
      H->NUMERO = n;
      GUIDA_CORR = H;
    }
  }
  if (zero && NUM_GUIDA(L) >= 1 && NUM_GUIDA(L) <= MAX_GUIDE) NUM_CURVE(NUM_GUIDA(L), L) = 0;
  // 8. New heads.
  if (SELETTORE == 1 && livello) VETTINI_GUIDA(L) = GUIDA_CORR;
  if (SELETTORE == 2) GUIDE_UNDO = GUIDA_CORR;
  if (SELETTORE == 3) GUIDE_SCAMBIO = GUIDA_CORR;
  // 10.-11. Release the record.
  delete GUIDA_TMP;
  GUIDA_TMP = nullptr;
  if (zero && NUM_GUIDA(L) > 0) --NUM_GUIDA(L);
  // 12. An emptied list; GUIDA_CORR no longer names the freed record.
  if (LISTA_VUOTA) {
    GUIDA_CORR = nullptr;
    GUIDA_ULTIMA = nullptr;
    if (zero) {
      NUM_GUIDA(L) = 0;
      for (int g = 1; g <= MAX_GUIDE; ++g) NUM_CURVE(g, L) = 0;
    }
    if ((SELETTORE == 0 || SELETTORE == 1) && livello) VETTINI_GUIDA(L) = VETTFIN_GUIDA(L) = nullptr;
    if (SELETTORE == 2) GUIDE_UNDO = nullptr;
    if (SELETTORE == 3) GUIDE_SCAMBIO = nullptr;
  }
}

void ELIMINA_TRATTO(bool& ULTIMO, bool CONTA) {
  REC_GUIDA* G = GUIDA_CORR;
  REC_TRATTO* S = TRATTO_CORR;
  if (G == nullptr || S == nullptr) return;
  const bool intera = ULTIMO;
  REC_TRATTO* A = S->SUP;
  REC_TRATTO* B = S->INF;
  // 1. Unlink.
  if (A && B) {
    B->SUP = A;
    A->INF = B;
  } else if (A) {
    A->INF = nullptr;
    G->TRATTO_INF = A;
    G->S_MIN = A->S1;
  } else if (B) {
    B->SUP = nullptr;
    G->TRATTO_SUP = B;
    G->S_MAX = B->S2;
  } else {
    ULTIMO = true;
    G->TRATTO_ORIG = G->TRATTO_SUP = G->TRATTO_INF = nullptr;
  }
  // 2. Move the origin and choose the re-chaining.
  bool F = false;
  int D = 1;
  if (A || B) {
    if (S->INDICE == 1) {
      if (A) {
        G->TRATTO_ORIG = A;
        F = true;
        D = 1;
      } else {
        G->TRATTO_ORIG = B;
        F = true;
        D = -1;
      }
    } else if (S->INDICE == -1 && S == G->TRATTO_ORIG) {
      if (B) {
        G->TRATTO_ORIG = B;
        F = true;
      }
      D = -1;
    } else {
      D = S->INDICE > 1 ? 1 : -1;
      if (intera && CONTA) G->TRATTO_ORIG = A == nullptr ? B : A;
    }
  }
  // 3.-4. Release.
  delete S;
  TRATTO_CORR = nullptr;
  OBLIA_TRATTI_NODI();
  const int L = DATAB.LIVELLO;
  if (!CONTA && L >= 1 && L <= 4 && G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE) --NUM_CURVE(G->NUMERO, L);
  // 5. Re-chain what is left.
  if (!ULTIMO) AGGIORNA_PARAMETRI_GUIDA(F, D);
}

void APRI_GUIDA(bool QUIET) {
  REC_GUIDA* G = GUIDA_CORR;
  REC_TRATTO* S = TRATTO_CORR;
  if (G == nullptr || S == nullptr) return;
  const int L = DATAB.LIVELLO;
  const float Lc = G->S_MAX - G->S_MIN;
  G->CHIUSA = 0;
  auto sposta_negativi = [&](float d) {
    if (QUIET) return;
    for (int v = 1; v <= DATAC.NUMVET && v <= 204; ++v)
      if (KINVET.SVETT(v) < 0.0f) KINVET.SVETT(v) += d;
  };
  if (S->SUP == S || S->SUP == nullptr || S->INF == nullptr) {
    // A ring of one segment (or a chain already open at S): nothing is left around it.
    if (S->SUP && S->SUP != S) S->SUP->INF = nullptr;
    if (S->INF && S->INF != S) S->INF->SUP = nullptr;
    REC_TRATTO* resto = S->SUP != S ? (S->SUP ? S->SUP : S->INF) : nullptr;
    G->TRATTO_ORIG = resto;
    if (S->SUP == nullptr) G->TRATTO_SUP = S->INF != S ? S->INF : nullptr;
    if (S->INF == nullptr) G->TRATTO_INF = S->SUP != S ? S->SUP : nullptr;
    if (resto == nullptr) G->TRATTO_SUP = G->TRATTO_INF = nullptr;
    delete S;
    TRATTO_CORR = nullptr;
    OBLIA_TRATTI_NODI();
    if (!QUIET && L >= 1 && L <= 4 && G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE) --NUM_CURVE(G->NUMERO, L);
    return;
  }
  // 2. Cut the ring at S; the new ends.
  int verso = 0;  // renumbering walk: -1 down, +1 up
  bool cucitura = S == G->TRATTO_INF;  // a cut at the seam keeps the indices valid
  if (S == G->TRATTO_SUP && S->INDICE == -1) {
    REC_TRATTO* N = S->SUP;
    N->INDICE = 1;
    N->VERSO = -N->VERSO;
    G->TRATTO_ORIG = G->TRATTO_INF = N;
    G->TRATTO_SUP = S->INF;
    G->S_MIN = N->S1;
    sposta_negativi(Lc);
    verso = 1;
  } else if (S->INDICE > 0) {
    cucitura = cucitura || S == G->TRATTO_SUP;
    G->TRATTO_SUP = S->INF;
    G->TRATTO_INF = S->SUP;
    G->S_MAX = S->INF->S2;
    if (S->INDICE == 1) {
      G->TRATTO_ORIG = S->INF;
      sposta_negativi(-Lc);
    }
    verso = -1;
  } else {
    cucitura = cucitura || S == G->TRATTO_SUP;
    G->TRATTO_INF = S->SUP;
    G->TRATTO_SUP = S->INF;
    G->S_MIN = S->SUP->S1;
    if (S->INDICE == -1) sposta_negativi(Lc);
    verso = 1;
  }
  // 3. Release S.
  S->SUP->INF = nullptr;
  S->INF->SUP = nullptr;
  delete S;
  TRATTO_CORR = nullptr;
  OBLIA_TRATTI_NODI();
  if (!QUIET && L >= 1 && L <= 4 && G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE) --NUM_CURVE(G->NUMERO, L);
  if (QUIET || cucitura) return;
  // 4. Renumber the segments that changed side; the shape stays.
  REC_TRATTO* O = G->TRATTO_ORIG;
  if (verso == -1) {
    REC_TRATTO* prev = O;
    REC_TRATTO* C = O->INF;
    while (C) {
      if (C->INDICE > 0) {
        const float len = C->S2 - C->S1;
        C->INDICE = prev->INDICE == 1 ? -1 : prev->INDICE - 1;
        C->VERSO = -C->VERSO;
        C->S2 = C->SUP ? C->SUP->S1 : C->S2;
        C->S1 = C->S2 - len;
      }
      if (C->INF == nullptr) {
        G->S_MIN = C->S1;
        G->TRATTO_INF = C;
      }
      prev = C;
      C = C->INF;
    }
  } else {
    REC_TRATTO* prev = O;
    for (REC_TRATTO* C = O->SUP; C; C = C->SUP) {
      if (C->INDICE < 0) {
        const float len = std::abs(C->S2 - C->S1);
        C->INDICE = prev->INDICE + 1 == 0 ? 1 : prev->INDICE + 1;
        C->VERSO = -C->VERSO;
        C->S1 = C->INF ? C->INF->S2 : C->S1;
        C->S2 = C->S1 + len;
      }
      G->TRATTO_SUP = C;
      if (C->SUP == nullptr) G->S_MAX = C->S2;
      prev = C;
    }
  }
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
}
