#include "app/ui_standins.h"

#include "app/textutil.h"

void PLOT_DXF() {}

void SHOWRIFABS(int32_t) {}
