#pragma once
// The line of the two nodes of a node-pair entry at the present step, shared by the
// evaluators.

struct Coppia_nodi {
  float dx = 0, dy = 0, l = 0;  // node 1 - node 2, and their distance (m)
  float dvx = 0, dvy = 0;       // relative velocity (node 1 - node 2; node 1's own for one node)
  float vr = 0;                 // rate of the distance, 0 while the nodes are at one point
  float ang = 0;                // direction from node 2 to node 1 (ANG, updated)
};

// The geometry of entry I; updates ANG of the entry (kept while the nodes coincide).
Coppia_nodi COPPIA_NODI(int I);
// FX, FY of a force F along ANG of entry I (positive: node 1 pushed from node 2).
void LUNGO_LINEA(int I, float F, float& FX, float& FY);
