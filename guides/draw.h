#pragma once
// Guide drawing and guide geometry, as far as the scheme drawing and the automatic
// window use them. The guide subsystem fills them in; until then no level has a
// guide and nothing is drawn.

// Smallest and largest x and y of the guides of the current level, as left by the
// last DISEGNA_GUIDE (each started at 0, so the extent always holds the origin).
struct EstensioneGuide {
  float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
};
inline EstensioneGuide ESTENSIONE_GUIDE;

// Draws the guides of the current level (SEL 0: every guide) and records their extent.
void DISEGNA_GUIDE(int NON_USATO, int SEL);
// When SALTA is false: geometry of the current guide at abscissa S for node NODO,
// its unit tangent into TANGUI(NODO, current level, 1..2).
void GEO_GUIDA(float S, int NODO, bool SALTA);
