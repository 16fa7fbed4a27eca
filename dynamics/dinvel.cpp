/*
 * Runs the start dialog of a dynamic run and draws the symbol of the driver being asked about.
 * DIN_VEL takes the driver velocities first, solves the kinematic unknowns for them and fills
 * DINAM.VEL; only then does it ask for step, time, correction limit and tolerance. Every cancelled
 * question passes through ABBANDONA, and a confirmed one ends the dialog with ABBANDONATO set.
 * DIN_PREPARA must have run before, since the variable numbers in MVAR and the coordinates in XSOL
 * and YSOL are read here.
 */
#include "dynamics/dinvel.h"

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "dynamics/delta.h"
#include "dynamics/dynstate.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "kinematics/kinstate.h"
#include "kinematics/unknowns.h"
#include "kinematics/velacc.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {

using namespace std::string_literals;

constexpr float PI_F = 3.14159265f;

// One real question; a cancel asks whether to abandon, N keeps the default.
bool chiedi_reale(const char* domanda, const char* unita, float& valore, bool& abbandonato) {
  bool annullato = false;
  float v = valore;
  ASKREAL(0, 0, domanda, unita, v, 0, 0, annullato);
  if (annullato) {
    if (ABBANDONA()) {
      abbandonato = true;
      return false;
    }
    abbandonato = false;
    // Drops whatever the cancelled question left in v, so declining to abandon counts as accepting
    // the default.
    v = valore;
  }
  valore = v;
  return true;
}

void linea(float x0, float y0, float x1, float y1) {
  MOVEA(x0, y0);
  DRAWA(x1, y1);
}

// Closed arrowhead at T with its two other corners given by the angles a and b.
void punta(float tx, float ty, float e, float a, float b) {
  MOVEA(tx, ty);
  // An angle a puts the corner at (sin a, -cos a) from the tip: for a = 0 it lies straight below,
  // so the head points up, the counterclockwise direction at polar angle 0.
  DRAWA(tx + e * std::sin(a), ty - e * std::cos(a));
  DRAWA(tx + e * std::sin(b), ty - e * std::cos(b));
  DRAWA(tx, ty);
}

float xy(int n, bool x) {
  float X = 0.0f, Y = 0.0f;
  COORD(X, Y, n);
  return x ? X : Y;
}

}  // namespace

bool ABBANDONA() {
  char c = ' ';
  do MESSAGGIOYN("Vuoi Abbandonare l'Analisi dinamica ? ( Y /N)"s + '\0', c);
  while (c != 'Y' && c != 'N');
  return c == 'Y';
}

void DISCAR4(int N1, int N2, int C) {
  const float s = DIM_SIMBOLO;
  const float px = xy(N1, true), py = xy(N1, false), qx = xy(N2, true), qy = xy(N2, false);
  const float rx = xy(N1 + 1, true), ry = xy(N1 + 1, false);
  INK(int16_t(C));
  // 1. A stroke up from P and a short arrow along +x.
  const float t20 = std::tan(20.0f * PI_F / 180.0f);
  MOVEA(px, py);
  DRAWR(0.0f, 2 * s);
  DRAWR(6 * s, 0.0f);
  DRAWR(-2 * s, 2 * s * t20);
  DRAWR(0.0f, -4 * s * t20);
  DRAWR(2 * s, 2 * s * t20);
  // 2. The side of the offset line.
  auto giro = [](float a) { return a <= 0.0f ? a + 2 * PI_F : a; };
  const float t1 = giro(std::atan2(py - qy, px - qx)), t2 = giro(std::atan2(ry - qy, rx - qx));
  // The offset is square to the line from Q to P. With P seen at 90 degrees and the third node at
  // 180, phi is 0 and the line shifts along +x.
  const float phi = t1 > t2 ? t1 + PI_F / 2 : t1 - PI_F / 2;
  const float ox = 2 * s * std::cos(phi), oy = 2 * s * std::sin(phi);
  // 3. Strokes to the offset line.
  linea(qx, qy, qx + ox, qy + oy);
  linea(px, py, px + ox, py + oy);
  // 4. The offset line with a gap at its middle.
  const float ax = qx + ox, ay = qy + oy, bx = px + ox, by = py + oy;
  const float L = std::hypot(bx - ax, by - ay);
  // Coincident ends give no direction to divide by; the strokes already drawn stay.
  if (L <= 0.0f) return;
  const float ux = (bx - ax) / L, uy = (by - ay) / L;
  // The gap never exceeds a quarter of the line: for L = 8s it is 2s, running from 3s to 5s.
  const float gap = std::fmin(4 * s, L / 4);
  const float m1 = L / 2 - gap / 2, m2 = L / 2 + gap / 2;
  linea(ax, ay, ax + ux * m1, ay + uy * m1);
  linea(ax + ux * m2, ay + uy * m2, bx, by);
  // 5. Three sides of a box across the gap, open towards P'.
  const float nx = -uy * s, ny = ux * s;
  const float c1x = ax + ux * m2, c1y = ay + uy * m2, c0x = ax + ux * m1, c0y = ay + uy * m1;
  MOVEA(c1x + nx, c1y + ny);
  DRAWA(c0x + nx, c0y + ny);
  DRAWA(c0x - nx, c0y - ny);
  DRAWA(c1x - nx, c1y - ny);
}

void DISE4(int I, int C) {
  const int L = DATAB.LIVELLO;
  const float s = DIM_SIMBOLO;
  switch (LEGINP.ITIPO(I, L)) {
    case 2:
      DISCAR4(LEGINP.NODINP1(I, L), LEGINP.NODINP2(I, L), C);
      break;
    case 1: {
      const int A = LEGINP.NODINP1(I, L);
      int c = A - 1, p = A;
      // The arm's centre is the node before A, unless A itself is the ground hinge; then the two
      // swap.
      if (DATAB.KOD(A, L) == KOD_CERNIERA_TERRA) {
        c = A;
        p = A - 1;
      }
      const float cx = xy(c, true), cy = xy(c, false), px = xy(p, true), py = xy(p, false);
      INK(int16_t(C));
      linea(cx, cy, px, py);
      const float r = 0.75f * std::hypot(px - cx, py - cy);
      if (r <= 0.0f) break;
      // The arc reaches al to either side of the arm. With r = 40s, al is about 0.1 rad, so the
      // arc is about 8s long whatever the arm's length.
      const float th = std::atan2(py - cy, px - cx), al = std::atan(4 * s / r);
      CERCHI(cx, cy, r, th - al, th + al, 6);
      const float tx = cx + r * std::cos(th + al), ty = cy + r * std::sin(th + al);
      punta(tx, ty, 1.5f * s, th + al - 0.35f, th + al + 0.35f);
      break;
    }
    case 3: {
      const int n1 = LEGINP.NODINP1(I, L), n2 = LEGINP.NODINP2(I, L);
      const int l1[2] = {n1 - 1, n1}, l2[2] = {n2 - 1, n2};
      int c = 0, p1 = 0, p2 = 0;
      for (int a = 0; a < 2 && c == 0; ++a)
        for (int b = 0; b < 2 && c == 0; ++b)
          if (MINORE(l1[a]) != 0 && MINORE(l1[a]) == MINORE(l2[b])) {
            c = l1[a];
            p2 = l1[1 - a];
            p1 = l2[1 - b];
          }
      if (c == 0) break;
      const float cx = xy(c, true), cy = xy(c, false);
      const float d1 = std::hypot(xy(p1, true) - cx, xy(p1, false) - cy);
      const float d2 = std::hypot(xy(p2, true) - cx, xy(p2, false) - cy);
      const float d = std::fmin(d1, d2);
      // Arms shorter than 10s shrink the symbol to fit: d = 6s gives r = 3s and e = 0.9s.
      const float r = 10 * s > d ? 0.5f * d : 5 * s, e = 10 * s > d ? 0.15f * d : 1.5f * s;
      auto giro = [](float a) { return a < 0.0f ? a + 2 * PI_F : a; };
      float a1 = giro(std::atan2(xy(p1, false) - cy, xy(p1, true) - cx));
      const float a2 = giro(std::atan2(xy(p2, false) - cy, xy(p2, true) - cx));
      // Keeps the sweep counterclockwise across zero: 350 to 20 degrees becomes -10 to 20.
      if (a1 > a2) a1 -= 2 * PI_F;
      INK(int16_t(C));
      CERCHI(cx, cy, r, a1, a2, 10);
      const float tx = cx + r * std::cos(a2), ty = cy + r * std::sin(a2);
      punta(tx, ty, e, a2 - 0.45f, a2 + 0.25f);
      break;
    }
    default:
      return;
  }
  INK(7);
}

void DIN_VEL(int NVAR, float& H, float& T, int& N, float& EPS, bool& ABBANDONATO) {
  auto& D = DINAM;
  const int L = DATAB.LIVELLO;
  ABBANDONATO = false;
  // 1. The scheme.
  AUTOZOM(DATAB.NNODI(L));
  NUMNOD(false);
  // 2. Driver velocities.
  const int ninp = LEGINP.NINP(L) > 40 ? 40 : LEGINP.NINP(L);
  for (int i = 1; i <= ninp; ++i) {
    DISE4(i, 9);
    // Stays 0 for a driver of another type, which is not asked about.
    float v = 0.0f;
    const int tipo = LEGINP.ITIPO(i, L);
    if (tipo == 1 || tipo == 2 || tipo == 3) {
      const char* domanda = tipo == 3 ? "VELOCITA' REL. MOVENTE (verde)" : "VELOCITA'MOVENTE (verde)";
      if (!chiedi_reale(domanda, tipo == 2 ? "m/s" : "rad/s", v, ABBANDONATO)) return;
    }
    KINAZ.VELOC(i) = v;
    DISE4(i, 5);
  }
  // 3, 4. Velocities of the kinematic unknowns for these driver velocities.
  DELTA1();
  SKVETT();
  int ier = 0;
  VELOX(ier);
  // With no equations there is nothing to solve, so the error code is ignored.
  if (KIN_NEQ() >= 1 && ier != 0) {
    ERRORE("ANALISI DINAMICA: SISTEMA CINEMATICO SINGOLARE,\nVELOCITA' INIZIALI NON CALCOLABILI"s + '\0');
    ABBANDONATO = true;
    return;
  }
  // 5. Initial velocity of every variable: a driven member takes its driver's, an
  // unknown member the velocity solved for it.
  for (int k = 1; k <= NVAR; ++k)
    for (int j = 1; j <= DATAC.NUMVET; ++j)
      for (int m = 1; m <= 2; ++m) {
        if (D.MVAR(m, j) != k) continue;
        // MVAR keeps the length in row 1 and the angle in row 2, while NVINP and KVETT keep them
        // the other way round, hence 3 - m. A variable with neither a driver nor an unknown keeps
        // the 0 from DIN_PREPARA.
        const int drv = DATAC.NVINP(3 - m, j);
        if (drv >= 1 && drv <= 40) D.VEL(k) = KINAZ.VELOC(drv);
        const int unk = DATAC.KVETT(3 - m, j);
        if (unk >= 1) D.VEL(k) = KINRIS.SOLVEL(unk);
      }
  // 6. Step.
  H = LEGINP.PASSO(L);
  if (!chiedi_reale(" PASSO DI INTEGRAZIONE ?", "s", H, ABBANDONATO)) return;
  // Stored at once, so a new step survives abandoning a later question; DINAMICA compares it
  // afterwards to drop outdated results.
  LEGINP.PASSO(L) = H;
  // 7. Time, greater than the step.
  for (;;) {
    float t = LEGINP.TMAX(L);
    if (!chiedi_reale(" TEMPO DI INTEGRAZIONE ?", "s", t, ABBANDONATO)) return;
    // A time equal to the step is refused too, and the question returns with the stored TMAX.
    if (t > H) {
      T = t;
      break;
    }
  }
  LEGINP.TMAX(L) = T;
  // Holds for a run that reaches its end; a jam replaces it with the time of the last record.
  TFINE_RIS = T;
  // 8. Correction limit, at least 2.
  for (;;) {
    int n = N;
    bool annullato = false;
    ASKINT(0, 0, " INTERAZIONI MASSIME ?", " ", n, 0, annullato);
    if (annullato) {
      if (ABBANDONA()) {
        ABBANDONATO = true;
        return;
      }
      n = N;
    }
    if (n > 1) {
      N = n;
      break;
    }
  }
  // 9. Tolerance, asked in thousandths of a metre.
  float t = 1000.0f * EPS;
  // A tolerance of 3.0e-5 is offered as 0.03; an answer of 0.05 becomes 5.0e-5.
  if (!chiedi_reale(" TOLLERANZA [ X 1000] ?", " ", t, ABBANDONATO)) return;
  EPS = t / 1000.0f;
}
