#include "kinetostatics/ricerca.h"

#include "kinetostatics/scannodi.h"
#include "model/datab.h"

// First form: the link list of the current level (NELEM, NP, NP2). The kinetostatic
// analysis adds the node lists of the links.
void CIN_RICERCA() { CIN_SCANNODI(DATAB.LIVELLO); }
