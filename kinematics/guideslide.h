#pragma once
// Sliders on guides: their count and their tangency equations.
void PATTINGUIDA();                 // sets KINSYS.NUMPG
void EQ_PATTINGUIDA(bool ROWS);     // NEQUAZPG/NVETT2PG; with ROWS the rows of JAC
