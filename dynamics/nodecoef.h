#pragma once
// Node velocities through the independent velocities, and the node accelerations
// that remain when the independent accelerations are zero, from the vector paths.
// VET orders the variables: 1..ND the dependent ones, ND+1..ND+NI the independent.
// RRMAT is the constraint Jacobian as reduced by LINEAR (leading dimension LD).

// Position of the first VET(1..N) equal to K; none: " errore in IFINDV", DinStop.
int IFINDV(const int* VET, int N, int K);
// Velocity coefficient of the variable at position K with respect to independent J.
double TAU(const double* RRMAT, int LD, int ND, int K, int J);
// VXNOD, VYNOD (nodes 1..NNODI, columns 1..NI).
void VXYNOD(const double* RRMAT, int ND, int NI, const int* VET);
// AXNOD, AYNOD from the variables' bias accelerations RACC (RACC[v-1]) and the
// velocities DINAM.VELV.
void AXYNOD(const double* RACC);
