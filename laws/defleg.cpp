/*
 * Fills driver records in LEGINP, either with a default law or from another record. DEFLEG takes
 * the stroke and starting value from the geometry of the driver's nodes. DUPINP and DUPLEG both
 * rely on copy_law for the general law fields; the first adds what ties a driver to the mechanism,
 * the second the end conditions of the segments.
 */
#include "laws/defleg.h"

#include <cmath>

#include "app/textutil.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"

namespace {

constexpr float TWO_PI = 6.2831855f;

// Direction from node A to node B in 0..2 pi.
float direction(int A, int B) {
  float xa = 0, ya = 0, xb = 0, yb = 0;
  COORD(xa, ya, A);
  COORD(xb, yb, B);
  float d = ATAN2G(yb - ya, xb - xa);
  if (d < 0.0f) d += TWO_PI;
  return d;
}

// The law fields that a copy of a law carries.
void copy_law(int is, int ls, int it, int lt) {
  LEGINP.ISOTTP(it, lt) = LEGINP.ISOTTP(is, ls);
  LEGINP.TINIZ(it, lt) = LEGINP.TINIZ(is, ls);
  LEGINP.TFINE(it, lt) = LEGINP.TFINE(is, ls);
  LEGINP.TSIN(it, lt) = LEGINP.TSIN(is, ls);
  LEGINP.TCICLO(it, lt) = LEGINP.TCICLO(is, ls);
  LEGINP.NCICLI(it, lt) = LEGINP.NCICLI(is, ls);
  LEGINP.FILEIN(it, lt) = LEGINP.FILEIN(is, ls);
  LEGINP.NTRAT(it, lt) = LEGINP.NTRAT(is, ls);
  // The loop runs over all 30 slots whatever NTRAT says. DEFLEG keeps the parameters of the
  // constant-velocity law in slot 4, and stopping at NTRAT could lose them.
  for (int k = 1; k <= 30; ++k) {
    LEGINP.TEFG(k, it, lt) = LEGINP.TEFG(k, is, ls);
    LEGINP.HF(k, it, lt) = LEGINP.HF(k, is, ls);
    LEGINP.ISOTTPT(k, it, lt) = LEGINP.ISOTTPT(k, is, ls);
    for (int m = 1; m <= 10; ++m) LEGINP.DAL(m, k, it, lt) = LEGINP.DAL(m, k, is, ls);
  }
}

}  // namespace

void DEFLEG(int I) {
  const int L = DATAB.LIVELLO;
  if (I < 1 || I > LEGINP.NINP(L) || I > 40) return;
  // 1. One cycle of constant velocity.
  LEGINP.ISOTTP(I, L) = 3;
  LEGINP.TINIZ(I, L) = 0.0f;
  LEGINP.TSIN(I, L) = 0.0f;
  LEGINP.TCICLO(I, L) = TWO_PI;
  LEGINP.TFINE(I, L) = TWO_PI;
  LEGINP.NCICLI(I, L) = 1;
  LEGINP.FILEIN(I, L) = "";
  // 2. The level's analysis time.
  LEGINP.PASSO(L) = 0.03141593f;
  // With the step set above this makes 6.2831855 / 0.03141593 = 200 steps. Both values belong to
  // the level, so they change for its other drivers too.
  LEGINP.TMAX(L) = TWO_PI;
  // 3. Stroke, velocity and starting position by driver type.
  LEGINP.DAL(5, 4, I, L) = 0.0f;
  LEGINP.DAL(2, 4, I, L) = 0.0f;
  const int n1 = LEGINP.NODINP1(I, L), n2 = LEGINP.NODINP2(I, L);
  const int type = LEGINP.ITIPO(I, L);
  if (type == 3) {
    const int A = MINORE(n1), Am = MINORE(n1 - 1), B = MINORE(n2), Bm = MINORE(n2 - 1);
    // J is the node common to the two links, E1 the far end of the first link and E2 that of the
    // second.
    int J, E1, E2;
    if (A == B) { J = A; E2 = Bm; E1 = Am; }
    else if (A == Bm) { J = A; E2 = B; E1 = Am; }
    else if (Am == B) { J = Am; E2 = Bm; E1 = A; }
    else { J = Am; E2 = B; E1 = A; }
    // The stroke is in degrees but the velocity in radians: 360 degrees in 2 pi s is 1 rad/s.
    LEGINP.DAL(1, 4, I, L) = 360.0f;
    LEGINP.DAL(3, 4, I, L) = 1.0f;
    // The angle of the first link measured from the second. Directions of 30 and 90 degrees give
    // -60, since the difference is not folded back into 0..360.
    LEGINP.DAL(4, 4, I, L) = DEG(direction(J, E1)) - DEG(direction(J, E2));
  } else if (type == 1) {
    LEGINP.DAL(1, 4, I, L) = 360.0f;
    LEGINP.DAL(3, 4, I, L) = 1.0f;
    LEGINP.DAL(4, 4, I, L) = DEG(direction(n1 - 1, n1));
  } else {
    // This length holds when n2 is below 1 and there is no second node to measure to.
    float len = 10.0f;
    if (n2 >= 1) {
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      COORD(x1, y1, n1);
      COORD(x2, y2, n2);
      len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    }
    float stroke = len / 3.0f;
    // The call works on the stroke before it is stored, so the velocity below is derived from the
    // same adjusted value.
    ARROTO(stroke);
    LEGINP.DAL(1, 4, I, L) = stroke;
    LEGINP.DAL(3, 4, I, L) = stroke / 3.1415927f;
    LEGINP.DAL(4, 4, I, L) = len;
  }
}

void DUPINP(int LS, int LT) {
  // Both levels index the tables, so a number outside 1..4 must stop here before anything is read
  // or written.
  if (LS < 1 || LS > 4 || LT < 1 || LT > 4) return;
  LEGINP.NINP(LT) = LEGINP.NINP(LS);
  LEGINP.PASSO(LT) = LEGINP.PASSO(LS);
  LEGINP.TMAX(LT) = LEGINP.TMAX(LS);
  for (int i = 1; i <= 40; ++i) {
    LEGINP.NVET(i, LT) = LEGINP.NVET(i, LS);
    LEGINP.NVETDIP(i, LT) = LEGINP.NVETDIP(i, LS);
    LEGINP.ITIPO(i, LT) = LEGINP.ITIPO(i, LS);
    LEGINP.NODINP1(i, LT) = LEGINP.NODINP1(i, LS);
    LEGINP.NODINP2(i, LT) = LEGINP.NODINP2(i, LS);
    copy_law(i, LS, i, LT);
  }
}

// IT keeps its own type, vectors and nodes, so the copied law then drives a different part of the
// mechanism.
void DUPLEG(int IS, int IT) {
  const int L = DATAB.LIVELLO;
  // Only the table size is checked, not NINP, so IT may be a record that is not counted yet.
  if (IS < 1 || IS > 40 || IT < 1 || IT > 40) return;
  copy_law(IS, L, IT, L);
  // The segments' end conditions belong to the law: without them the copy would be
  // another law.
  for (int k = 1; k <= 30; ++k) {
    for (int m = 1; m <= 2; ++m) {
      LEGINP.VI_VF(m, k, IT, L) = LEGINP.VI_VF(m, k, IS, L);
      LEGINP.AI_AF(m, k, IT, L) = LEGINP.AI_AF(m, k, IS, L);
    }
    LEGINP.TYPELEG(k, IT, L) = LEGINP.TYPELEG(k, IS, L);
  }
}
