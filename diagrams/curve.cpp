/*
 * Draws a text file of times and values as a polyline in a window symmetric about zero, stopping
 * at the first line that does not read, and keeps the time range its callers share.
 */
#include "diagrams/curve.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "graphics/primitives.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/units.h"

void CURVE(std::string_view FILE, float TMIN, float TMAX, float FS, bool NEGA) {
  // The negated test also stops a NaN full scale.
  if (!(FS > DIAGRAMMI_TEMPO.FSMIN)) return;
  const int u = GETUNIT();
  if (u <= 0) return;
  int ierr = 0;
  JOPEN(u, FILE, "SEQUENTIAL", "FORMATTED", "OLD", ierr, "File: Curve / [S]: Curve()");
  if (ierr != 0) {
    ERRORE("Impossibile aprire il file " + std::string(FILE));
    return;
  }
  DWINDO(TMIN, TMAX, -FS, FS);
  bool primo = true;
  for (;;) {
    float t = 0, v = 0;
    fio::ListRead r(u);
    r >> t >> v;
    if (r.end() != 0) break;
    if (NEGA) v = -v;
    if (primo) MOVEA(t, v);
    else DRAWA(t, v);
    primo = false;
  }
  JCLOSE(u, "File: Curve / [S]: Curve()");
}

void GET_T_MINMAX(float& TMIN, float& TMAX) {
  TMIN = DIAGRAMMI_TEMPO.TMIN;
  TMAX = DIAGRAMMI_TEMPO.TMAX;
  // An empty or reversed range counts as not stored.
  if (TMAX <= TMIN) {
    TMIN = 0;
    TMAX = LEGINP.TMAX(DATAB.LIVELLO);
  }
}

void SET_T_MINMAX(float TMIN, float TMAX) {
  DIAGRAMMI_TEMPO.TMIN = TMIN;
  DIAGRAMMI_TEMPO.TMAX = TMAX;
}
