#pragma once
// The vector components of the current node coordinates (metres during a run).

// DELTAX, DELTAY (second end minus first end) and MODULO of vectors 1..NUMVET of
// KINVET from XSOL, YSOL; an end out of range keeps the point of the vector before.
// Sets DINAM.MODULO_NULLO when a vector whose length is a variable has length 0.
void DELTA1();
// X, Y := XSOL(N), YSOL(N) in double; unchanged for a node out of range.
void COORD1(double& X, double& Y, int N);
