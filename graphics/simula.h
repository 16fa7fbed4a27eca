#pragma once
// The motion animation, command S: the current level's mechanism replayed step by
// step from the positions file, with step mode, a jump to a time, its settings and
// the shown position kept as the new geometry.
#include <cstdint>

#include "platform/ftable.h"

// Step mode (one step per key press); carries over from one S command to the next.
inline bool PASSO_PASSO = false;

// Point list: x, y and a pen value per point (0 move, 1 draw in the first colour,
// any other draw in the second colour).
inline constexpr int MAX_CLIST_SIMULA = 900;  // one node and two more per attached node
using ClistSimula = FArray<float, Dim<1, 3>, Dim<1, MAX_CLIST_SIMULA>>;

// The S command; the main program calls it once the positions file exists.
void SIMULA();
// Draws the N points of the list: pen exactly 0 moves, exactly 1 draws in colour
// C1, any other value draws in colour C2 and sets C1 again.
void POLYLINECOL(const ClistSimula& CLIST, int32_t N, int16_t C1, int16_t C2);
// Positions the positions file on unit U at a time asked from the user, so that
// the record reached is the next one read; T is the time shown.
void POSIZIONA_SIMULAZIONE(int U, float T);
// Keeps the shown position as the geometry of the current level when the user
// confirms; FATTO tells whether it was kept (the kinematic results are then invalid).
void AGGIORNA_POSIZIONE_CORRENTE(bool& FATTO);
// The same, asking first whether the drivers' phase times become the shown time.
void AGGIORNA_POSIZIONE_CORRENTE2(bool& FATTO);
