#pragma once
// The one-step undo of the modify command: one saved copy of a level's nodes,
// drivers with their laws, step and end time and (when saved with them) guides.
// SALVUNDO takes the copy before an edit; RIPUNDO exchanges it with the live data,
// so a second RIPUNDO gives the edit back.
//
// The copy remembers the level it was taken on and its node count: RIPUNDO on
// another level changes nothing, and the exchange covers the larger of the two
// counts, the count itself exchanged too. The saved guides are exchanged only when the
// last save took them together with the nodes.
#include "platform/ftable.h"
#include "platform/ftext.h"

struct REC_GUIDA;

struct Datiundo {
  int LIVELLO_UNDO = 0;  // level of the copy, 0 before the first save
  int NNODIOLD = 0;
  bool GUIDE_SALVATE = false;  // the last save took the guides
  // Nodes.
  FArray<float, Dim<1, 300>> XUNDO, YUNDO;
  FArray<int, Dim<1, 300>> KODOLD, IPUMECOLD, IPENOLD, IELEMOLD, IPUUGOLD;
  // Drivers, all 40 slots.
  int NINPOLD = 0;
  float PASSOOLD = 0, TMAXOLD = 0;
  FArray<int, Dim<1, 40>> NOD1OLD, NOD2OLD, ITIOLD, ISOTOLD, NCIOLD, NTROLD;
  FArray<float, Dim<1, 40>> TINOLD, TFIOLD, TSINOLD, TCIOLD;
  FArray<FText<50>, Dim<1, 40>> FILOLD;
  FArray<float, Dim<1, 30>, Dim<1, 40>> TEFGOLD, HFOLD, TPOLD;
  FArray<float, Dim<1, 10>, Dim<1, 30>, Dim<1, 40>> DALOLD;
  // Initial position of a constant-velocity or constant-acceleration law before the
  // last save without guides adjusted it.
  FArray<float, Dim<1, 40>> OLDPOS;
  // Saved and scratch vector values (a guide slider's abscissa).
  FArray<float, Dim<1, 204>> SVETTUNDO, SVETTTMP;
  // Angle of every vector at the last save, radians in [0, 2 pi).
  FArray<float, Dim<1, 204>> ANGOLO;
};

inline Datiundo DATIUNDO;

// Back to the start state, freeing the saved guide lists.
void RESET_UNDO();

// Saves the current level. GUIDE true: also the guides and the vector values; false:
// the initial position of each constant-velocity or constant-acceleration law that
// the present geometry lies outside of becomes the present position first.
void SALVUNDO(bool GUIDE);
// The driver counts, step, end time and every driver slot of level L into the copy.
void salva_moti_undo(int L);
// Exchanges the undo copy with the live data of the current level.
void RIPUNDO();

// The guide lists of the copy. Every record of the list held in HEAD erased through
// the selector of that list (2 GUIDE_UNDO, 3 GUIDE_SCAMBIO).
void SVUOTA_LISTA_GUIDE(REC_GUIDA*& HEAD, int SELETTORE);
// A full copy of the guide chain that starts at FROM (nullptr for none).
REC_GUIDA* COPIA_LISTA_GUIDE(REC_GUIDA* FROM);
// The current level's guide list replaced by a full copy of the chain from FROM.
void METTI_GUIDE_LIVELLO(REC_GUIDA* FROM);
