#pragma once
// Driver assignment on the current level.

// Adds (MODE 0) a driver of the kind TIPO_MOV_DIG at the link picked at (X, Y).
// MODE out: -1 when nothing was added (after its message), else as it came in.
// MODIFY: true when the modify command calls (its second picks use the plain cursor).
// Built for the rotary absolute driver; a request of another kind, or a removal,
// adds nothing (MODE -1, TIPO_MOV_DIG 0).
void ADDINP(float X, float Y, int& MODE, bool MODIFY);
