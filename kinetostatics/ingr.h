#pragma once
// Gear unknowns and equations of the kinetostatic system: one moment per wheel, on the
// element of the wheel's link, and two force components per rack, appended after the
// other unknowns; for every rack the condition that its contact force lies along its
// slide, for every element after the first of a gear the transmission to the first.
// All gear equations have a right-hand side of 0.

// Numbers the gear unknowns of the current level after those of CIN_MSIS (NINC grows;
// a second call numbers the same), labels the equations and fills their coefficients
// from the present positions (XSOL, YSOL). A wheel whose link is no element, a rack
// without slide, or a table limit is recorded with CIN_LIMITE.
void CIN_INGR();
// The rack coefficients again from the present positions, the numbering kept: the
// step loop calls it at every step, since a slide may turn.
void CIN_INGR_RIGHE();
// The gear matrix and the matrix of the last assembled kinetostatic system, printed on
// the open text unit UNIT of the mechanism report.
void STAMPA_CINETOINGR(int UNIT);
