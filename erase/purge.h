#pragma once
// Purge of the nodes of the current level that belong to no link.

// Removes every isolated node, one at a time: its drivers and forces pass to the next
// node at its point (or are dropped when there is none), the coincident chain closes
// over it, and every table that names nodes is renumbered. The force, table and mass
// data go through the spare copy (level 0); the links are rebuilt at the end.
void PURGENODI();
// Whether node N of the current level is isolated: no link ends at it or at the next
// node, it is attached to no link, and a frame or guide node shares its point with a
// later node, a carriage or slider on a link has no reference node.
bool NODO_ISOLATO(int N);
// Every driver end that is node N becomes the next node at N's point (0 when none).
void RIORDINA_MOVENTI(int N);
// Takes node N out of its coincident chain.
void RIORDINA_PUUG(int N);
