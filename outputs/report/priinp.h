#pragma once
// The drivers of the current level and their motion laws as text.

// Writes the report to UNIT, an open formatted sequential unit, and leaves it open.
void PRIINP(int UNIT);
