#pragma once
// The segment commands of the guide menus: deleting, adding and changing one
// segment of GUIDA_CORR, picked by the user.
#include "guides/guide.h"

// Deletes a segment of GUIDA_CORR picked by the user (the only one without asking).
// TIENI_UNO true refuses to delete a guide's only segment; false erases the guide
// with its reference node when its last segment goes.
void CANCELLA_GUIDA(bool TIENI_UNO);
// Adds a segment next to a segment of GUIDA_CORR, on the side the user points at.
void AGGIUNGI_CURVE();
// Changes one segment of GUIDA_CORR in the segment dialog; RESULT 1 when the user
// gave up or missed, else the dialog's result (0 built).
void MOD_TRATTO(int& RESULT);
