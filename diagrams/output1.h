#pragma once
// Command V: the diagrams of a node, a link, a slider or a driver's law picked on the
// scheme, from the result files of the last kinematic analysis.
#include <string_view>

#include "platform/ftable.h"

// Serves key V of the command loop; the loop calls it once the kinematic results are
// valid, with the caption "V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione".
void OUTPUT1(std::string_view CAPTION);

// State of one run of the command.
struct Vstato {
  float WX0 = 0, WDX = 1, WY0 = 0, WDY = 1;    // saved world window of the scheme
  bool ZOOM = false;                           // zoom request
  bool ASSOLUTO = false;                       // pick mode: absolute (right button)
  FArray<float, Dim<1, 40>> XC, YC;            // law icons
  // Angle state of a link series and the start of a slider series.
  double ANG0 = 0, ANGPREC = 0, S0 = 0;
  int GIRI = 0;
};
inline Vstato VSTATO;

// Item kinds of a pick.
inline constexpr int SCELTA_NESSUNA = 0, SCELTA_NODO = 1, SCELTA_ALTRO = 2;

// The pick of command V: the item at the world point (X, Y), the pick ended by KEY. Fills
// DATISCELTA and returns the kind; for a node its number in NODO. After a refusal the
// message has been shown and the result is SCELTA_NESSUNA.
int SCELTA_V(float X, float Y, int KEY, int& NODO);

// Outcomes of a series.
inline constexpr int SERIE_OK = 0, SERIE_ERRORE = 1, SERIE_GUIDA_NULLA = 2;

// Builds the series of the picked item from the open result files into the diagram
// and header files and shows it; LEAVE true asks to go back to the command loop.
// SERIE_ERRORE: the error path has run (scratch files deleted, results invalid);
// SERIE_GUIDA_NULLA: the sliding direction has length 0, the files are closed.
int SERIE_V(int KIND, int NODO, std::string_view CAPTION, bool& LEAVE);

// Angular velocity and acceleration of vector V at the current step.
void VEL_ANGOLARE(int V, float& OM, float& AL);

// Result files of the command: open all (false after an open failure, reported), close all.
bool APRI_RISULTATI_V();
void CHIUDI_RISULTATI_V(std::string_view TAG);
// Error path: closes every file of the command, deletes the process's scratch files,
// marks the results invalid and restores the full screen and the saved world window.
void PERCORSO_ERRORE_V();
