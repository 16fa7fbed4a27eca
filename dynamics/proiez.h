#pragma once
// The increments of the variables (m for lengths, rad for angles; DELTAV[v-1] for
// variable v) applied to the vector components of KINVET: each length stretches its
// vector along its own direction, then each angle turns it. A vector of length 0 has
// no direction and keeps its length. The caller rebuilds the nodes (RICALC).
void PROIEZ(const double* DELTAV);
