#include "app/ui_standins.h"

#include "app/keys.h"
#include "app/textutil.h"

void VCURSR(int, std::string_view, float&, float&, char& KEY) { KEY = IICHAR(); }

void ASKREAL(float, float, std::string_view, std::string_view, float& VALORE, int, int, int, int& IANN, int,
             int, int) {
  if (RISPOSTE_ASKREAL.empty()) {
    IANN = 1;
    return;
  }
  VALORE = RISPOSTE_ASKREAL.front();
  RISPOSTE_ASKREAL.pop_front();
  IANN = 0;
}

void DODIALOGBITMAP(bool) {}

void SETSCALEBMPFLAG() {
  SCALEBMP_RICHIESTA = true;
  CHPRES(char(163));
}

void PLOT_DXF() {}
