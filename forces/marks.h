#pragma once
// Marks of nodes and links and the two arrows of the action drawings, in world
// coordinates (mm) on the level's digitised geometry.

// A circle of radius 2 DIM_SIMBOLO about node N (10 chords); nothing for a node
// outside 1..NNODI, the colour then unchanged.
void CERCHIANODO(int N, int C);
// Link L from its NP2 node to its NP node; nothing for an invalid link.
void DISEGNA_ASTA(int L, int C);
// The same as an arrow with its head (a fourteenth of the length) at the NP node.
void DISEGNA_ASTA_FRECCIA(int L, int C);
// An arrow from (X, Y) along A (radians) of the given length, its closed head of size
// HEAD (half-opening 0.3 rad) at the far end ...
void FRECCIAB(float X, float Y, float A, float LENGTH, float HEAD, int C);
// ... and the same arrow ending at (X, Y).
void FRECCIAB_(float X, float Y, float A, float LENGTH, float HEAD, int C);
