#pragma once
// The editor of a segmented law: the law's diagram over one cycle and a one-key menu
// that inserts, modifies and deletes segments, changes the cycle data, blends, imposes
// accelerations, passes the law through a point, describes and exports it. After every
// executed key the end times and lifts are rebuilt from the durations and lifts, and
// with them the cycle, the law's end, the level's end time TMAX and step PASSO.

// Driver I of the current level; KIND is the law kind before the caller made it a
// segmented one (2 from a file, 3 constant velocity: converted to segments first).
void MOD_TRAT(int I, int KIND);
