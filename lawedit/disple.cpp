#include "lawedit/disple.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "graphics/primitives.h"
#include "lawedit/disple0.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

std::string z(std::string s) { return s + '\0'; }

}  // namespace

void DISPLE(float T0, float& T1, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT) {
  fio::rewind(UNIT);
  TESTATA_LEGGE(I, T1, SMAX, VMAX, AMAX);

  SWINDO(0.02f, 0.96f, 0.0128f, 0.794f);
  DWINDO(T0, T1, -1.0f, 1.0f);
  ASSE_TEMPI_LEGGE(T0, T1);

  const float scala[3] = {SMAX, VMAX, AMAX};
  for (int c = 0; c < 3; ++c) {
    INK(int16_t(c + 1));
    fio::rewind(UNIT);
    bool primo = true;
    for (;;) {
      LawRecord r;
      const int ios = read_law_record(UNIT, r);
      if (ios == fio::IOS_EOF) break;
      if (ios != 0) {
        // A damaged file ends the drawing and closes its unit; the program goes on.
        SWINDO(0, 1, 0, 1);
        ERASE();
        INK(7);
        ERRORE(z(" ERRORE NELLA LETTURA DEL FILE MAG:LEGGE.DAT\n SUBROUTINE DISPLE"));
        JCLOSE(UNIT, "File: Inplib / [S]:Disple()");
        return;
      }
      const float v = (c == 0 ? r.s : c == 1 ? r.v : r.a) / scala[c];
      if (primo)
        MOVEA(r.t, v);
      else
        DRAWA(r.t, v);
      primo = false;
    }
  }
  INK(7);
  SWINDO(0, 1, 0, 1);
  MESSAGGIO(z(" ... Pausa "));
  ERASE();
}
