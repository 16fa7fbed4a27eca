#include "app/ui_standins.h"

void PLOT_DXF() {}

void SHOWRIFABS(int32_t) {}
