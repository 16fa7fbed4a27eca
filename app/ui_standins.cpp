#include "app/ui_standins.h"

#include "app/keys.h"
#include "app/textutil.h"

void DODIALOGBITMAP(bool) {}

void SETSCALEBMPFLAG() {
  SCALEBMP_RICHIESTA = true;
  CHPRES(char(163));
}

void PLOT_DXF() {}

void SHOWRIFABS(int32_t) {}
