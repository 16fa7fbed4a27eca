#pragma once
// Rebuilds the segments and cycle of driver I of the current level when its law is of
// constant acceleration at the stroke ends (law type 4) from the stroke, acceleration,
// velocity and start position kept in DAL(1..4,4); other law types are left alone.
void SETTRATTIACOST(int I);
