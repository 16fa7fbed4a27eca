/*
 * Gives SALVA_INGR2 an empty body, so calling it changes nothing.
 */
#include "gears/modify_standins.h"

void SALVA_INGR2() {}
