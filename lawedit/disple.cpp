#include "lawedit/disple.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "graphics/primitives.h"
#include "lawedit/disple0.h"
#include "platform/units.h"

namespace {

std::string z(std::string s) { return s + '\0'; }

}  // namespace

void DISPLE(float T0, float& T1, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT) {
  if (!DIAGRAMMA_LEGGE(T0, T1, SMAX, VMAX, AMAX, I, UNIT, false)) {
    // A damaged file ends the drawing and closes its unit; the program goes on.
    SWINDO(0, 1, 0, 1);
    ERASE();
    INK(7);
    ERRORE(z(" ERRORE NELLA LETTURA DEL FILE MAG:LEGGE.DAT\n SUBROUTINE DISPLE"));
    JCLOSE(UNIT, "File: Inplib / [S]:Disple()");
    return;
  }
  INK(7);
  SWINDO(0, 1, 0, 1);
  {
    // A change of the frame's size during the pause shows the diagram anew.
    RidisegnoComando ridisegno([] { RIDISEGNA_DIAGRAMMA_LEGGE(); });
    MESSAGGIO(z(" ... Pausa "));
  }
  ERASE();
}
