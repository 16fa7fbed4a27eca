#pragma once
// Text report of the current level's model: node table, vector model, loops,
// node succession, drivers of the vectors, unknown numbers and incidence.

// Writes the report to UNIT, an open formatted sequential unit; does not open,
// rewind or close it.
void PRINT1(int UNIT);
