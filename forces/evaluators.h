#pragma once
// Evaluators of the applied actions at the present step, in SI units (positions m,
// velocities m/s, accelerations m/s^2, link angles in degrees, angular rates rad/s).
// Each reads entry I of the current level and writes its value: a force on the
// (first) node as FX, FY, a couple on the (first) link as C. CALFOR passes reals 3
// and 4 of the entry as FX and FY and real 3 as C, and checks the entry's node, link
// and table numbers before it calls them.
//
// A node-pair direction (ANG of the entry) is kept from the last step while the two
// nodes are at one point; a rate along the line of two nodes at one point is 0.

// Springs and dampers between two nodes (kinds 2, 3, 8, 9).
void FELAST(int I, float& FX, float& FY);
void FVISC(int I, float& FX, float& FY);
void FELAST_NL(int I, float& FX, float& FY);
void FVISC_NL(int I, float& FX, float& FY);
// Springs and dampers between two links or a link and the frame (kinds 5, 6, 10, 11).
void CELAST(int I, float& C);
void CVISC(int I, float& C);
void CELAST_NL(int I, float& C);
void CVISC_NL(int I, float& C);
// Relative angular velocity of the links of entry I: omega2 - omega1, the frame (link
// 0) a link at rest.
float VEL_RELATIVA(int I);

// Tables of time and products of two tables (kinds 14, 15, 17..19, 23..25).
void FORZA_DIP_TEMPO(int I, float T, float& FX, float& FY);
void COPPIA_DIP_TEMPO(int I, float T, float& C);
void FORZA_TABELLE_DOPPIE(int I, float T, float& FX, float& FY);
void COPPIA_TAB_DOPPIE(int I, float T, float& C);

// Masses and inertias as d'Alembert loads, and the induction motor (kinds 7, 12, 13,
// 16, 20..22, 26..28).
void MASSA_CONCENTR(int I, float& FX, float& FY);
void MASSA_VARIABILE(int I, float T, float& FX, float& FY);
void FINERZ_NL(int I, float& FX, float& FY);
void CINERZ_NL(int I, float& C);
void MOM_INERZ_DIP(int I, float T, float& C);
// Writes the motor couple into real 4 of the entry; 0 for data that give no slip law
// (fewer than 1 pole, a nominal speed not below the synchronous one, no nominal torque).
void ASIN(int I);
// Whether poles P, nominal speed NN (rpm) and nominal torque CN give a slip law.
bool MOTORE_VALIDO(int P, float NN, float CN);
