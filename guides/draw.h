#pragma once
// Drawing the guides of the current level on the mechanism scheme.
#include "guides/guide.h"

// Smallest and largest x and y of the upper end points of the segments drawn by the
// last DISEGNA_GUIDE (each started at 0, so the extent always holds the origin).
struct EstensioneGuide {
  float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
};
inline EstensioneGuide ESTENSIONE_GUIDE;

// Draws every guide of LIVELLO: its reference symbol and, SEL 0, every segment, else
// only the segments whose INDICE is SEL, in the guide's colour; records the extent.
void DISEGNA_GUIDE(int FIRST, int SEL);
// The extent of the guides of LIVELLO as the next ordinary redraw leaves it, without
// drawing: the automatic zoom takes in guides not drawn yet.
void ESTENSIONE_GUIDE_LIVELLO();
// Arc of centre (XC, YC), radius R, from polar angle A0 through K x SPAN, as chords
// of a tenth of the symbol size.
void DISEGNA_CIRC(float XC, float YC, float SPAN, float A0, float R, int K);
// Line from (X0, Y0) of length |LEN| along ANG.
void DISEGNA_RETTA(float X0, float Y0, float ANG, float LEN);
// Marks the reference point and every segment end of GUIDA_CORR with small circles.
void EVIDENZIA();
