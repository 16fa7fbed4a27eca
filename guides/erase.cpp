/*
 * Removes guides and segments while keeping lists, end pointers, abscissae and counts in step.
 * SUB_ERASE_GUIDA erases the guide in GUIDA_CORR: it opens a ring with APRI_GUIDA, calls
 * ELIMINA_TRATTO until no segment remains, then unlinks and frees the record. ELIMINA_TRATTO takes
 * TRATTO_CORR out of an open chain, and APRI_GUIDA takes it out of a ring and leaves an open
 * chain. These shared pointers change on the way, so a caller must not go on using a value read
 * before the call.
 */
#include "guides/erase.h"

#include <cmath>
#include <cstdlib>

#include <vector>

#include "erase/remove.h"
#include "guides/builder.h"
#include "model/datab.h"
#include "model/datac.h"
#include "kinematics/kinstate.h"

void SUB_ERASE_GUIDA(int SELETTORE, bool NODO) {
  REC_GUIDA* G = GUIDA_CORR;
  if (G == nullptr) return;
  const int L = DATAB.LIVELLO;
  const bool livello = L >= 1 && L <= 4;
  // 1.-3. Every segment, the ring cut first.
  LISTA_VUOTA = false;
  // ELIMINA_TRATTO recognises an end by a null neighbour, which a ring never shows, so the ring
  // must be opened first. The quiet call keeps GUIDA_CORR, which the loop below still needs.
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
    // With guides 1, 2, 3 and guide 2 erased, guide 3 becomes 2 and its count moves from slot 3 to
    // slot 2. Slot 3 is then cleared while NUM_GUIDA is still 3; lowering it earlier would clear
    // the wrong slot.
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
  // 9. The reference node, the level's last slot (the node being entered while
  // digitizing) kept out of the compaction.
  if (zero && NODO) {
    const int n = GUIDA_TMP->NODO_RIF;
    if (n >= 1 && n < DATAB.NNODI(L)) {
      REC_GUIDA* corr = GUIDA_CORR;
      --DATAB.NNODI(L);
      REMOVE_NODO(n, true);
      ++DATAB.NNODI(L);
      GUIDA_CORR = corr;
    }
  }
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
    // When segment 1 goes, the neighbour above becomes the origin and is rebuilt from the
    // reference point: in -1, 1, 2 the old segment 2 takes over. The lower neighbour is used only
    // if nothing lies above.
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
      // A quiet cut can leave an origin whose index is neither 1 nor -1. The origin must still
      // step to a surviving neighbour here, or the erasing loop would return to a freed segment.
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

// Removes TRATTO_CORR and leaves its two neighbours as the ends of an open chain. QUIET serves the
// erasure of a whole guide: sliders, NUM_CURVE and the renumbering are left out and GUIDA_CORR
// survives. A full renumbering ends with GUIDA_CORR null, so the caller has to select a guide
// again.
void APRI_GUIDA(bool QUIET) {
  REC_GUIDA* G = GUIDA_CORR;
  REC_TRATTO* S = TRATTO_CORR;
  if (G == nullptr || S == nullptr) return;
  const int L = DATAB.LIVELLO;
  const float Lc = G->S_MAX - G->S_MIN;
  G->CHIUSA = 0;
  // The sliders on this guide: each vector whose tip runs on it, with the segment
  // that holds its abscissa and that segment's lower abscissa, so that the abscissa
  // follows its segment when the renumbering moves it.
  struct Pattino {
    int v;
    REC_TRATTO* T;
    float s1, t;
  };
  std::vector<Pattino> pattini;
  if (!QUIET) {
    const auto& C = DATAC;
    for (int v = 1; v <= C.NUMVET && v <= 204; ++v) {
      const int e = std::abs(C.MATEST(2, v));
      if (e < 1 || e > MAXNODI || (C.KODE(v) != 10 && C.KODE(v) != 11)) continue;
      const int g = DATAB.PUMEC(e, L);
      if (g != G->NODO_RIF || g < 1 || g > MAXNODI || DATAB.KOD(g, L) != KOD_GUIDA) continue;
      float t = KINVET.SVETT(v);
      // Whole turns are taken off or added until the abscissa falls on the ring: with limits -10
      // and 30 and length 40, 63 becomes 23. With a zero length the loops could never end.
      if (Lc > 0.0f) {
        while (t > G->S_MAX) t -= Lc;
        while (t < G->S_MIN) t += Lc;
      }
      REC_TRATTO* T = G->TRATTO_ORIG;
      for (int k = 0; T && k < 100000; ++k) {
        if (T->S1 <= t && t <= T->S2) break;
        T = T->SUP;
        if (T == G->TRATTO_ORIG) T = nullptr;
      }
      if (T && T != S) pattini.push_back({v, T, T->S1, t});
    }
  }
  // Any renumbering must come first, because this reads the new S1: a segment whose S1 moves from
  // 20 to -20 takes a slider at 23 to -17.
  auto segui_tratti = [&] {
    for (const Pattino& p : pattini) KINVET.SVETT(p.v) = p.t + (p.T->S1 - p.s1);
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
  // Segment -1 was the top of the ring, so no segment has a positive index. N, at the other end of
  // the ring, becomes the origin with index 1, and the others follow it upwards: cutting -1 out of
  // -3, -2, -1 leaves 1, 2.
  if (S == G->TRATTO_SUP && S->INDICE == -1) {
    REC_TRATTO* N = S->SUP;
    N->INDICE = 1;
    N->VERSO = -N->VERSO;
    G->TRATTO_ORIG = G->TRATTO_INF = N;
    G->TRATTO_SUP = S->INF;
    G->S_MIN = N->S1;
    verso = 1;
  } else if (S->INDICE > 0) {
    cucitura = cucitura || S == G->TRATTO_SUP;
    G->TRATTO_SUP = S->INF;
    G->TRATTO_INF = S->SUP;
    G->S_MAX = S->INF->S2;
    if (S->INDICE == 1) G->TRATTO_ORIG = S->INF;
    verso = -1;
  } else {
    cucitura = cucitura || S == G->TRATTO_SUP;
    G->TRATTO_INF = S->SUP;
    G->TRATTO_SUP = S->INF;
    G->S_MIN = S->SUP->S1;
    verso = 1;
  }
  // 3. Release S.
  S->SUP->INF = nullptr;
  S->INF->SUP = nullptr;
  delete S;
  TRATTO_CORR = nullptr;
  OBLIA_TRATTI_NODI();
  if (!QUIET && L >= 1 && L <= 4 && G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE) --NUM_CURVE(G->NUMERO, L);
  if (QUIET || cucitura) {
    segui_tratti();
    return;
  }
  // 4. Renumber the segments that changed side; the shape stays.
  REC_TRATTO* O = G->TRATTO_ORIG;
  if (verso == -1) {
    REC_TRATTO* prev = O;
    REC_TRATTO* C = O->INF;
    while (C) {
      // Segments beyond the cut are reached across the old seam and now hang below the origin.
      // Cutting 2 out of -1, 1, 2, 3 with lengths of 10 turns 3 into -2, and its span 20 to 30
      // into -20 to -10. Index 0 is skipped, and VERSO changes sign because it is read going away
      // from the origin.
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
      // The mirror case: cutting -2 out of -3, -2, -1, 1 turns -3 into 2, starting where segment 1
      // ends.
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
  segui_tratti();
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
}
