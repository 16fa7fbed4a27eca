#pragma once
// Value queries on the kinetostatic diagrams: on the time curves at a pointed or typed
// time, on the polar diagrams at a point snapped onto either curve. The values at that
// time are read from the result files by interpolation and shown with the mechanism
// in its position at that instant.

// MODO: 1 absolute components, 2 components along and across the link. Runs until
// Escape; for a polar diagram hands over to RICH_GRAFPOLARI.
void RICH_VAL(int MODO);
void RICH_GRAFPOLARI(float FS);
// The recorded point of a polar curve (files open on UX, UY) nearest to (X, Y): its
// time and those of the records before and after it; DIST -1 on a closed unit or a
// read failure.
void CERCA_NELFILE(int UX, int UY, float X, float Y, float& TPREV, float& TNEAR, float& TNEXT, float& DIST);
// The time of the foot of (X, Y) on the curve through the three records found.
void INTERPOLAP(int UX, int UY, float X, float Y, float TNEAR, float TPREV, float TNEXT, float& T);
