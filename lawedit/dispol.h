#pragma once
// Preview of one polynomial segment: displacement, velocity and acceleration against
// time, each over its own rounded full scale, with the title and the scales.

// T0, T1: start and end time of the segment (s); H: its lift (mm, or rad when ROT);
// POWER: the exponents (DAL(1..10) of the segment); N: their number, or 12 for the
// fifth-degree polynomial of the segment's own end velocities and accelerations; I, J:
// driver and segment. The samples go to the scratch file NOME_POLI(). A segment
// that does not end after its start is not previewed.
void DISPOL(float T0, float T1, float H, const float* POWER, int N, int I, int J, bool ROT);
