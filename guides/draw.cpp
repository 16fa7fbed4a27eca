#include "guides/draw.h"

void DISEGNA_GUIDE(int, int) { ESTENSIONE_GUIDE = EstensioneGuide{}; }

void GEO_GUIDA(float, int, bool) {}
