#pragma once
// Empties (point count 0) every table of LEVEL that no force or couple of the level
// names in its table columns.
void ELIMINA_TAB(int LEVEL);
