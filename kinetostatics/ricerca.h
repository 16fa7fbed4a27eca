#pragma once
// The rigid elements of the current level: every digitized link one element, with the
// points carried by it as further nodes, and the index from each node to its elements.

// Rebuilds NELEM, NP, NP2, NNSEC, NS of the current level and NEL, ELEMENTI of its
// nodes. A table limit met (75 elements, 30 further nodes, 75 elements at a node) or a
// master node that has no element yet is recorded with CIN_LIMITE and the entry left
// out; the tables are never overrun.
void CIN_RICERCA();
