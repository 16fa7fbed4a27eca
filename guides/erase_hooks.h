#pragma once
// First form of the guide records as the element erasure reads them: the level's
// list from VETTINI_GUIDA, each record with the node that stands for the guide
// (kind 11) and the next record, and the guide module's current guide. The guide
// subsystem replaces it with its full records.
#include "platform/ftable.h"

struct REC_GUIDA {
  int NUMERO = 0;             // guide number, 1..NUM_GUIDA in list order
  int NODO_RIF = 0;           // the guide's node
  REC_GUIDA* SUCC = nullptr;  // next guide of the level, null after the last
};

// Head of each level's guide list (levels 1..4), null when the level has none.
inline FArray<REC_GUIDA*, Dim<1, 4>> VETTINI_GUIDA;
// The guide the guide routines work on.
inline REC_GUIDA* GUIDA_CORR = nullptr;

// LIST 0: takes the current guide out of the current level's list, releases it,
// lowers NUM_GUIDA and renumbers the guides left (the walk leaves the current guide
// on the last of them). NODE_FLAG is not read: the guide's node is left in place.
void SUB_ERASE_GUIDA(int LIST, bool NODE_FLAG);
// Releases every guide record of every level.
void RILASCIA_GUIDE();
