// First form: the cam profiling comes with its own subsystem.
#include "cams/prof.h"

void PROF(bool, int, int, float, int, int& RESULT) { RESULT = 1; }
