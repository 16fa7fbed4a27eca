/*
 * Evaluates the elastic and viscous actions at the solved positions. For forces along a line,
 * COPPIA_NODI measures the node pair and stores its angle in ANG, which LUNGO_LINEA reads back, so
 * it must run first. Couples take their deformation from DELTA_ROTAZ or their speed from
 * VEL_RELATIVA. Results act on the first node or link of the entry.
 */
#include <cmath>

#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/evaluators.h"
#include "forces/pairgeom.h"
#include "forces/tables.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/vabar.h"
#include "model/datab.h"
#include "model/geometry.h"

Coppia_nodi COPPIA_NODI(int I) {
  const int L = DATAB.LIVELLO;
  const int a = DATIFORZE.MFORZE(I, 2, L), b = DATIFORZE.MFORZE(I, 3, L);
  Coppia_nodi g;
  g.dx = DATAB.XSOL(a) - DATAB.XSOL(b);
  g.dy = DATAB.YSOL(a) - DATAB.YSOL(b);
  g.l = std::sqrt(g.dx * g.dx + g.dy * g.dy);
  DATIFORZE.ANG(I, L) = ATAN3(g.dy, g.dx, DATIFORZE.ANG(I, L));
  g.ang = DATIFORZE.ANG(I, L);
  // The rate along the line; two nodes at one point have no line: 0.
  if (a == b) {
    g.dvx = KINRIS.TAUX(a);
    g.dvy = KINRIS.TAUY(a);
  } else {
    g.dvx = KINRIS.TAUX(a) - KINRIS.TAUX(b);
    g.dvy = KINRIS.TAUY(a) - KINRIS.TAUY(b);
  }
  // Positive when the nodes move apart: a line (3, 4) with a relative velocity (1, 0) gives 0.6.
  g.vr = g.l > 0.0f ? (g.dvx * g.dx + g.dvy * g.dy) / g.l : 0.0f;
  return g;
}

void LUNGO_LINEA(int I, float F, float& FX, float& FY) {
  const float a = DATIFORZE.ANG(I, DATAB.LIVELLO);
  FX = F * std::cos(a);
  FY = F * std::sin(a);
}

void FELAST(int I, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  const Coppia_nodi g = COPPIA_NODI(I);
  // The line points from the second node to the first, so a stretched spring gives a negative
  // force: constant 100, length 0.5, undeformed 0.4 give -10.
  LUNGO_LINEA(I, -DATIFORZE.MFORZE1(I, 1, L) * (g.l - DATIFORZE.MFORZE1(I, 2, L)), FX, FY);
}

void FELAST_NL(int I, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  const Coppia_nodi g = COPPIA_NODI(I);
  LUNGO_LINEA(I, VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, g.l - DATIFORZE.MFORZE1(I, 2, L)), FX, FY);
}

void FVISC(int I, float& FX, float& FY) {
  // Along the relative velocity; no line of action, so ANG is left alone.
  const int L = DATAB.LIVELLO;
  const int a = DATIFORZE.MFORZE(I, 2, L), b = DATIFORZE.MFORZE(I, 3, L);
  const float c = DATIFORZE.MFORZE1(I, 1, L);
  // One node given twice means a damper to the frame, so its own velocity counts.
  if (a == b) {
    FX = -c * KINRIS.TAUX(a);
    FY = -c * KINRIS.TAUY(a);
  } else {
    FX = c * (KINRIS.TAUX(b) - KINRIS.TAUX(a));
    FY = c * (KINRIS.TAUY(b) - KINRIS.TAUY(a));
  }
}

void FVISC_NL(int I, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  const Coppia_nodi g = COPPIA_NODI(I);
  LUNGO_LINEA(I, VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, g.vr), FX, FY);
}

float VEL_RELATIVA(int I) {
  const int L = DATAB.LIVELLO;
  float w1 = 0, a1 = 0, w2 = 0, a2 = 0;
  CIN_VABAR(DATIFORZE.MFORZE(I, 2, L), w1, a1);
  if (DATIFORZE.MFORZE(I, 3, L) != 0) CIN_VABAR(DATIFORZE.MFORZE(I, 3, L), w2, a2);
  // Second minus first, so a positive constant brakes the first link.
  return w2 - w1;
}

void CELAST(int I, float& C) {
  float d = 0;
  DELTA_ROTAZ(I, d);
  C = DATIFORZE.MFORZE1(I, 1, DATAB.LIVELLO) * d;
}

void CELAST_NL(int I, float& C) {
  float d = 0;
  DELTA_ROTAZ(I, d);
  const int L = DATAB.LIVELLO;
  // D is undeformed minus present angle; the table is read with the opposite, the deformation
  // itself.
  C = VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, -d);
}

void CVISC(int I, float& C) { C = DATIFORZE.MFORZE1(I, 1, DATAB.LIVELLO) * VEL_RELATIVA(I); }

void CVISC_NL(int I, float& C) {
  const int L = DATAB.LIVELLO;
  C = VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, VEL_RELATIVA(I));
}
