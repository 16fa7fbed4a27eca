#pragma once
// Driver assignment on the current level: a rotary absolute driver on a link, a
// rotary relative driver between two links, or a linear driver on a carriage or
// slider (measured from one end of its sliding segment, or along its guide).

// MODE in: 0 adds a driver of the kind in TIPO_MOV_DIG at the link, carriage or
// slider picked at (X, Y); 1 removes the first driver whose first node is the one
// found there (TIPO_MOV_DIG 1 or 3 looks for a link first, any other value for a
// node). MODE out: -1 when nothing was done (after its message, or silently when no
// driver matched or a second pick was cancelled), else as it came in.
// MODIFY: true when the modify command calls: its second picks use the plain cursor,
// where "W" cancels; false from the digitizing loop, where an icon picked at a
// second pick is refused.
// Every refusal leaves the driver table unchanged and TIPO_MOV_DIG 0; the two early
// ends of the guide case (Escape, a direction point off the guide) leave MODE and
// TIPO_MOV_DIG alone.
void ADDINP(float X, float Y, int& MODE, bool MODIFY);
