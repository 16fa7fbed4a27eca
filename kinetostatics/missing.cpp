/*
 * Gives callers a LEGGIIFILES that ignores its arguments and returns at once.
 */
#include "kinetostatics/missing.h"

void LEGGIIFILES(int, int, int) {}
