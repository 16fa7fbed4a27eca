#pragma once
// Least form of the kinetostatic result viewer, as far as the cam module needs it: the
// viewer's result-file writer writes nothing. The viewer replaces it.

// The result viewer's selection: graph type, selected node and link.
struct SelezioneCineto {
  int TIPOGRAFICO = 0;
  int NODOSEL = 0;
  int ASTASEL = 0;
};
inline SelezioneCineto SELEZIONE_CINETO;

// Writes the two-column result files ("relx.dat", "rely.dat", "modul.dat" or
// "mom.dat") of unknowns U1..U3 for the viewer's selection.
void LEGGIIFILES(int U1, int U2, int U3);
