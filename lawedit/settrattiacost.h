#pragma once
// Rebuilds the segments and cycle of driver I of the current level when its law is of
// constant acceleration at the stroke ends (law type 4); other law types are left alone.
void SETTRATTIACOST(int I);
