#include "lawedit/resetdal.h"

#include "laws/leginp.h"

void RESET_ALL_DAL() { LEGINP.DAL.fill(0.0f); }
