#pragma once
// Command T: the paths of the nodes over the analysis, read back from the positions
// file, with the mechanism at its start, at a jam or at a searched position, one
// node's continuous path, cursor measures, the radius of curvature and the
// relative-frame switch.
#include "platform/ftable.h"

struct Traiett {
  char IDISE[3] = {'Y', 'Y', 'N'};  // mechanism at the start, at the jam, at a search
  FArray<int, Dim<1, 6>> ICOL;       // colours of the paths
  FArray<float, Dim<1, 300>> XP1, YP1;  // the digitised geometry
  FArray<float, Dim<1, 300>> XPD, YPD;  // positions of the searched record
  int NODO_SEL = 0;                  // node of the selected path, 0 none
  int NODO_PLOT = 0;                 // node handed to the plotter page
  bool FINE = false;                 // end marker of the last record read
  // Position search.
  int CRITERIO = 0;
  int N1 = 0, N2 = 0, N3 = 0, N4 = 0;
  float X = 0, Y = 0;
  bool PRIMO = true;                 // next record is the first of a drawing
  float ERRMIN = 0, VAL1 = 0, VAL2 = 0, TTROVATO = 0;
  bool TROVATO = false;              // a record was accepted in the last drawing
  bool ERRORE = false;               // a read failure ended the command
  float PX = 0, PY = 0;              // where the next measure's cursor starts
};
inline Traiett TRAIETT;
inline void RESET_TRAIETT() { TRAIETT = Traiett{}; }

// Serves key T of the command loop; called once the kinematic results are valid.
void PLOT0D();
// Whole picture; leaves XM, YM equal to XP1, YP1. PASSI_SOLI: from the pass loop
// (after a zoom), without clearing the page or the search's first-record flag.
void DISEGNA_TRAIETTORIE(bool PASSI_SOLI = false);
// Plotter page of the picture: options IDISE, the time of the searched position,
// sheet 3 (A3) or 4 (A4), the node whose path is plotted (0: the dots of all nodes).
void PLOT0P(const char IDISE[3], float TRICH, int FOGLIO, int NODO);
// Colour of node N's dots and path.
int COLORE_NODO(int N);
