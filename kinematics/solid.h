#pragma once
// Whether a node is carried by a link.

// True when node N, or a node coincident with it, is fixed to the link that ends
// at node L, and N lies on that link's segment within 1 % of its length
// (digitized positions of the current level).
bool SOLID_NODO(int L, int N);
