#pragma once
// Removes every table of level L (0..4) that no force or couple of the level reads,
// moving the later tables down and renumbering the table references to match.
// A reference a type reads that names a table with no points, or lies outside the
// 21 table records, becomes 0.
void ELIMINA_TAB(int L);
