#pragma once
// The gear part of the mechanism report.

// Writes on the open formatted unit UNIT the gears of the current level with each
// element's coefficient, nodes, vector and column, then the gear rows MATINGR and the
// kept system matrix JACINGR.
void STAMPA_STRUTTURA(int UNIT);
