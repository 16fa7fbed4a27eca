#pragma once
// Start dialog of a dynamics run: the initial velocity of every driver (its symbol
// shown on the scheme), the step, the time, the correction limit and the tolerance.
// Answers go straight into the tables (VELOC, PASSO, TMAX, TFINE_RIS). A cancelled
// question asks whether to abandon the run; N takes the question's default.

// NVAR variables; H, T, N, EPS in as defaults (H and T are offered as the level's
// PASSO and TMAX) and out as answered. From the driver velocities the initial
// velocities DINAM.VEL of the variables follow through the kinematic velocity solve;
// a singular kinematic system is reported and abandons the run.
void DIN_VEL(int NVAR, float& H, float& T, int& N, float& EPS, bool& ABBANDONATO);
// "Vuoi Abbandonare l'Analisi dinamica ? ( Y /N)" until Y or N; true for Y.
bool ABBANDONA();
// Velocity symbol of driver I (rotary or linear) in colour C; the colour is 7 after.
void DISE4(int I, int C);
// Symbol of a linear driver from node N1 along N2.
void DISCAR4(int N1, int N2, int C);
