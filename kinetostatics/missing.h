#pragma once
// Least form of the kinetostatic analysis and of its result viewer, as far as the cam
// module needs them. The analysis says that its command is not available and leaves
// its results invalid; the viewer's result-file writer writes nothing. The
// kinetostatic analysis replaces them.

// The result viewer's selection: graph type, selected node and link.
struct SelezioneCineto {
  int TIPOGRAFICO = 0;
  int NODOSEL = 0;
  int ASTASEL = 0;
};
inline SelezioneCineto SELEZIONE_CINETO;

// Runs the kinetostatic analysis of the current level; sets CINETOSTATICA_OK on success.
void CINETO();
// Writes the two-column result files ("relx.dat", "rely.dat", "modul.dat" or
// "mom.dat") of unknowns U1..U3 for the viewer's selection.
void LEGGIIFILES(int U1, int U2, int U3);
