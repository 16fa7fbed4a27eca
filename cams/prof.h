#pragma once
// Cam profiling from a driver's tabulated law.

// ROT: the driver is rotary; N1, N2: its nodes; TAZ: the law's end time (s); UNIT: its
// open tabulation. RESULT 1: back to the calling command; 2: on to the main menu.
void PROF(bool ROT, int N1, int N2, float TAZ, int UNIT, int& RESULT);
