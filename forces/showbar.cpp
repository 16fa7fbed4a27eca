/*
 * Draws centre-of-mass circles and pairs of axes on the scheme. The axis routines work out an
 * origin and a direction and pass each axis to one helper, which draws in whatever mode its caller
 * has set. The public routines that change the mode end with SETMODE, so exclusive-or drawing
 * doesn't carry over into later output.
 */
#include "forces/showbar.h"

#include <cmath>

#include "forces/centres.h"
#include "forces/masse.h"
#include "graphics/primitives.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"

namespace {

// One axis from (x, y) along PHI, LUNG long, with a closed arrowhead of side TESTA.
void asse(float x, float y, float phi, float lung, float testa, int colore) {
  const float tx = x + lung * std::cos(phi), ty = y + lung * std::sin(phi);
  INK(int16_t(colore));
  MOVEA(x, y);
  DRAWA(tx, ty);
  MOVEA(tx, ty);
  DRAWA(tx - testa * std::cos(phi - 0.3f), ty - testa * std::sin(phi - 0.3f));
  DRAWA(tx - testa * std::cos(phi + 0.3f), ty - testa * std::sin(phi + 0.3f));
  DRAWA(tx, ty);
}

}  // namespace

void SHOWBAR(float X, float Y, float RAGGIO, int COLORE) {
  XORMODE();
  INK(int16_t(COLORE));
  CERCHI_X(X, Y, RAGGIO);
  SETMODE();
}

void SHOWALLBAR(float RAGGIO, int COL_MASSA, int COL_VUOTA) {
  const int L = DATAB.LIVELLO;
  for (int k = 1; k <= MASSE.NELEM(L) && k <= 75; ++k) {
    float x = 0.0f, y = 0.0f;
    GETBARABSXY(k, x, y, false);
    const bool massa = MASSE.M(k, L) != 0.0f || MASSE.MJ(k, L) != 0.0f;
    SHOWBAR(x, y, RAGGIO, massa ? COL_MASSA : COL_VUOTA);
  }
}

void SHOWAXIS(int K, int COLX, int COLY, float FX, float FY) {
  if (!ASTA_VALIDA(K)) return;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GETCOORNODO(MASSE.NP2(K), x1, y1, false);
  GETCOORNODO(MASSE.NP(K), x2, y2, false);
  const float dx = x2 - x1, dy = y2 - y1;
  const float th = ATAN3(dy, dx, 0.0f);
  // Coincident end nodes give length 0, and both axes then shrink to a point at the NP2 node.
  const float len = (std::fabs(dx) <= 1e-6f && std::fabs(dy) <= 1e-6f) ? 0.0f : std::sqrt(dx * dx + dy * dy);
  XORMODE();
  if (FX > 0.0f) asse(x1, y1, th, FX * len, len / 14.0f, COLX);
  // The y axis is the link direction turned by a quarter turn. For a link 140 long and FY = 0.5 it
  // is 70 long with a head of side 10.
  if (FY > 0.0f) asse(x1, y1, th + 1.5707964f, FY * len, len / 14.0f, COLY);
  SETMODE();
}

// The x axis runs half a link length beyond the NP node, and the y axis is half a link long.
void SHOWAXIS2(int K, int COLX, int COLY) { SHOWAXIS(K, COLX, COLY, 1.5f, 0.5f); }

void SHOWFRAME(float X0, float Y0, float ANGOLO, float LUNG, float TESTA, int COLX, int COLY, bool XOR) {
  if (XOR)
    XORMODE();
  else
    SETMODE();
  asse(X0, Y0, ANGOLO, LUNG, TESTA, COLX);
  asse(X0, Y0, ANGOLO + 1.5707964f, LUNG, TESTA, COLY);
  SETMODE();
}
