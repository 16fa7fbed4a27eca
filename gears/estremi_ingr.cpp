// First form for levels without gear records: the gear subsystem replaces it with
// the walk over the level's gear and parameter records.
#include "gears/estremi_ingr.h"

void AGGIORNA_ESTREMI_INGR() {}
