#pragma once
// Which forces exist before the unknowns are numbered: the reaction components of every
// joint (MAT_IN) and the elements and nodes on which the drivers act (AZROT, AZLIN).

// MAT_IN of nodes 1..NNODI: x and y for hinges and carriages, x, y and the moment for
// sliders, nothing for the other kinds.
void CIN_INCOGNITE();
// AZROT, NCOL_AZROT, AZLIN from the drivers of the current level: every absolute rotary
// driver marks the element of its first node in column 1, each relative one the
// elements of its two nodes in a column of its own; a linear driver marks the last node
// of the chain of its first node, with the node of its reaction (the guide node when it
// runs on a guide). More than 19 relative drivers is recorded with CIN_LIMITE.
void CIN_AZIONAMENTI();
// True when a linear driver acts at the end of the chain of NODE.
bool MOVLIN_SU_NODO(int NODE);
