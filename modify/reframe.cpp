// N of the modify command: a new origin, scale, x axis and symmetry for the nodes of
// the current level. Refused while the level has gears or guides, whose geometry it
// would leave behind.
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/valuedlg.h"
#include "gears/gears.h"
#include "graphics/picking.h"
#include "graphics/zoom.h"
#include "guides/guide.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "modify/modstate.h"
#include "modify/undo.h"
#include "platform/ui.h"

namespace {

// The NUL becomes part of the string, so its size grows by one: "gradi" goes out as six
// characters.
std::string con_nul(std::string s) { return s + '\0'; }

void rifiuto(const char* testo) { platform::ui().message_box(testo, "ERROR MESSAGE", platform::MB_OK); }

// A point with the cursor moved onto a node; false on Escape.
bool punto(const char* prompt, float& x, float& y) {
  char k = ' ';
  VCURSR(2, con_nul(prompt), x, y, k);
  if (k == 27) return false;
  int n = 0;
  NODO(x, y, n, false, 0);
  return true;
}

}  // namespace

// Every question is asked before the first write to the nodes, so Escape or a cancel returns Menu
// with the nodes and the undo copy untouched. The refusals and the completed change return Testa.
Dopo MOD_CMD_N() {
  StatoModifica& S = MODSTATO;
  const int L = DATAB.LIVELLO;
  // 1.
  if (NINGR(L) > 0) {
    rifiuto("Il meccanismo contiene INGRANAGGI: modifica non consentita.");
    return Dopo::Testa;
  }
  if (NUM_GUIDA(L) > 0) {
    rifiuto("Il meccanismo contiene GUIDE: modifica non consentita.");
    return Dopo::Testa;
  }
  // 2. Origin.
  float x0 = S.XC, y0 = S.YC;
  int n = 0;
  NODO(x0, y0, n, false, 0);
  // 3. Scale.
  float s = 1.0f;
  // Zero would collapse the nodes onto the origin and a negative factor would turn them half
  // round, so the question repeats until the value is positive.
  for (;;) {
    bool annullato = false;
    ASKREAL(0, 0, con_nul("FATTORE DI SCALA (>0)"), con_nul(" "), s, 0, 0, annullato);
    if (annullato) return Dopo::Menu;
    if (s > 0) break;
  }
  // 4. Axis.
  double t = 0;
  for (char c = ' ';;) {
    COMANDO(con_nul(" NUOVO ASSE X [P=per due punti / A=angolo / N=senza rotaz.] ? >"), c);
    if (c == 27) return Dopo::Menu;
    if (c == 'P') {
      float xa = x0, ya = y0;
      if (!punto(" PRIMO  PUNTO ? ", xa, ya)) return Dopo::Menu;
      float xb = xa, yb = ya;
      if (!punto(" SECONDO PUNTO ? ", xb, yb)) return Dopo::Menu;
      // The test sums both distances, so 0.006 and 0.003 make 0.009 and are refused as giving no
      // usable direction.
      if (std::fabs(xb - xa) + std::fabs(yb - ya) <= 0.01f) {
        ERRORE(" PUNTI TROPPO VICINI");
        return Dopo::Menu;
      }
      // The nodes turn by the opposite of the line's angle, which lays the line along the new x
      // axis: points (0,0) and (0,5) give -90 degrees.
      t = -DATAN2G(double(yb) - double(ya), double(xb) - double(xa));
      break;
    }
    if (c == 'A') {
      float a = 0;
      bool annullato = false;
      ASKREAL(0, 0, con_nul("ANGOLO ROTAZIONE ASSE X (pos. antiorario) "), con_nul("gradi"), a, 0, 0, annullato);
      if (annullato) return Dopo::Menu;
      t = double(a) * 3.14159265358979323846 / 180.0;
      break;
    }
    if (c == 'N') break;
  }
  // 5. Symmetry.
  double sx = 1, sy = 1;
  for (char c = ' ';;) {
    COMANDO(con_nul(" SIMMETRIA [X=asse x / Y=asse y / E=XY / N=senza simm. ] ? "), c);
    if (c == 27) return Dopo::Menu;
    if (c == 'X') sy = -1;
    else if (c == 'Y') sx = -1;
    else if (c == 'E') sx = sy = -1;
    else if (c != 'N') continue;
    break;
  }
  // 6.-7.
  SALVUNDO(false);
  const double ct = std::cos(t), st = std::sin(t);
  // SALVUNDO has to run before this loop, since it copies the coordinates overwritten here.
  for (int i = 1; i <= DATAB.NNODI(L); ++i) {
    // Both offsets are taken before XM is written, because the new y also needs the old x. The
    // mirror signs act after the turn, so the symmetry refers to the new axes.
    const double u = (double(DATAB.XM(i, L)) - x0) * s, v = (double(DATAB.YM(i, L)) - y0) * s;
    DATAB.XM(i, L) = float((u * ct - v * st) * sx);
    DATAB.YM(i, L) = float((v * ct + u * st) * sy);
  }
  // 8.
  AUTOZOM(DATAB.NNODI(L));
  S.CAMBIATO = true;
  return Dopo::Testa;
}
