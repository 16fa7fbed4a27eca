#pragma once
// A node of the current level moved by (SPOSTX, SPOSTY), with the constraints the move
// may break put back: a carriage or slider stays on its line, a guide's reference
// node carries its guide and every slider on it, a slider on a guide moves only
// along it.

// Moves node N. OK false when the move was refused and has been taken back (a slider
// off its guide, a guide node without its guide, or corrections that never settle).
// For a carriage or slider SPOSTX, SPOSTY become the displacement applied.
void MODM2(int N, bool& OK);
// Brings every carriage and slider back onto its reference line, sweeping the nodes
// again while a correction turns a link. OK false when the sweeps do not settle
// within ten per node (the caller takes the move back).
void MODM3(int N, bool& OK);
