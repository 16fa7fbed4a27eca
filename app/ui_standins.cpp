#include "app/ui_standins.h"

#include "app/textutil.h"
#include "files/directories.h"

void PLOT_DXF() {}
void MOD_DIR(bool) { MOD_DIR(); }

void SHOWRIFABS(int32_t) {}

void WRITCO() {}
