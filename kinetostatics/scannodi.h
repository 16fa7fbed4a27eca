#pragma once
// Link count of a level from its node table: one link for every node from the second
// on whose IPEN is 1 and whose kind is neither 8 nor 9; records each link's end nodes
// in NP (the node) and NP2 (the node before it). At most 75 links are listed.
void CIN_SCANNODI(int LEVEL);
