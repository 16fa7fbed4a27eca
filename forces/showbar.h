#pragma once
// Marks of centres of mass and coordinate axes on the scheme, drawn in exclusive-or
// mode (a second identical call removes them) unless SHOWFRAME is told otherwise.

void SHOWBAR(float X, float Y, float RAGGIO, int COLORE);
// Every link of the current level: COL_MASSA when it has a mass or an inertia,
// COL_VUOTA otherwise.
void SHOWALLBAR(float RAGGIO, int COL_MASSA, int COL_VUOTA);
// The link frame of link K on the initial geometry: x axis FX*L, y axis FY*L long
// (an axis with a factor of 0 or below is not drawn), heads of side L/14.
void SHOWAXIS(int K, int COLX, int COLY, float FX, float FY);
void SHOWAXIS2(int K, int COLX, int COLY);
void SHOWFRAME(float X0, float Y0, float ANGOLO, float LUNG, float TESTA, int COLX, int COLY, bool XOR);
