#pragma once
// New drivers and copies of driver records.

// Gives driver I of the current level the default law: one cycle of constant velocity
// over 2 pi s, and resets the level's step and end time. Nothing for I outside 1..NINP.
void DEFLEG(int I);
// Copies the level-wide fields and all 40 driver records of level LS onto level LT.
void DUPINP(int LS, int LT);
// Copies the law of driver IS onto driver IT of the current level, the segments' end
// velocities, accelerations and kinds included.
void DUPLEG(int IS, int IT);
