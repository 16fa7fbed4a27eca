#pragma once
// The applied loads of one analysis step: every active action of the current level
// evaluated at TEMPO on the present step's positions, velocities and accelerations,
// which the caller has put in SI units (m, m/s, m/s^2).

// Fills VETF (N, nodes 1..NNODI) and VETC (N*m, links 1..NELEM) and appends one trace
// record to the open text unit UNIT ("forze.dat"). A force on a node reaches every
// node after it in its chain of coincident nodes; a pair's value goes to its first
// node or link and, with the opposite sign, to its second (link 0, the frame, takes
// nothing). An entry that names a node, link or table the level does not have adds
// nothing. Allocates nothing.
void CALFOR(int UNIT);
// True when the active flag of entry I of the current level is exactly 1.
bool FORZA_ATTIVA(int I);
