#pragma once
// What a node removal needs of the gear lists.
#include "platform/ftable.h"

// PUUG of all four levels as it was just before a node removal repaired the
// coincident chains: TROVA_INGR recognises through it a gear attached at a removed
// node's chain.
inline FArray<int, Dim<1, 300>, Dim<1, 4>> PUUG2;

// Lowers, for every node removed by the last removal (NODONEW 0), every node
// reference above it in the gear records of the current level.
void AGGIORNA_ESTREMI_INGR();
