#include "app/ui_standins.h"

void PLOT_DXF() {}
