#pragma once
// The phasing command: every law of the current level side by side in time; keys
// move a law's start, change its end and cycle time, the analysis step and time and
// the window layout, print a law's table, plot the laws, zoom the scheme; G ends.
void PLOT3D();
