#include "app/ui_standins.h"

#include "app/keys.h"
#include "app/textutil.h"
#include "files/directories.h"

void DODIALOGBITMAP(bool) {}

void SETSCALEBMPFLAG() {
  SCALEBMP_RICHIESTA = true;
  CHPRES(char(163));
}

void PLOT_DXF() {}
void MOD_DIR(bool) { MOD_DIR(); }

// First forms of the bitmap services (weak definitions: the bitmap module replaces
// them).
[[gnu::weak]] void SCALEBITMAP(bool& FATTO) { FATTO = false; }
[[gnu::weak]] void RELEASEALLBITMAP() {}

void SHOWRIFABS(int32_t) {}
