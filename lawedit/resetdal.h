#pragma once
// Clears the segment shape fractions DAL of every driver of every level.
void RESET_ALL_DAL();
