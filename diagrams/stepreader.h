#pragma once
// One analysis step read back from the result files of the kinematic analysis, for
// the series of command V: positions (unit 2), nodes (10), drivers (their law-file
// units), sliders on guides (113) and unknowns (4), in this order. Each file's time
// goes into TEMPO; positions into XSOL, YSOL; node rates into TAUX ... GAMMAY; driver
// values into POSIZ, VELOC, ACC; unknown rates into SOLVEL, SOLACC; guide abscissae and
// tangents into VSTEP.
#include <string>

#include "platform/ftable.h"

struct Vstep {
  FArray<float, Dim<1, 300>> SGUIDA;                // abscissa of each node on its guide
  FArray<float, Dim<1, 2>, Dim<1, 300>> TGUIDA;     // unit tangent of the guide at the node
};
inline Vstep VSTEP;

inline constexpr int U_XY = 2, U_SVA = 4, U_SVN = 10, U_SVG = 113, U_VA = 3, U_TMP = 8;

// Step reader results.
inline constexpr int PASSO_LETTO = 0, PASSO_FINE = 1, PASSO_ERRORE = -1;

// Reads one step. PASSO_FINE at the end of the positions file; PASSO_ERRORE after
// the read failure has been reported with ERRORE.
int LEGGI_PASSO_V();

// The same for command R: positions, drivers, unknowns, nodes; no guide file.
int LEGGI_PASSO_R();

// The same for the coupler points of command T: only a failed read of the unknowns is
// reported; a positions record that cannot be read ends the reading.
int LEGGI_PASSO_B();

// The same for command U: positions and nodes only. Nothing is shown: a read failure
// of the positions file gives PASSO_ERRORE, a short nodes file keeps the last rates.
int LEGGI_PASSO_U();

// "ERRORE NELL"APERTURA DI "<file>"" for the file actually used.
void ERRORE_APERTURA(const std::string& FILE);
