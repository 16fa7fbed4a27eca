/*
 * Reads ITIPO at DATAB.LIVELLO on each call, so set the level first.
 */
#include "lawedit/isrotante.h"

#include "laws/leginp.h"
#include "model/datab.h"

bool ISROTANTE(int I) { return LEGINP.ITIPO(I, DATAB.LIVELLO) != 2; }
