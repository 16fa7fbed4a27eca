#pragma once
// Vector paths of the nodes: MPATH(n, i) = +1 or -1 when vector i enters the position
// of node n from the frame with that sign (position(n) = frame node + sum of MPATH x
// vector), built along the node succession of the closure loops.

// The first vector joining N1 and N2; S = -1 when it runs from N1 to N2, +1 from N2 to
// N1 (position(N1) = position(N2) + S x vector). No such vector: " errore in CVETT"
// and DinStop.
int ICVETT(int N1, int N2, float& S);
// Fills MPATH (cleared by the caller); coincident nodes end with their chain's first
// node's path.
void DPATH();
