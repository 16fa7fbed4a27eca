#pragma once
// Removal of a node or a link of the current level, with everything that cannot exist
// without it, and the renumbering of every table that names nodes.
#include "platform/ftable.h"

// The map of the last node edit: for each node number before it, the node's number
// after it, or 0 for a node that vanished. Filled by REMOVE_NODO for nodes 1..NNODI
// (and by the purge of isolated nodes); read by the renumbering of the saved link
// ends, the forces and the gears.
inline FArray<int, Dim<1, 300>> NODONEW;

// NODONEW of node N, 0 for a node outside 1..NNODI of the current level (none, or a
// reference beyond the table read from a file).
int NODO_RINUMERATO(int N);

// NODE_FLAG true: removes node NODE with every node coincident with it; false: removes
// the link ending at NODE (from NODE-1 to NODE). NNODI of the current level counts the
// nodes that take part. The node table is compacted (the survivors keep their order),
// and the drivers with their laws, the gears, the guides' nodes, the saved link ends
// and the forces of the spare copy (level 0) follow; a driver, force or couple that
// lost its element is dropped. Nothing is shown, redrawn or rebuilt.
void REMOVE_NODO(int NODE, bool NODE_FLAG);

// Deletes the drivers of LEVEL whose first node is 0 (or below): the others move up
// in their order, each with its law (DUPLEG works on the current level, which LEVEL
// must be), and NINP counts them.
void COMPATTA_MOVENTI(int LEVEL);
