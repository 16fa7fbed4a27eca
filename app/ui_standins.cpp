/*
 * Defines SHOWRIFABS so that calls link, ignore their argument and change nothing.
 */
#include "app/ui_standins.h"

void SHOWRIFABS(int32_t) {}
