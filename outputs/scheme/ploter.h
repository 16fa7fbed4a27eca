#pragma once
// The scheme plot: option P of the output command. One plot file with the scheme of
// the current level at a chosen scale (on A3 optionally beside its parameter table),
// or of every present level, one per quarter of the page.

void PLOTER();
// The parameter table of the current level as labels from YTOP down, at x = X (page
// units), text SIZE millimetres high. False when the model is inconsistent (after
// its message): the caller abandons the page.
bool PLOTPR(float SIZE, int X, int YTOP);
