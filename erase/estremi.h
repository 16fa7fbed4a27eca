#pragma once
// The saved link ends: for every link of the link list as it stood when it was saved
// (SAVEMASS), its end node NP in ESTR1 and its first node NP2 in ESTR2, kept in step
// with every node removal so that the link can be found again in the rebuilt list.
// One pair of tables for the whole program, counted by NELEM(0) of the mass data; an
// end of 0 is a node that has vanished since.
#include "platform/ftable.h"

inline FArray<int, Dim<1, 75>> ESTR1, ESTR2;

// No saved links: both tables and NELEM(0) cleared.
void RESETESTREMI();
// Every saved end equal to node N becomes 0.
void DELETEESTREMI(int N);
// Renumbers the saved ends through NODONEW after a node removal; a vanished end
// becomes 0 (it never passes to another node at the same point).
void AGGIORNA_ESTREMI();
// Whether saved link K has lost an end node; links outside 1..NELEM(0) count as lost.
bool ESTREMI_PERSI(int K);
// The first link J of the current level's list with NP(J) = ESTR1(K) and NP2(J) =
// ESTR2(K), in that order; 0 when there is none or K has lost an end.
int ASTA_SALVATA(int K);
