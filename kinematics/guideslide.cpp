/*
 * Finds the sliders whose PUMEC node is a guide and ties the turn of each one's link to the slide
 * along that guide. PATTINGUIDA sets the count that JACOBI tests before it calls EQ_PATTINGUIDA,
 * which numbers the equations in node order and files them under the slider's guide vector o.
 */
#include "kinematics/guideslide.h"

#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"

namespace {

bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }

bool on_guide_slider(int c, int L) {
  if (DATAB.KOD(c, L) != KOD_PATTINO) return false;
  const int p = DATAB.PUMEC(c, L);
  return valid_node(p) && DATAB.KOD(p, L) == KOD_GUIDA;
}

}  // namespace

void PATTINGUIDA() {
  const int L = DATAB.LIVELLO;
  KINSYS.NUMPG = 0;
  for (int c = 1; c <= DATAB.NNODI(L); ++c)
    if (on_guide_slider(c, L) && DATAB.PUUG(c, L) == 0) ++KINSYS.NUMPG;
}

// One equation per slider on a guide: the link's angle turns with the guide's tangent,
// kappa ds - dphi = 0 (row 2 NUMLOOP + r).
void EQ_PATTINGUIDA(bool ROWS) {
  const int L = DATAB.LIVELLO;
  auto& S = KINSYS;
  int r = 0;
  for (int c = 1; c <= DATAB.NNODI(L); ++c) {
    if (!on_guide_slider(c, L)) continue;
    const int m = MINORE(c);
    const int o = NVETT(m, DATAB.PUMEC(c, L));
    int nb;
    if (DATAB.IPEN(c, L) == 1)
      nb = c - 1;
    else if (DATAB.ELEM(c, L) == 0)
      nb = c + 1;
    else
      nb = DATAB.ELEM(c, L);
    const int w = valid_node(nb) ? NVETT(m, MINORE(nb)) : 0;
    // Skipped before r grows, so the rows stay consecutive: with NUMLOOP 2 the first accepted
    // slider gets row 5, the next row 6.
    if (o == 0 || w == 0) continue;
    ++r;
    S.NEQUAZPG(o) = r;
    S.NVETT2PG(o) = w;
    const int R = 2 * DATAC.NUMLOOP + r;
    if (!ROWS || R > KIN_MAXEQ) continue;
    // Only nonzero entries are stored, so JAC must already be zeroed.
    if (DATAC.KVETT(2, o) > 0) S.JAC(R, DATAC.KVETT(2, o)) = GEOGUIDA.CURVATURA(m);
    if (DATAC.KVETT(1, w) > 0) S.JAC(R, DATAC.KVETT(1, w)) = -1.0;
  }
}
