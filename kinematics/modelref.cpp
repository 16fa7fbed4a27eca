/*
 * Looks up the vector that joins two nodes, and rebuilds the components and lengths of the vectors
 * in KINVET from the digitized node positions. Both functions take the foot and tip of a vector
 * from MATEST. For some vectors whose tip lies on a guide, the rebuild also searches the guide for
 * the tip's position along it, so it changes the shared guide state too.
 */
#include "kinematics/modelref.h"

#include <cmath>
#include <cstdlib>

#include "app/messages.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"

int NVETT(int A, int B) {
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    const int a = DATAC.MATEST(1, v), b = DATAC.MATEST(2, v);
    if ((b == A && a == B) || (b == B && a == A)) return v;
  }
  return 0;
}

void DELTA() {
  auto& C = DATAC;
  auto& V = KINVET;
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= C.NUMVET; ++i) {
    const int foot = C.MATEST(1, i);
    const int tip = std::abs(C.MATEST(2, i));
    if (foot < 1) {
      ERRORE("Debug: Ipiede 0 in delta()");
      return;
    }
    if (tip == 0) {
      ERRORE("Debug: Ipunta 0 in delta()");
      return;
    }
    if (foot > MAXNODI || tip > MAXNODI) return;
    V.DELTAX(i) = double(DATAB.XM(tip, L) - DATAB.XM(foot, L));
    V.DELTAY(i) = double(DATAB.YM(tip, L) - DATAB.YM(foot, L));
    V.MODULO(i) = std::sqrt(V.DELTAX(i) * V.DELTAX(i) + V.DELTAY(i) * V.DELTAY(i));
    const int g = DATAB.PUMEC(tip, L);
    if (g >= 1 && g <= MAXNODI && DATAB.KOD(g, L) == KOD_GUIDA && (C.KODE(i) == 10 || C.KODE(i) == 11) &&
        SET_GUIDA_ORIGINE(g)) {
      bool a3 = false, a5 = false;
      TROVA(DATAB.XM(tip, L), DATAB.YM(tip, L), a3, 2, a5, -1);
      // The second search runs only when the first leaves a5 false; ASCISSA_GUIDA is read after
      // either one.
      if (!a5) {
        float w = 0.0f;
        TROVA2(DATAB.XM(tip, L), DATAB.YM(tip, L), 0.0f, w, 0);
      }
      V.SVETT(i) = ASCISSA_GUIDA;
    }
  }
}
