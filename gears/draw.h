#pragma once
// The gears on the mechanism scheme: a dashed line joining the elements of each gear,
// a small circle with the gear number, a rack arrow at each carriage or slider; and
// the pick of a gear by its number.

// Draws every gear of the current level and records the label positions POS_INGR.
void DISEGNA_INGR();
// The gear whose label lies within |X2 - X1| / 200 of (X, Y), the lower number first.
void PINGR(float X, float Y, int& NGEAR, bool& TROVATO);
// Arrowhead of the rack symbol, base centre (X, Y), pointing along ANG.
void ARROW(float X, float Y, float ANG);
