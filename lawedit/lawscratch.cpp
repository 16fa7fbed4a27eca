/*
 * Asks SCRATCH_NAME for a name on each call, storing none.
 */
#include "lawedit/lawscratch.h"

#include "app/scratch.h"
#include "app/scratchnames.h"

std::string NOME_POLI() { return SCRATCH_NAME(SCR_POLI); }
std::string NOME_LEGGE_DAT() { return SCRATCH_NAME(SCR_LEGGE); }
