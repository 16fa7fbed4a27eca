#pragma once
// The node and link references of the applied actions of level L (0 the spare copy,
// 1..4 the mechanisms) kept in step with node edits.

// Node references (force classes) renumbered through NODONEW; a reference to a node
// that vanished passes to the next node at its point (PUUG of the current level), or
// becomes 0 when there is none.
void AGGIORNA_NODI_FORZE(int L);
// Drops the entries that lost a node, or a link that lost an end node (the saved link
// ends), then the tables that no entry uses any more.
void CONTROLLA_MAT_FORZE(int L);
// Drops the entries of type 0; the others keep their order.
void ELIMINA_FORZE(int L);
// Clears every node reference to node N (the entries stay until CONTROLLA_MAT_FORZE).
void DELETE_NODI_FORZE(int L, int N);
// No entries: the count and all 20 entries cleared; the tables stay.
void RESET_NODI_FORZE(int L);
