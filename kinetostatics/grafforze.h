#pragma once
// The force-graph state of the kinetostatic viewer (command K): the kind of the diagram
// on screen, its node, link and gear, the series present in the diagram files, their
// statistics, the time range and the full scales. It lasts the whole run (no level),
// is zero at program start and is read by the diagram routines through the accessors.
#include "platform/ftable.h"

struct Grafforze {
  // STATGRAF(s, q): s 1 peak (the extreme of largest magnitude, signed), 2 the other
  // extreme, 3 mean, 4 RMS; q 1 x component, 2 y component, 3 modulus, 4 moment.
  FArray<float, Dim<1, 4>, Dim<1, 4>> STATGRAF;
  float TMIN_GRAF = 0, TMAX_GRAF = 0;
  float FONDOSCALA_XY = 0, FONDOSCALA_M = 0, FONDOSCALA_MOD = 0;
  float MODULOMEDIO = 0;
  float TOLL_GRAF = 0;  // a curve whose full scale is not above this is not drawn
  int TIPOGRAF = 0;     // 0 none, 1..13
  int TIPOSERIE = 0;    // 1 moment only, 2 force components only, 3 both
  int NODO_GRAF = 0, ASTA_GRAF = 0, INGR_GRAF = 0;
};
inline Grafforze GRAFFORZE;
inline void RESET_GRAFFORZE() { GRAFFORZE = Grafforze{}; }

void SETTIPOGRAF(int T);
int GETTIPOGRAF();
// True for the kinds taken at a node that carries a linear driver (1, 2, 5, 6): their
// curves, tables and queries show the values with the sign inverted.
bool GETGRAFFLAG();
void SETTOLL(float T);
void SETGRAFFORCELIMIT(float TMIN, float TMAX, float FSXY, float FSM, float FSMOD);
void GETGRAFFORCELIMIT(float& TMIN, float& TMAX, float& FSXY, float& FSM, float& FSMOD);
// The three maxima in the full-scale fields turned into full scales: multiples of 0.5
// above the maximum, with room of about a fifteenth.
void CALCOLA_FONDOSCALA();
void CALCOLAMODULOMEDIO(float& M);
void AZZERAVARIABILIFORZE();
