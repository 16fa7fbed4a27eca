#pragma once
// The diagram files of the kinetostatic viewer: the series of up to three unknowns
// (x component, y component, moment) cut out of "sol1.dat" into two-column text files
// (time, value), the components along and across a link, the modulus and the polar
// angle, and the statistics and full scales of the force-graph state.
//
//   "comx.dat" "comy.dat" "mom.dat"   absolute components and moment
//   "relx.dat" "rely.dat"             components along and across the reference link
//   "modul.dat" "anoma.dat" "anomr.dat" modulus, polar angle (degrees) of the absolute
//                                     and of the relative pair
#include <string_view>

// Builds the files and the state for the current TIPOGRAF from the unknowns IX, IY, IM
// (0 absent). False, after an error box naming the file, when "sol1.dat", the positions
// file or a diagram file cannot be opened or written: there is then no diagram to draw. A kind
// outside 1..13 touches no file and is true.
bool LEGGIIFILES(int IX, int IY, int IM);
// The absolute files; FSXY and FSM receive the largest magnitudes of the components and
// of the moment; also the time range, the largest modulus and TIPOSERIE. False as above.
bool LEGFILE(int IX, int IY, int IM, float& FSXY, float& FSM);
// The link-relative files: along and across LINK at every step (LINK 0: the fixed
// direction of the slide of NODE, and LINK then the link of that slide, 0 if none).
bool LEGFILE1(int IX, int IY, int IM, float& FSXY, float& FSM, int NODE, int& LINK);
// FOUT from the pair FX, FY: the modulus (MODULUS true) or the angle in degrees. False,
// after the box naming it, when FOUT cannot be written.
bool FILEPOLARI(std::string_view FX, std::string_view FY, std::string_view FOUT, bool MODULUS);
// Statistics of column ICOL of a file of NCOL numbers a line; with SWAP the extreme of
// largest magnitude goes into VMAX. All 0 for a missing file or no lines.
void VALORI(std::string_view NAME, float& VMIN, float& VMAX, float& VMEAN, float& VRMS, int NCOL, int ICOL,
            bool SWAP);
void VALORI2(std::string_view NAME, float& VMIN, float& VMAX, float& VMEAN, float& VRMS);
// Modulus and angle of (X, Y): the angle in (-pi, pi], 0 at the origin, degrees with DEG.
void FROMXYTOPOL(float X, float Y, float& MOD, float& ANG, bool DEG);
