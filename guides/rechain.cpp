#include <cmath>

#include "guides/builder.h"
#include "guides/geometry.h"

namespace {

enum Modo { SU, GIU, NESSUNO };

int segno(int i) { return i > 0 ? 1 : -1; }

// The index of C from its already rebuilt neighbour P.
void passo_indice(REC_GUIDA* G, REC_TRATTO* P, REC_TRATTO* C, Modo m) {
  if (m == SU) {
    if (P->INDICE > 0) {
      C->INDICE = P->INDICE + 1;
    } else if (P->INDICE == -1) {
      C->INDICE = 1;
      G->TRATTO_ORIG = C;  // the origin moves to the first segment above the reference
    }
  } else if (m == GIU) {
    C->INDICE = P->INDICE == 1 ? -1 : P->INDICE - 1;
  }
}

// Rebuilds C from the joint with P (steps 3 to 6).
void ricostruisci(REC_GUIDA* G, REC_TRATTO* P, REC_TRATTO* C, Modo m, bool F) {
  auto& B = PAR_TRATTO;
  const int sigma = segno(C->INDICE);
  // 3. The joint on the known side.
  if (C->INDICE == -1) {
    C->X2 = G->X_RIF;
    C->Y2 = G->Y_RIF;
  } else if (C->INDICE == 1) {
    if (m == SU) {
      C->X1 = G->X_RIF;
      C->Y1 = G->Y_RIF;
    } else {
      C->X2 = P->X1;
      C->Y2 = P->Y1;
    }
  } else if (m == SU) {
    C->X1 = P->X2;
    C->Y1 = P->Y2;
  } else {
    C->X2 = P->X1;
    C->Y2 = P->Y1;
  }
  if (C->TIPO == TIPO_RETTA) {
    // 4. Line: keeps its length, takes its direction from the joint.
    const float len = std::fabs(C->S2 - C->S1);
    float a;
    if (C->INDICE == -1 || C->INDICE == 1) {
      a = G->TAN_RIF;
      C->TAN1 = C->TAN2 = KPIG(a);
      if (C->INDICE == 1)
        C->S1 = 0.0f;
      else
        C->S2 = 0.0f;
    } else if (C->INDICE > 1) {
      C->S1 = P->S2;
      C->TAN1 = C->TAN2 = P->TAN2;
    } else {
      C->S2 = P->S1;
      C->TAN1 = C->TAN2 = P->TAN1;
    }
    const float dx = float(sigma) * len * std::cos(C->TAN1), dy = float(sigma) * len * std::sin(C->TAN1);
    if (m == SU) {
      C->X2 = C->X1 + dx;
      C->Y2 = C->Y1 + dy;
      C->S2 = C->S1 + len;
    } else if (m == GIU) {
      C->X1 = C->X2 + dx;
      C->Y1 = C->Y2 + dy;
      C->S1 = C->S2 - len;
    }
  } else if (C->TIPO == TIPO_ARCO) {
    // 5. Arc: keeps radius, span and sense, takes its start and tangent from the joint.
    if (m == SU) {
      B.XI_ARCO = C->X1;
      B.YI_ARCO = C->Y1;
    } else {
      B.XI_ARCO = C->X2;
      B.YI_ARCO = C->Y2;
    }
    if (!F) {
      if (C->INDICE == 1 || C->INDICE == -1)
        B.FI_ARCO = G->TAN_RIF;
      else
        B.FI_ARCO = C->INDICE > 1 ? P->TAN2 : P->TAN1;
    } else if (m != NESSUNO) {
      float a = G->TAN_RIF;
      B.FI_ARCO = m == GIU ? KPIG(a) : a;
      B.ANGOLO_RADIALE = false;
    }
    B.R_ARCO = C->RAGGIO;
    B.AMP_ARCO = C->AMPIEZZA;
    const int v = int(C->VERSO);
    B.VERSO_ARCO = v;
    ARCO_CIRC(sigma);
    const float phi = B.FI_ARCO;
    float a = phi + float(v) * C->AMPIEZZA;
    if (sigma > 0) {
      C->FI1 = phi;
      C->FI2 = KPIG(a);
    } else {
      C->FI2 = phi;
      C->FI1 = KPIG(a);
    }
    a = C->FI2 + float(v * sigma) * PIG_MEZZI;
    C->TAN2 = KPIG(a);
    a = C->FI1 + float(v * sigma) * PIG_MEZZI;
    C->TAN1 = KPIG(a);
    if (C->INDICE == 1)
      C->S1 = 0.0f;
    else if (C->INDICE == -1)
      C->S2 = 0.0f;
    else if (C->INDICE > 0)
      C->S1 = P->S2;
    else
      C->S2 = P->S1;
    if (m == SU) {
      C->X2 = B.XF_ARCO;
      C->Y2 = B.YF_ARCO;
    } else if (m == GIU) {
      C->X1 = B.XF_ARCO;
      C->Y1 = B.YF_ARCO;
    }
    C->XC = B.XC_ARCO;
    C->YC = B.YC_ARCO;
    if (sigma > 0)
      C->S2 = C->S1 + B.LUN_ARCO;
    else
      C->S1 = C->S2 - B.LUN_ARCO;
  }
}

}  // namespace

void AGGIORNA_PARAMETRI_GUIDA(bool& ORIGINE, int DIR) {
  REC_GUIDA* G = GUIDA_CORR;
  bool F = ORIGINE;
  ORIGINE = false;
  if (G == nullptr || G->TRATTO_ORIG == nullptr) return;
  REC_TRATTO* O = G->TRATTO_ORIG;
  REC_TRATTO* P = O;
  REC_TRATTO* C;
  Modo m;
  PAR_TRATTO.ANGOLO_RADIALE = F;
  // 1. The first segment to rebuild.
  if (O->INF && !F) {
    C = O->INF;
    m = GIU;
    passo_indice(G, P, C, m);
  } else if (O->SUP && !F) {
    C = O->SUP;
    m = SU;
    passo_indice(G, P, C, m);
  } else if (F) {
    G->S_MAX = G->S_MIN = 0.0f;
    if (O->INDICE < -1) O->INDICE = -1;
    if (O->INDICE > 0) O->INDICE = 1;
    O->TAN1 = G->TAN_RIF;
    m = DIR == 1 ? SU : (DIR == -1 ? GIU : NESSUNO);
    C = O;
    // Walking up only, the segments below the reference point stay as they are, and
    // so does the lower end.
    if (m == SU && O->INF && G->TRATTO_INF && G->TRATTO_INF->INDICE < 0) G->S_MIN = G->TRATTO_INF->S1;
  } else {
    if (O->INDICE == 1) return;
    O->INDICE = -1;
    C = O;
    m = NESSUNO;
  }
  // Upwards from the origin, once the lower side is done.
  auto su_dall_origine = [&]() -> bool {
    O = G->TRATTO_ORIG;
    P = O;
    if (O->SUP == nullptr) {
      G->S_MAX = O->S2;
      G->TRATTO_SUP = O;
      return false;
    }
    C = O->SUP;
    G->TRATTO_SUP = C;
    m = SU;
    passo_indice(G, P, C, m);
    return true;
  };
  // A ring whose indices no longer meet the stop tests is walked at most once round.
  for (long giri = 0; giri < 1000000; ++giri) {
    TRATTO_CORR = C;
    TRATTO_VIC = P;
    ricostruisci(G, P, C, m, F);
    // 7. Only the first segment rebuilt can be the re-based origin.
    F = false;
    PAR_TRATTO.ANGOLO_RADIALE = false;
    // 8. Next segment.
    if (m == GIU && C->INF) {
      if (G->CHIUSA == 1 && G->TRATTO_SUP && C->INF->INDICE == G->TRATTO_SUP->INDICE) {
        G->TRATTO_INF = C;
        if (!su_dall_origine()) return;
      } else {
        P = C;
        C = C->INF;
        passo_indice(G, P, C, m);
      }
    } else if (m == GIU) {
      G->S_MIN = C->S1;
      G->TRATTO_INF = C;
      if (!su_dall_origine()) return;
    } else if (m == SU && C->SUP) {
      if (G->CHIUSA == 1 && G->TRATTO_INF && C->SUP->INDICE == G->TRATTO_INF->INDICE) {
        G->TRATTO_SUP = C;
        return;
      }
      P = C;
      C = C->SUP;
      G->TRATTO_SUP = C;
      passo_indice(G, P, C, m);
    } else {
      G->S_MAX = C->S2;
      G->TRATTO_SUP = C;
      return;
    }
  }
}
