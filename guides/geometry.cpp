#include "guides/geometry.h"

#include <cmath>

#include "model/datab.h"

namespace {

int segno(int i) { return i > 0 ? 1 : (i < 0 ? -1 : 0); }

// Segment last met by node n while placed on a guide, with the guide it belongs to.
FArray<REC_TRATTO*, Dim<1, 300>> tratto_nodo;
FArray<REC_GUIDA*, Dim<1, 300>> guida_nodo;

// Whether segment T holds t, its abscissae shifted by sh.
bool contiene(const REC_TRATTO* T, float t, float sh) { return T->S1 + sh <= t && t <= T->S2 + sh; }

}  // namespace

float KPIG(float& A) {
  while (A > PIG_2PI) A -= PIG_2PI;
  while (A < 0.0f) A += PIG_2PI;
  return A;
}

void GRADI_GUIDA(float& A) { A = A * 180.0f / PIG; }

void RETTA() {
  auto& P = PAR_TRATTO;
  P.XF_RETTA = P.XI_RETTA + std::fabs(P.LUN_RETTA) * std::cos(P.ANG_RETTA);
  P.YF_RETTA = P.YI_RETTA + std::fabs(P.LUN_RETTA) * std::sin(P.ANG_RETTA);
}

void ARCO_CIRC(int DIR) {
  auto& P = PAR_TRATTO;
  const int k = P.VERSO_ARCO;
  const float R = P.R_ARCO, D = P.AMP_ARCO;
  float f = P.FI_ARCO;
  // The centre lies to the left of the direction of travel for k = +1, to the right
  // for k = -1.
  if (!P.ANGOLO_RADIALE && k != 0 && (DIR == 1 || DIR == -1)) {
    f = k * DIR == 1 ? P.FI_ARCO - PIG_MEZZI : P.FI_ARCO + PIG_MEZZI;
    KPIG(f);
    P.FI_ARCO = f;
  }
  P.XC_ARCO = P.XI_ARCO - R * std::cos(f);
  P.YC_ARCO = P.YI_ARCO - R * std::sin(f);
  P.LUN_ARCO = std::fabs(D) * R;
  const float f1 = f + float(k) * D;
  P.XF_ARCO = P.XC_ARCO + R * std::cos(f1);
  P.YF_ARCO = P.YC_ARCO + R * std::sin(f1);
}

void TROVA_ASCISSA(float S, float DIR, int& FLAG) {
  REC_GUIDA* G = GUIDA_CORR;
  FLAG = 0;
  if (G == nullptr || G->TRATTO_ORIG == nullptr) return;
  // 1. Walking directions.
  int verso;  // +1 up, -1 down, 0 the current segment only
  if (TRATTO_CORR == nullptr) {
    TRATTO_CORR = G->TRATTO_ORIG;
    verso = -1;
  } else {
    verso = DIR > 0 ? 1 : (DIR < 0 ? -1 : 0);
  }
  // 2.-4. Ends and the ring.
  float t = S, L = 0.0f;
  const bool chiusa = G->CHIUSA == 1;
  if (G->CHIUSA == 0) {
    if (S > G->S_MAX) {
      TRATTO_CORR = G->TRATTO_SUP;
      FLAG = -1;
      return;
    }
    if (S < G->S_MIN) {
      TRATTO_CORR = G->TRATTO_INF;
      FLAG = -1;
      return;
    }
  } else if (chiusa) {
    L = G->S_MAX - G->S_MIN;
    t = S == 0.0f || L == 0.0f ? 0.0f : std::copysign(std::fmod(std::fabs(S), std::fabs(L)), S);
    if (t < G->S_MIN)
      t += L;
    else if (t > G->S_MAX)
      t -= L;
  }
  auto shift = [&](const REC_TRATTO* T) {
    if (!chiusa) return 0.0f;
    if (T->INDICE < 0 && t > 0) return L;
    if (T->INDICE > 0 && t < 0) return -L;
    return 0.0f;
  };
  // 5. Search from the current segment; at the end of the chain the walk turns once
  // and goes the other way from where it began, so that every segment is met (turning
  // at the origin would miss those between the origin and the starting segment).
  REC_TRATTO* const inizio = TRATTO_CORR;
  REC_TRATTO* start = TRATTO_CORR;
  bool girato = false;
  REC_TRATTO* T = TRATTO_CORR;
  for (;;) {
    TRATTO_CORR = T;
    if (contiene(T, t, shift(T))) return;
    REC_TRATTO* next = verso > 0 ? T->SUP : (verso < 0 ? T->INF : nullptr);
    if (next != nullptr && next != start) {
      T = next;
      continue;
    }
    if (verso == 0 || girato) return;
    girato = true;
    verso = -verso;
    start = inizio;
    T = verso > 0 ? inizio->SUP : inizio->INF;
    if (T == nullptr || T == inizio) return;
  }
}

void GEO_GUIDA(float S, int I, int FLAG) {
  REC_GUIDA* G = GUIDA_CORR;
  REC_TRATTO* T = TRATTO_CORR;
  if (G == nullptr || T == nullptr || I < 1 || I > MAXNODI) return;
  auto& R = GEOGUIDA;
  const int L = DATAB.LIVELLO;
  tratto_nodo(I) = T;
  guida_nodo(I) = G;
  // 1.-2. The abscissa of a closed guide into the range of the chosen segment.
  const float Lc = G->S_MAX - G->S_MIN;
  float s = S;
  if (G->CHIUSA == 1 && Lc != 0.0f && S != 0.0f) s = std::copysign(std::fmod(std::fabs(S), std::fabs(Lc)), S);
  if (s < 0 && T->INDICE > 0)
    s += Lc;
  else if (s > 0 && T->INDICE < 0)
    s -= Lc;
  auto tangente = [&](float tx, float ty) {
    R.TANG(1, I) = tx;
    R.TANG(2, I) = ty;
    if (L >= 1 && L <= 4) {
      DATAB.TANGUI(I, L, 1) = tx;
      DATAB.TANGUI(I, L, 2) = ty;
    }
  };
  // 3. Straight extension beyond an end of an open guide.
  if (FLAG & 1) {
    const bool basso = S <= 0.0f;
    const float b = basso ? T->TAN1 : T->TAN2;
    const float xb = basso ? T->X1 : T->X2, yb = basso ? T->Y1 : T->Y2, sb = basso ? T->S1 : T->S2;
    const float c = std::cos(b), sn = std::sin(b);
    R.XP(I) = xb + (S - sb) * c;
    R.YP(I) = yb + (S - sb) * sn;
    tangente(c, sn);
    R.NORM(1, I) = -sn;
    R.NORM(2, I) = c;
    R.CURVATURA(I) = 0.0f;
    return;
  }
  if (T->TIPO == TIPO_RETTA) {
    // 4. Line: tiny tangent components are made exactly 0, the normal keeps them.
    const float b = T->TAN1;
    const float c = std::cos(b), sn = std::sin(b);
    tangente(std::fabs(c) < 1.0e-5f ? 0.0f : c, std::fabs(sn) < 1.0e-5f ? 0.0f : sn);
    R.NORM(1, I) = -sn;
    R.NORM(2, I) = c;
    R.CURVATURA(I) = 0.0f;
    R.XP(I) = T->X1 + (s - T->S1) * c;
    R.YP(I) = T->Y1 + (s - T->S1) * sn;
  } else if (T->TIPO == TIPO_ARCO) {
    // 5. Arc: g is the turning sense along increasing abscissa.
    if (T->INDICE == 0) return;
    const int g = segno(T->INDICE) * int(T->VERSO);
    const float d = ((s - T->S1) / T->RAGGIO) * float(g);
    const float f = T->FI1 + d;
    const float cf = std::cos(f), sf = std::sin(f);
    tangente(-float(g) * sf, float(g) * cf);
    R.NORM(1, I) = -float(g) * cf;
    R.NORM(2, I) = -float(g) * sf;
    const float cd = std::cos(d), sd = std::sin(d);
    R.XP(I) = T->XC + cd * (T->X1 - T->XC) - sd * (T->Y1 - T->YC);
    R.YP(I) = T->YC + sd * (T->X1 - T->XC) + cd * (T->Y1 - T->YC);
    R.CURVATURA(I) = float(g) / T->RAGGIO;
  }
}

bool SET_GUIDA_ORIGINE(int NODO) {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4 || NODO == 0) return false;
  for (REC_GUIDA* G = VETTINI_GUIDA(L); G != nullptr; G = G->SUCC)
    if (G->NODO_RIF == NODO) {
      GUIDA_CORR = G;
      TRATTO_CORR = G->TRATTO_ORIG;
      return true;
    }
  return false;
}

bool SET_GUIDA_PATTINO(int NODO, int N) {
  if (!SET_GUIDA_ORIGINE(NODO)) return false;
  if (N >= 1 && N <= MAXNODI && guida_nodo(N) == GUIDA_CORR && tratto_nodo(N) != nullptr)
    TRATTO_CORR = tratto_nodo(N);
  return true;
}

void OBLIA_TRATTI_NODI() {
  tratto_nodo.fill(nullptr);
  guida_nodo.fill(nullptr);
}
