/*
 * Follows the relative angle of two links over whole turns. INIT_DELTA_ANG seeds reals 4 to 6 of
 * an entry from the node coordinates, and DELTA_ROTAZ then adds the turns made since its last
 * call, so the seeding must come first and a link must turn by less than half a turn between
 * calls.
 */
#include "forces/deltaang.h"

#include <cmath>

#include "app/textutil.h"
#include "forces/datiforze.h"
#include "forces/forcop.h"
#include "model/datab.h"
#include "model/geometry.h"

float GET_DELTA_ANG(float A, float B) {
  const float s = std::cos(A) * std::sin(B) - std::sin(A) * std::cos(B);
  const float c = std::cos(A) * std::cos(B) + std::sin(A) * std::sin(B);
  return std::atan2(s, c);
}

void A_RIF(int L1, int L2, float& A1, float& A2, bool SOLVED) {
  A2 = 0.0f;
  A1 = GETANG(L1, SOLVED);
  if (L2 != 0) A2 = GETANG(L2, SOLVED);
  A1 = DEG(A1);
  A2 = DEG(A2);
}

void INIT_DELTA_ANG(int I, float& ANGLE) {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4 || I < 1 || I > MAX_FORZE) return;
  if (!ISCOPPIAELASTICA(DATIFORZE.MFORZE(I, 1, L))) return;
  float a1 = 0, a2 = 0;
  A_RIF(DATIFORZE.MFORZE(I, 2, L), DATIFORZE.MFORZE(I, 3, L), a1, a2, false);
  DATIFORZE.MFORZE1(I, 5, L) = a1;
  DATIFORZE.MFORZE1(I, 6, L) = a2;
  ANGLE = DEG(GET_DELTA_ANG(RAD(a2), RAD(a1)));
  DATIFORZE.MFORZE1(I, 4, L) = ANGLE;
}

void INIT_ALL_DELTA_ANG() {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const int n = DATIFORZE.TOTFORZE(L) > MAX_FORZE ? MAX_FORZE : DATIFORZE.TOTFORZE(L);
  float scarto = 0;
  for (int i = 1; i <= n; ++i) INIT_DELTA_ANG(i, scarto);
}

void DELTA_ROTAZ(int I, float& D) {
  const int L = DATAB.LIVELLO;
  const int l1 = DATIFORZE.MFORZE(I, 2, L), l2 = DATIFORZE.MFORZE(I, 3, L);
  float a1 = 0, a2 = 0;
  A_RIF(l1, l2, a1, a2, true);
  // Each link's turn since the last update, in (-180, 180]: the sum follows whole turns.
  const float d1 = DEG(GET_DELTA_ANG(RAD(DATIFORZE.MFORZE1(I, 5, L)), RAD(a1)));
  const float d2 = DEG(GET_DELTA_ANG(RAD(DATIFORZE.MFORZE1(I, 6, L)), RAD(a2)));
  const float phi = DATIFORZE.MFORZE1(I, 4, L) + d1 - d2;
  DATIFORZE.MFORZE1(I, 4, L) = phi;
  // The stored angles grow by the turn instead of taking a1 and a2, which would lose whole turns:
  // 179 stored and a1 = -179 give d1 = 2 and a new stored angle of 181.
  DATIFORZE.MFORZE1(I, 5, L) += d1;
  DATIFORZE.MFORZE1(I, 6, L) += d2;
  D = DATIFORZE.MFORZE1(I, 2, L) - phi;
}
