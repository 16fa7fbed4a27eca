#pragma once
// The phasing of the current level's laws on HP-GL sheets, five laws to an A4 sheet:
// a strip per law with its displacement over the analysis time and a table of the
// laws' data. Each sheet asks its own plot file; a sheet without one is skipped.
void PLOT3P();
