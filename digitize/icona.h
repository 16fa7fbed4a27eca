#pragma once
// The panel at the top left of the graphics window that shows what the next pick of
// the digitizing commands creates (the node kind or the driver kind, and whether the
// next node continues the current link), and the cursor mode and anchor of that pick.

// MODE out: 1 driver picks, 2 an ordinary pick, 4 a rubber line from (X, Y). X, Y:
// in, the last cursor point; out, the anchor. For node kind 10 nothing is returned.
// May set MODO_DIG to 12 and FLAG_DIG to 0 (see the body).
void ICONA(int& MODE, float& X, float& Y);
// The panel drawn from the digitizing state as ICONA left it, changing nothing.
void PANNELLO_DIG();
// Arc in screen fractions about (XC, YC) of radius R from A1 to A2 degrees, N steps.
void CIRCLE(float XC, float YC, float R, float A1, float A2, int N);
// Slider symbol on a guide line about (X, Y), with a link stub when LINK is true.
void PATTJ(float X, float Y, float R, bool LINK);
void PATT2(float X, float Y, float R);
