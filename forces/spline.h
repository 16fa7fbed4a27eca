#pragma once
// Natural cubic spline of a numeric table: second derivatives Z of TABELLA(ITAB, LEV)
// from its points 0..NULTIMO. Fewer than three points: an error box, Z unchanged.
void CALCOLA_SPLINE(int ITAB, int LEV);
