#pragma once
// Re-assembly of the current level after a change of link lengths, driver positions
// or frame nodes: the entry lists of the dialog, the increments, and the stepped
// Newton-Raphson that carries the mechanism to the new geometry.
#include <string>

#include "platform/ftable.h"

// State of the re-assembly, kept between calls.
struct Mnw {
  // Entry lists (links; rotary drivers then rotary gear entries from NINP+1; linear
  // drivers then rack entries from NINP+1).
  FArray<int, Dim<1, 204>> VETT_ASTE;
  FArray<double, Dim<1, 204>> LUNG_ASTE;
  FArray<std::string, Dim<1, 204>> STR_LUNG_ASTE;
  FArray<int, Dim<1, 40>> VETT_ANG, VETT_PIST;
  FArray<double, Dim<1, 40>> ANG_MOV_ANG, LUNG_MOV_PIST;
  FArray<std::string, Dim<1, 40>> STR_ANG_MOV_ANG, STR_LUNG_MOV_PIST;
  FArray<char, Dim<1, 2>, Dim<1, 30>> TYPEINGR;
  int NA = 0, NR = 0, NL = 0, NG = 0, NC = 0;
  bool INGRANAGGI = false;  // a gear entry was listed
  // Angle of every vector (rad); for a relative driver's vector the angle between links.
  FArray<double, Dim<1, 204>> ANGOLO;
  // Increments: drivers 1..NINP, rotary gear entries NINP+k, racks NINP+NG+k.
  FArray<double, Dim<1, 204>> DELTPOS;
  FArray<double, Dim<1, 204>> MODULO_REF, ANGOLO_REF;
  FArray<int, Dim<1, 2>, Dim<1, 100>> ESTTEL;
  float TOLL_MNW = 5.0e-5f;
  int MAXIT_MNW = 0;  // 0 until the first call sets it
  bool PARAMETRI = false;
  std::string MENU_STRING;
};
inline Mnw MNW;

// Clears the whole state (tests).
void RESET_MNW();

// Open start and end node of every closure loop that runs from frame to frame.
void EST_TEL(FArray<int, Dim<1, 2>, Dim<1, 100>>& ESTTEL);
// Prediction of the vectors for sub-step MODE from POSIZ, DELTAQ.
void STEEP2(int MODE);
// Increment POSIZ(NINP+K) of gear entry K on its vector NV: CODE 'R' turns, 'C' stretches.
void STEEP3(int MODE, int NV, char CODE, int K);
// The 21 Newton-Raphson steps; false at the first step that does not converge
// (the node table then holds the last converged step).
bool PASSI_MNW();
// Entry lists of the links, drivers and gear entries touching N1-N2 (all with 0, 0).
void LISTE_MNW(int N1, int N2);
// Reference geometry of a pass from the node table: vectors, loop ends, loop offsets,
// and in the node-move mode (N1 = 0) node N2 moved by (DX, DY).
void PREPARA_MNW(int N1, int N2, float DX, float DY);
// The guides of a pass: after a guide edit (SAVED) the edited guides and vector values
// put back; in the node-move mode the undo copy takes the guides and a guide's
// reference node N2 carries its guide.
void GUIDE_MNW(int N2, bool SAVED);
// Increments from the values in the lists; links without a driver rescaled at once;
// the start lengths of the stepping.
void INCREMENTI_MNW();
// Text of the recovery menu after a step that does not converge.
std::string MENU_RECUPERO();
// Prints the table of lengths and angles on unit 1 (to the printer) or 6 (on screen).
void STAMPA_MNW(int UNIT);

// The re-assembly command: OK true when all steps converged; N1, N2 the link picked,
// or N1 = 0 and N2 the node moved by (DX, DY); SAVED when the caller saved the undo copy.
void MODMNW(bool& OK, int& N1, int& N2, float DX, float DY, bool SAVED);
