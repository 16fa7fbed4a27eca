#pragma once
// Preview of a seven-part segment's acceleration diagram on a cleared screen, with
// its title, axes and time labels, and the question whether all is right.

// D: the segment's DAL(1..10); TS, TE: its start and end time (s); ITRAT: the segment
// number of the title; HT: its lift. ANSWER: 'Y' or 'N'.
void DISDAL(const float* D, float TS, float TE, int ITRAT, float HT, char& ANSWER);
