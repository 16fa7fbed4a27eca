/*
 * Keeps the settings of the force diagram in the one shared GRAFFORZE object. Maxima placed in the
 * full-scale fields are rounded in place by CALCOLA_FONDOSCALA, and CALCOLAMODULOMEDIO then takes
 * half the modulus scale. The limit getter and setter let a caller save a view and restore it
 * after a zoom.
 */
#include "kinetostatics/grafforze.h"

void SETTIPOGRAF(int T) { GRAFFORZE.TIPOGRAF = T; }
int GETTIPOGRAF() { return GRAFFORZE.TIPOGRAF; }

bool GETGRAFFLAG() {
  const int t = GRAFFORZE.TIPOGRAF;
  return t == 1 || t == 2 || t == 5 || t == 6;
}

void SETTOLL(float T) { GRAFFORZE.TOLL_GRAF = T; }

void SETGRAFFORCELIMIT(float TMIN, float TMAX, float FSXY, float FSM, float FSMOD) {
  GRAFFORZE.TMIN_GRAF = TMIN;
  GRAFFORZE.TMAX_GRAF = TMAX;
  GRAFFORZE.FONDOSCALA_XY = FSXY;
  GRAFFORZE.FONDOSCALA_M = FSM;
  GRAFFORZE.FONDOSCALA_MOD = FSMOD;
}

void GETGRAFFORCELIMIT(float& TMIN, float& TMAX, float& FSXY, float& FSM, float& FSMOD) {
  TMIN = GRAFFORZE.TMIN_GRAF;
  TMAX = GRAFFORZE.TMAX_GRAF;
  FSXY = GRAFFORZE.FONDOSCALA_XY;
  FSM = GRAFFORZE.FONDOSCALA_M;
  FSMOD = GRAFFORZE.FONDOSCALA_MOD;
}

namespace {
// Single precision throughout, truncation toward zero, as the stored scales expect.
float fondoscala(float v) {
  // Adds a fifteenth and truncates to a multiple of 0.5: 10 gives 10.667, then 21 halves, so 10.5.
  // For 3 the result is 3.0, not above the maximum, so it becomes 3.5; 0 gives 0.5.
  const float h = 0.5f * float(int((v + v / 15.0f) * 10.0f / 5.0f));
  return v >= h ? h + 0.5f : h;
}
}  // namespace

// Call once for each new set of maxima: a second call would turn 10.5 into 11.
void CALCOLA_FONDOSCALA() {
  GRAFFORZE.FONDOSCALA_XY = fondoscala(GRAFFORZE.FONDOSCALA_XY);
  GRAFFORZE.FONDOSCALA_M = fondoscala(GRAFFORZE.FONDOSCALA_M);
  GRAFFORZE.FONDOSCALA_MOD = fondoscala(GRAFFORZE.FONDOSCALA_MOD);
}

void CALCOLAMODULOMEDIO(float& M) {
  GRAFFORZE.MODULOMEDIO = 0.5f * GRAFFORZE.FONDOSCALA_MOD;
  M = GRAFFORZE.MODULOMEDIO;
}

void AZZERAVARIABILIFORZE() { GRAFFORZE.STATGRAF.fill(0.0f); }
