/*
 * Closes an open guide with arcs that follow its end tangents. RACCORDA_GUIDA checks the ends,
 * passes them on through the shared cursors and calls RACCORDA_TRATTI, which intersects the end
 * normals to choose one arc or two. The last arc goes below the lower end; with two, the other
 * first extends the upper end. Refusals come before a record is created, so they leave the chain
 * as it was.
 */
#include "guides/fillet.h"

#include <cmath>

#include "graphics/scheme.h"
#include "guides/geometry.h"
#include "model/datab.h"
#include "platform/ui.h"

namespace {

void rifiuto(const char* caption) { platform::ui().message_box("Raccordo non effettuabile", caption, platform::MB_OK); }

// Angle in [0, 2pi] of the unit vector (ux, uy).
float angolo(float ux, float uy) {
  // The clamp keeps a cosine that rounding pushed past 1 from giving NaN. acos covers only the
  // upper half: (0, -1) gives 1.5708, which is negated and reduced to 4.7124.
  float a = std::acos(std::fmax(-1.0f, std::fmin(1.0f, ux)));
  if (uy + 1.0e-6f < 0.0f) {
    a = -a;
    KPIG(a);
  }
  return a;
}

// One turn suffices for the difference of two angles in [0, 2pi]: 6.1 - 0.2 = 5.9 becomes -0.383.
float avvolgi(float d) {
  if (d < -PIG) d += PIG_2PI;
  if (d > PIG) d -= PIG_2PI;
  return d;
}

float ridotto(float a) { return KPIG(a); }

}  // namespace

void TROVA_INTERSEZIONE(float X1, float Y1, float X2, float Y2, float A1, float A2, float& T1, float& T2,
                        float& XI, float& YI) {
  const float D = std::sin(A2) * std::cos(A1) - std::cos(A2) * std::sin(A1);
  T1 = ((X2 - X1) * std::sin(A2) - (Y2 - Y1) * std::cos(A2)) / D;
  T2 = ((X2 - X1) * std::sin(A1) - (Y2 - Y1) * std::cos(A1)) / D;
  XI = X1 + T1 * std::cos(A1);
  YI = Y1 + T1 * std::sin(A1);
}

void RACCORDA_GUIDA() {
  REC_GUIDA* G = GUIDA_CORR;
  if (G == nullptr || G->TRATTO_SUP == nullptr || G->TRATTO_INF == nullptr) return;
  const int L = DATAB.LIVELLO;
  const int g = G->NUMERO;
  if (g >= 1 && g <= MAX_GUIDE && NUM_CURVE(g, L) == 1) {
    platform::ui().message_box("La guida contiene un solo elemento:raccordo non effettuabile", "AGGIUNGI TRATTO",
                               platform::MB_OK);
    return;
  }
  REC_TRATTO* A = G->TRATTO_SUP;
  REC_TRATTO* B = G->TRATTO_INF;
  // Parallel or opposite end tangents, whatever multiple of 2pi lies between them.
  if (std::fabs(std::sin(B->TAN1 - A->TAN2)) <= 0.01f) {
    rifiuto("AGGIUNGI TRATTO");
    return;
  }
  float T1 = 0, T2 = 0, xi = 0, yi = 0;
  TROVA_INTERSEZIONE(B->X1, B->Y1, A->X2, A->Y2, B->TAN1, A->TAN2, T1, T2, xi, yi);
  // The tangents must meet ahead of the upper end and behind the lower one. Upper end (-3, -2)
  // heading 0 and lower end (0, 0) heading pi/2 meet at (0, -2): T1 = -2, T2 = 3, accepted.
  if (!(T1 <= 0.0f && T2 >= 0.0f)) {
    rifiuto("AGGIUNGI TRATTO");
    return;
  }
  TRATTO_NUOVO = A;
  TRATTO_VIC = B;
  RACCORDA_TRATTI();
  TRATTO_VIC = TRATTO_CORR = TRATTO_NUOVO = nullptr;
  GUIDA_CORR = nullptr;
}

void RACCORDA_TRATTI() {
  REC_GUIDA* G = GUIDA_CORR;
  REC_TRATTO* A = TRATTO_NUOVO;
  REC_TRATTO* B = TRATTO_VIC;
  if (G == nullptr || A == nullptr || B == nullptr) return;
  const int L = DATAB.LIVELLO;
  const float pax = A->X2, pay = A->Y2, tA = A->TAN2;
  const float pbx = B->X1, pby = B->Y1, tB = B->TAN1;
  // 1.-2. The left normals of the two ends and where they meet.
  const float nB = ridotto(tB + PIG_MEZZI), nA = ridotto(tA + PIG_MEZZI);
  float T1 = 0, T2 = 0, cx = 0, cy = 0;
  TROVA_INTERSEZIONE(pbx, pby, pax, pay, nB, nA, T1, T2, cx, cy);
  if (!std::isfinite(T1) || !std::isfinite(T2) || std::fabs(T1) < 0.001f || std::fabs(T2) < 0.001f) {
    rifiuto("RACCORDO NON EFFETTUABILE");
    return;
  }
  // T1 and T2 are measured from the lower and the upper end; when equal in size, one circle
  // touches both. In the example of RACCORDA_GUIDA the normals meet at (-3, 0) with 3 and 2, so
  // two arcs are needed.
  const bool unico = std::fabs(std::fabs(T1) - std::fabs(T2)) < 1.0e-4f;
  float cbx, cby, cax = 0, cay = 0, rB, ux, uy;
  if (unico) {
    // 3. One arc about the meeting point.
    cbx = cx;
    cby = cy;
    rB = std::fabs(T1);
    const float d = std::hypot(pax - cx, pay - cy);
    ux = (pax - cx) / d;
    uy = (pay - cy) / d;
  } else {
    // 4. Two arcs: one of radius r at one end, the other centred on the normal of the
    // other end where it meets the bisector of the two offset points.
    const float dn = nB - nA;
    const float ubx = std::cos(nB), uby = std::sin(nB), uax = std::cos(nA), uay = std::sin(nA);
    const bool lungo_a = std::fabs(T2) > std::fabs(T1);
    // With a factor of 1 the bisector would run parallel to the other end's normal and never meet
    // it. In the example r = 0.8 * 2 = 1.6 at the lower end, t = 2.65 and rA = 4.25.
    const float r = lungo_a ? 0.8f * ((pbx - pax) * ubx + (pby - pay) * uby) / (std::cos(dn) - 1.0f)
                            : 0.8f * ((pax - pbx) * uax + (pay - pby) * uay) / (std::cos(dn) - 1.0f);
    const float qbx = pbx + r * ubx, qby = pby + r * uby, qax = pax + r * uax, qay = pay + r * uay;
    const float mx = 0.5f * (qax + qbx), my = 0.5f * (qay + qby);
    const float b = std::atan2(qay - qby, qax - qbx) + PIG_MEZZI;
    float t = 0, s = 0, xi = 0, yi = 0;
    float rA;
    if (lungo_a) {
      TROVA_INTERSEZIONE(qbx, qby, mx, my, nB, b, t, s, xi, yi);
      cbx = xi;
      cby = yi;
      rB = t + r;
      cax = qax;
      cay = qay;
      rA = r;
      const float d = std::hypot(cax - cbx, cay - cby);
      ux = (cax - cbx) / d;
      uy = (cay - cby) / d;
    } else {
      TROVA_INTERSEZIONE(qax, qay, mx, my, nA, b, t, s, xi, yi);
      cax = xi;
      cay = yi;
      rA = t + r;
      cbx = qbx;
      cby = qby;
      rB = r;
      const float d = std::hypot(cbx - cax, cby - cay);
      ux = (cbx - cax) / d;
      uy = (cby - cay) / d;
    }
    // 6. The arc at the upper end, the new upper end.
    const float da = std::hypot(pax - cax, pay - cay);
    // (ux, uy) points from either centre to the joint of the arcs, so the turn is a difference of
    // polar angles: 5.269 - 4.712 = 0.557 in the example, counter-clockwise.
    const float d2 = avvolgi(angolo(ux, uy) - angolo((pax - cax) / da, (pay - cay) / da));
    REC_TRATTO* S = new REC_TRATTO;
    S->TIPO = TIPO_ARCO;
    // A negative index at the upper end means nothing lies above the origin, so the arc becomes +1
    // and the origin segment.
    S->INDICE = A->INDICE < 0 ? 1 : A->INDICE + 1;
    if (A->INDICE < 0) G->TRATTO_ORIG = S;
    const float k = d2 >= 0.0f ? 1.0f : -1.0f;
    S->X1 = pax;
    S->Y1 = pay;
    const float c2 = std::cos(d2), s2 = std::sin(d2);
    S->X2 = cax + c2 * (pax - cax) - s2 * (pay - cay);
    S->Y2 = cay + s2 * (pax - cax) + c2 * (pay - cay);
    S->FI1 = ridotto(tA - k * PIG_MEZZI);
    S->FI2 = ridotto(S->FI1 + k * std::fabs(d2));
    S->TAN1 = ridotto(S->FI1 + k * PIG_MEZZI);
    S->TAN2 = ridotto(S->FI2 + k * PIG_MEZZI);
    S->AMPIEZZA = std::fabs(d2);
    S->VERSO = k;
    S->XC = cax;
    S->YC = cay;
    S->RAGGIO = std::fabs(rA);
    S->S1 = A->S2;
    S->S2 = S->S1 + S->RAGGIO * S->AMPIEZZA;
    A->SUP = S;
    S->INF = A;
    G->TRATTO_SUP = S;
    G->S_MAX = S->S2;
    if (G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE) ++NUM_CURVE(G->NUMERO, L);
  }
  // 5. and 7. The arc at the lower end, the new lower end, closing the ring.
  const float db = std::hypot(pbx - cbx, pby - cby);
  const float d1 = avvolgi(angolo(ux, uy) - angolo((pbx - cbx) / db, (pby - cby) / db));
  REC_TRATTO* S = new REC_TRATTO;
  S->TIPO = TIPO_ARCO;
  S->INDICE = B->INDICE > 0 ? -1 : B->INDICE - 1;
  // d1 turns from the lower end back to the joint, against increasing abscissa, so its sign is
  // already the sense away from the origin.
  const float k = d1 >= 0.0f ? 1.0f : -1.0f;
  S->X2 = pbx;
  S->Y2 = pby;
  if (unico) {
    S->X1 = pax;
    S->Y1 = pay;
  } else {
    const float c1 = std::cos(d1), s1 = std::sin(d1);
    S->X1 = cbx + c1 * (pbx - cbx) - s1 * (pby - cby);
    S->Y1 = cby + s1 * (pbx - cbx) + c1 * (pby - cby);
  }
  S->FI2 = ridotto(tB + k * PIG_MEZZI);
  S->FI1 = ridotto(S->FI2 + k * std::fabs(d1));
  S->TAN1 = ridotto(S->FI1 - k * PIG_MEZZI);
  S->TAN2 = ridotto(S->FI2 - k * PIG_MEZZI);
  S->AMPIEZZA = std::fabs(d1);
  S->VERSO = k;
  S->XC = cbx;
  S->YC = cby;
  S->RAGGIO = std::fabs(rB);
  S->S2 = B->S1;
  S->S1 = S->S2 - S->RAGGIO * S->AMPIEZZA;
  // Read only now: with two arcs TRATTO_SUP is already the new upper arc, otherwise still the old
  // end.
  REC_TRATTO* alto = G->TRATTO_SUP;
  S->SUP = B;
  B->INF = S;
  S->INF = alto;
  alto->SUP = S;
  G->TRATTO_INF = S;
  G->S_MIN = S->S1;
  if (G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE) ++NUM_CURVE(G->NUMERO, L);
  // 8. Closed.
  G->CHIUSA = 1;
  OBLIA_TRATTI_NODI();
  NUMNOD(false);
}
