#pragma once
// Command U: the transmission angle at every joint of a node and a link over the
// analysis, its minima, the mechanism at a minimum with its plotter page, and the
// diagram of one pair against time with its plotter page.
#include "platform/ftable.h"

// Pairs of the last run of the command: node (1, i) and the node at the other end of
// its link (2, i), both the first nodes of their coincident chains; the smallest
// angle of each pair (degrees) and the time it occurred.
struct Angtras {
  FArray<int, Dim<1, 2>, Dim<1, 408>> NOD;
  FArray<float, Dim<1, 408>> ANGMIN, TANGMIN;
  int NCOPPIE = 0;  // pairs in the table
  int IMIN = 0;     // pair of the absolute minimum, 0 when no pair went below 90
};
inline Angtras ANGTRAS;
inline void RESET_ANGTRAS() {
  static const Angtras a{};
  ANGTRAS = a;
}

// Key U of the command loop; the kinematic results must be valid.
void ANGOLO();
// Transmission angle (degrees, 0..90) of node P with the link to node Q at the step
// in XSOL, YSOL, TAUX, TAUY: 90 minus the angle between the undirected lines of the
// link and of P's velocity; 90 for a node at rest.
float ANGOLO_TRASMISSIONE(int P, int Q);
// A node and a link through it picked with the cursor. ANNULLATO true on W (or
// Escape): NODO and ALTRO are then not set. Both nodes are chain heads.
void NOD_AST(bool& ANNULLATO, int& NODO, int& ALTRO);
// The mechanism at the step of time T, the link P-Q highlighted with P's velocity
// arrow and the angle written under it, in the viewport set by the caller; then the
// plotter page when the user asks for it.
void ANGDIS(float T, int P, int Q, float ANGOLO);
void PLOT5P(int P, int Q, float ANGOLO);
// The mechanism at the step ANGDIS last showed, drawn again in the viewport in force
// from what it read then: no file is read and the tables are given back as found.
// Nothing when the last ANGDIS showed none.
void RIDISEGNA_ANGDIS();
// The angle of pair (P, Q) against time, with its own command loop; BACK true when
// the user asked for the main loop.
void PLOT4D(int P, int Q, bool& BACK);
// The diagram PLOT4D last drew, drawn again in the viewport in force from the angles it
// computed: no file is read. Nothing when the last PLOT4D drew none.
void RIDISEGNA_PLOT4D();
// Plotter page of that diagram, from the diagram file open on unit U (left rewound).
void PLOT4P(float T1, float T2, int P, int Q, float AMIN, float TMIN, int U);
