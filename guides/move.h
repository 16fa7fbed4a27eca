#pragma once
// Moving a guide rigidly, and the duplication of a guide picked by the user.
#include "guides/guide.h"

// Moves the guide of the current level whose reference node is NODE so that its
// reference point (and the reference node) comes to (X, Y), every segment keeping
// its shape, abscissae and angles. GUIDA_CORR and TRATTO_CORR are empty on return.
void SPOSTA_GUIDA(float X, float Y, int NODE);
// Copies a guide picked by the user to a picked origin, with the level's node being
// entered (NNODI) as its reference node; CANCELLED 1 when the user gave up, the pick
// missed or the level is full, 0 when the copy was made.
void DUPLICA_GUIDA(int& CANCELLED);
