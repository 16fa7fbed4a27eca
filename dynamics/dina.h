#pragma once
// Equations of motion of the current level reduced to its independent variables:
// DINAM.RMATM rows and columns 1..NI the generalized mass matrix, column NI + 1 the
// generalized forces (applied forces and couples, gravity, and the inertia forces of
// the bias accelerations). Links contribute through their centre of mass and
// rotation; an active concentrated mass through its node, once. The applied loads are
// evaluated by CALFOR on the force trace unit 37.

// Centre-of-mass and rotation coefficients of link K into TXG, TYG, TA (1..NI), with
// the bias accelerations of the centre less gravity (A0X, A0Y) and of the rotation.
// False for a link whose two nodes no vector joins (a link of the frame: it adds
// nothing).
bool TXYG(double* TXG, double* TYG, double* TA, double& A0X, double& A0Y, double& ALFA0, int K, int ND, int NI,
          const double* RRMAT, const double* RACC, const int* VET);
void DINA(const double* RRMAT, int ND, int NI, const double* RACC, const int* VET);
// The links' configuration terms DINA keeps for the nodes it found them at are
// forgotten (the start of a run: the model may differ).
void DINA_AZZERA();
