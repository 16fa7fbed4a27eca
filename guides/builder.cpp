/*
 * Turns the line or arc held in PAR_TRATTO into a segment of a guide on the current level.
 * GUIDA_INPUT_DLG starts a guide with its first segment, links a further segment beside
 * TRATTO_CORR, or rewrites TRATTO_CORR in place. A first segment gets its final geometry here,
 * while added and changed ones get their kind, their shape and a provisional position, and
 * AGGIORNA_PARAMETRI_GUIDA then places them. PAR_TRATTO must be filled beforehand and, for a new
 * guide, NUM_GUIDA already raised.
 */
#include "guides/builder.h"

#include <cmath>
#include <string>

#include "app/messages.h"
#include "guides/geometry.h"
#include "model/datab.h"

namespace {

// The reference point is held both in the guide record and in the coordinates of its node, and the
// two must move together. NODO_RIF has to be set before the call: while it is outside 1 to
// MAXNODI, only the record is written.
void nodo_riferimento(REC_GUIDA* G, float x, float y) {
  G->X_RIF = x;
  G->Y_RIF = y;
  const int L = DATAB.LIVELLO;
  if (G->NODO_RIF >= 1 && G->NODO_RIF <= MAXNODI) {
    DATAB.XM(G->NODO_RIF, L) = x;
    DATAB.YM(G->NODO_RIF, L) = y;
  }
}

}  // namespace

bool GUIDA_INPUT_DLG(int CLOSED, int KIND, int END, int MODE, bool NODE_GIVEN) {
  const int L = DATAB.LIVELLO;
  const auto& P = PAR_TRATTO;
  // 1. Guide number.
  const int g = MODE == 1 ? NUM_GUIDA(L) : (GUIDA_CORR ? GUIDA_CORR->NUMERO : 0);
  // Both refusals come before the segment count is raised and before anything is allocated, so
  // taking back NUM_GUIDA undoes the whole attempt. With 100 guides present the caller's count is
  // 101, and it returns to 100.
  if (MODE == 1) {
    const int nodo = NODE_GIVEN ? NODO_LETTO : DATAB.NNODI(L);
    if (g < 1 || g > MAX_GUIDE) {
      ERRORE("NUMERO MASSIMO DI GUIDE (100) SUPERATO: GUIDA NON CREATA");
      if (g > 0) --NUM_GUIDA(L);
      return false;
    }
    if (nodo < 1 || nodo > MAXNODI) {
      ERRORE("NUMERO MASSIMO DI NODI (300) SUPERATO: GUIDA NON CREATA");
      --NUM_GUIDA(L);
      return false;
    }
  }
  if (g < 1 || g > MAX_GUIDE) return false;
  if (MODE == 0 || MODE == 1) ++NUM_CURVE(g, L);

  if (MODE == 1) {
    // 2. The guide record, appended to the level's list.
    REC_GUIDA* G = new REC_GUIDA;
    G->NUMERO = g;
    G->CHIUSA = CLOSED;
    if (g == 1 || VETTFIN_GUIDA(L) == nullptr) {
      VETTINI_GUIDA(L) = G;
    } else {
      VETTFIN_GUIDA(L)->SUCC = G;
      G->PREC = VETTFIN_GUIDA(L);
    }
    VETTFIN_GUIDA(L) = G;
    GUIDA_CORR = GUIDA_ULTIMA = G;
    if (NODE_GIVEN) {
      G->NODO_RIF = NODO_LETTO;
    } else {
      // The reference node takes the slot that NNODI names, and the counter then moves past it:
      // with NNODI 7 the node is 7 and NNODI becomes 8.
      G->NODO_RIF = DATAB.NNODI(L);
      ++DATAB.NNODI(L);
    }
    DATAB.KOD(G->NODO_RIF, L) = KOD_GUIDA;

    // 3. First segment. One laid below the reference point (END -1) ends there:
    // S2 = 0, S1 = -length.
    REC_TRATTO* T = new REC_TRATTO;
    TRATTO_VIC = T;
    T->INDICE = END == 1 ? 1 : -1;
    T->TIPO = KIND;
    if (KIND == TIPO_RETTA) {
      nodo_riferimento(G, P.XI_RETTA, P.YI_RETTA);
      const float len = std::fabs(P.LUN_RETTA);
      if (T->INDICE > 0) {
        T->X1 = P.XI_RETTA;
        T->Y1 = P.YI_RETTA;
        T->X2 = P.XF_RETTA;
        T->Y2 = P.YF_RETTA;
        T->S1 = 0.0f;
        T->S2 = len;
      } else {
        T->X2 = P.XI_RETTA;
        T->Y2 = P.YI_RETTA;
        // The lower end is found by walking back along the line: from (5, 0) with length 8 and
        // angle 0 it lies at (-3, 0), with abscissae -8 to 0.
        T->X1 = P.XI_RETTA - len * std::cos(P.ANG_RETTA);
        T->Y1 = P.YI_RETTA - len * std::sin(P.ANG_RETTA);
        T->S1 = -len;
        T->S2 = 0.0f;
      }
      T->TAN1 = T->TAN2 = P.ANG_RETTA;
      T->VERSO = 0.0f;
      G->TAN_RIF = P.ANG_RETTA;
    } else if (KIND == TIPO_ARCO) {
      nodo_riferimento(G, P.XI_ARCO, P.YI_ARCO);
      T->XC = P.XC_ARCO;
      T->YC = P.YC_ARCO;
      T->RAGGIO = P.R_ARCO;
      T->AMPIEZZA = P.AMP_ARCO;
      T->VERSO = float(P.VERSO_ARCO);
      float f0 = P.FI_ARCO;
      KPIG(f0);
      float f1 = f0 + float(P.VERSO_ARCO) * P.AMP_ARCO;
      KPIG(f1);
      // A tangent is the polar angle turned by a quarter turn, towards increasing abscissa.
      // VERSO_ARCO is the sense of rotation when leaving the reference point, so below that point
      // END -1 reverses it: with sense +1 and polar angle 0 the tangent is minus a quarter turn.
      const float q = float(P.VERSO_ARCO * END) * PIG_MEZZI;
      if (END == 1) {
        T->X1 = P.XI_ARCO;
        T->Y1 = P.YI_ARCO;
        T->X2 = P.XF_ARCO;
        T->Y2 = P.YF_ARCO;
        T->FI1 = f0;
        T->FI2 = f1;
        T->S1 = 0.0f;
        T->S2 = P.LUN_ARCO;
      } else {
        T->X1 = P.XF_ARCO;
        T->Y1 = P.YF_ARCO;
        T->X2 = P.XI_ARCO;
        T->Y2 = P.YI_ARCO;
        T->FI1 = f1;
        T->FI2 = f0;
        T->S1 = -P.LUN_ARCO;
        T->S2 = 0.0f;
      }
      float a = T->FI1 + q;
      T->TAN1 = KPIG(a);
      a = T->FI2 + q;
      T->TAN2 = KPIG(a);
      a = f0 + q;
      G->TAN_RIF = KPIG(a);
    }
    G->S_MAX = T->S2;
    G->S_MIN = T->S1;
    TRATTO_NUOVO = T;
    G->TRATTO_ORIG = G->TRATTO_SUP = G->TRATTO_INF = T;
    return true;
  }

  REC_GUIDA* G = GUIDA_CORR;
  REC_TRATTO* C = TRATTO_CORR;
  if (G == nullptr || C == nullptr) return false;
  if (MODE == 0) {
    // 4. Added segment, linked on the side END of TRATTO_CORR; the re-chaining
    // recomputes its position, so only its kind and shape count here. It starts at the
    // abscissa of its joint on either side, so that a line's span rounds in 4-byte
    // arithmetic where it will lie, and the re-chaining builds its far end from the
    // span it then keeps (the one its writer gives back).
    const float s0 = END == -1 ? C->S1 : C->S2;
    REC_TRATTO* T = new REC_TRATTO;
    if (END == 1) {
      // The new segment takes over the outer neighbour before that link of C is overwritten; in
      // the other order the rest of the chain would be lost.
      T->SUP = C->SUP;
      if (C->SUP) C->SUP->INF = T;
      T->INF = C;
      C->SUP = T;
    } else {
      T->INF = C->INF;
      if (C->INF) C->INF->SUP = T;
      T->SUP = C;
      C->INF = T;
    }
    TRATTO_CORR = TRATTO_NUOVO = TRATTO_VIC = T;
    T->TIPO = KIND;
    if (KIND == TIPO_RETTA) {
      T->X1 = P.XI_RETTA;
      T->Y1 = P.YI_RETTA;
      T->X2 = P.XF_RETTA;
      T->Y2 = P.YF_RETTA;
      T->S1 = s0;
      T->S2 = s0 + float(END) * std::fabs(P.LUN_RETTA);
      T->TAN1 = T->TAN2 = P.ANG_RETTA;
      T->VERSO = 0.0f;
    } else if (KIND == TIPO_ARCO) {
      T->X1 = P.XI_ARCO;
      T->Y1 = P.YI_ARCO;
      T->X2 = P.XF_ARCO;
      T->Y2 = P.YF_ARCO;
      T->S1 = s0;
      T->S2 = s0 + float(END) * P.LUN_ARCO;
      T->XC = P.XC_ARCO;
      T->YC = P.YC_ARCO;
      T->RAGGIO = P.R_ARCO;
      T->AMPIEZZA = P.AMP_ARCO;
      T->FI1 = P.FI_ARCO;
      T->VERSO = float(P.VERSO_ARCO);
    }
  } else if (MODE == 2) {
    // 5. Changed segment; the origin segment carries the reference point along.
    const bool orig = C == G->TRATTO_ORIG;
    if (KIND == TIPO_RETTA) {
      if (orig) {
        nodo_riferimento(G, P.XI_RETTA, P.YI_RETTA);
        G->TAN_RIF = P.ANG_RETTA;
      }
      C->TIPO = TIPO_RETTA;
      C->X1 = P.XI_RETTA;
      C->Y1 = P.YI_RETTA;
      C->X2 = P.XF_RETTA;
      C->Y2 = P.YF_RETTA;
      // The span is measured from 0, as if the segment touched the reference point: length 8 gives
      // -8 to 0 below it and 0 to 8 above. Its real place along the guide comes from the
      // re-chaining.
      C->S1 = END == -1 ? -std::fabs(P.LUN_RETTA) : 0.0f;
      C->S2 = END == -1 ? 0.0f : std::fabs(P.LUN_RETTA);
      C->TAN1 = C->TAN2 = P.ANG_RETTA;
    } else if (KIND == TIPO_ARCO) {
      if (orig) {
        float a = P.FI_ARCO + float(P.VERSO_ARCO) * PIG_MEZZI;
        C->TAN1 = KPIG(a);
        a = P.FI_ARCO + float(P.VERSO_ARCO) * (P.AMP_ARCO + PIG_MEZZI);
        C->TAN2 = KPIG(a);
        nodo_riferimento(G, P.XI_ARCO, P.YI_ARCO);
        G->TAN_RIF = C->TAN1;
      }
      C->TIPO = TIPO_ARCO;
      C->X1 = P.XI_ARCO;
      C->Y1 = P.YI_ARCO;
      C->X2 = P.XF_ARCO;
      C->Y2 = P.YF_ARCO;
      C->S1 = END == -1 ? -P.LUN_ARCO : 0.0f;
      C->S2 = END == -1 ? 0.0f : P.LUN_ARCO;
      C->XC = P.XC_ARCO;
      C->YC = P.YC_ARCO;
      C->RAGGIO = P.R_ARCO;
      C->AMPIEZZA = P.AMP_ARCO;
      C->FI1 = P.FI_ARCO;
      C->FI2 = P.FI_ARCO + float(P.VERSO_ARCO) * P.AMP_ARCO;
      C->VERSO = float(P.VERSO_ARCO);
    } else {
      C->TIPO = KIND;
    }
    if (C == G->TRATTO_SUP)
      G->S_MAX = C->S2;
    else if (C == G->TRATTO_INF)
      G->S_MIN = C->S1;
  } else {
    return false;
  }
  // 7. Re-chaining.
  bool origine = false;
  AGGIORNA_PARAMETRI_GUIDA(origine, END);
  return true;
}
