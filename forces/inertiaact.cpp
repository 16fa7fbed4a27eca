#include <cmath>

#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/evaluators.h"
#include "forces/masse.h"
#include "forces/pairgeom.h"
#include "forces/tables.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/vabar.h"
#include "model/datab.h"
#include "model/geometry.h"

void MASSA_CONCENTR(int I, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  const int a = DATIFORZE.MFORZE(I, 2, L);
  const float m = DATIFORZE.MFORZE1(I, 1, L);
  FX = m * (MASSE.GRAVX(L) - KINRIS.GAMMAX(a));
  FY = m * (MASSE.GRAVY(L) - KINRIS.GAMMAY(a));
}

void MASSA_VARIABILE(int I, float T, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  const int a = DATIFORZE.MFORZE(I, 2, L);
  // 1. Gravity less the node's acceleration.
  const float gx = MASSE.GRAVX(L) - KINRIS.GAMMAX(a), gy = MASSE.GRAVY(L) - KINRIS.GAMMAY(a);
  // 2. The factor, of time, of the distance from the reference node or of its rate.
  float x = T;
  const int kind = DATIFORZE.MFORZE(I, 1, L);
  if (kind == 21 || kind == 22) {
    const int b = DATIFORZE.MFORZE(I, 3, L);
    const float dx = DATAB.XSOL(a) - DATAB.XSOL(b), dy = DATAB.YSOL(a) - DATAB.YSOL(b);
    const float l = std::sqrt(dx * dx + dy * dy);
    if (kind == 21) {
      x = l - DATIFORZE.MFORZE1(I, 2, L);
    } else {
      const float dvx = KINRIS.TAUX(a) - KINRIS.TAUX(b), dvy = KINRIS.TAUY(a) - KINRIS.TAUY(b);
      x = l > 0.0f ? (dvx * dx + dvy * dy) / l : 0.0f;
    }
  }
  const float f = VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, x);
  // 3.
  const float m = DATIFORZE.MFORZE1(I, 1, L);
  FX = gx * m * f;
  FY = gy * m * f;
}

void FINERZ_NL(int I, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  const int a = DATIFORZE.MFORZE(I, 2, L);
  // 1-2. Opposite to the node's acceleration; at rest the last direction stays.
  const float ax = -KINRIS.GAMMAX(a), ay = -KINRIS.GAMMAY(a);
  const float m = std::sqrt(ax * ax + ay * ay);
  if (ax != 0.0f || ay != 0.0f) DATIFORZE.ANG(I, L) = ATAN3(ay, ax, DATIFORZE.ANG(I, L));
  // 3-4.
  const float f = VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, m);
  FX = f * std::cos(DATIFORZE.ANG(I, L));
  FY = f * std::sin(DATIFORZE.ANG(I, L));
}

void CINERZ_NL(int I, float& C) {
  const int L = DATAB.LIVELLO;
  float w = 0, al = 0;
  CIN_VABAR(DATIFORZE.MFORZE(I, 2, L), w, al);
  C = VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, -al);
}

void MOM_INERZ_DIP(int I, float T, float& C) {
  const int L = DATAB.LIVELLO;
  const int t = DATIFORZE.MFORZE(I, 4, L);
  // 1. The factor, of time, of the deflection or of the relative angular velocity.
  float f = 0;
  switch (DATIFORZE.MFORZE(I, 1, L)) {
    case 26:
      f = VAL_TABELLA(t, L, T);
      break;
    case 27: {
      float d = 0;
      DELTA_ROTAZ(I, d);
      f = VAL_TABELLA(t, L, -d);
      break;
    }
    case 28:
      f = VAL_TABELLA(t, L, VEL_RELATIVA(I));
      break;
    default:
      break;
  }
  // 2-3. The inertia couple of the scaled moment, the sign of the link's own.
  float w = 0, al = 0;
  CIN_VABAR(DATIFORZE.MFORZE(I, 2, L), w, al);
  C = -DATIFORZE.MFORZE1(I, 1, L) * f * al;
}

bool MOTORE_VALIDO(int P, float NN, float CN) {
  if (P < 1 || CN == 0.0f) return false;
  const int ns = 6000 / P;
  return ns > 0 && NN < float(ns);
}

void ASIN(int I) {
  const int L = DATAB.LIVELLO;
  const int p = DATIFORZE.MFORZE(I, 3, L);
  const float cn = DATIFORZE.MFORZE1(I, 1, L), nn = DATIFORZE.MFORZE1(I, 2, L);
  const float tau = DATIFORZE.MFORZE1(I, 3, L);
  // Data that leave no slip law (a file may carry them) drive nothing.
  if (!MOTORE_VALIDO(p, nn, cn)) {
    DATIFORZE.MFORZE1(I, 4, L) = 0.0f;
    return;
  }
  // 1-4. Synchronous speed of a 50 Hz supply, nominal slip, slope, synchronous rate.
  const int ns = 6000 / p;
  const float sn = (float(ns) - nn) / float(ns);
  const float k = cn / sn;
  const float ws = 2.0f * float(ns) * 3.1415927f / 60.0f;
  // 5-6. Present slip of the motor turning at tau times the link.
  float w = 0, al = 0;
  CIN_VABAR(DATIFORZE.MFORZE(I, 2, L), w, al);
  const float s = (ws - tau * w) / ws;
  // 7-8. Peak at four times the nominal slip; the couple on the link is tau times it.
  const float sk = 4.0f * cn / k;
  DATIFORZE.MFORZE1(I, 4, L) = tau * k * s * sk * sk / (s * s + sk * sk);
}
