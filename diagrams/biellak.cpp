// Kinematics of a point fixed to a link: the link's motion from the analysis, then
// the point's position, velocity, acceleration, radius and centre of curvature and
// projections on the direction at every step.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/textutil.h"
#include "diagrams/biella.h"
#include "diagrams/stepreader.h"
#include "graphics/curves.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "platform/units.h"

namespace {

// Link-motion record: time, x and y of node B (4 bytes each), the line's angle (8
// bytes), B's velocity and acceleration, the angular velocity and acceleration.
constexpr std::size_t LUNGHEZZA_MOTO = 3 * 4 + 8 + 6 * 4;

struct Moto {
  float t, xb, yb;
  double teta;
  float vxb, vyb, axb, ayb, w, a;
};

// The packed record is 12 + 8 + 24 = 44 bytes, while the struct may have padding before teta.
// Fields are therefore copied one by one, and leggi_moto must use the same offsets.
void scrivi_moto(const Moto& m) {
  unsigned char r[LUNGHEZZA_MOTO];
  std::memcpy(r, &m.t, 4);
  std::memcpy(r + 4, &m.xb, 4);
  std::memcpy(r + 8, &m.yb, 4);
  std::memcpy(r + 12, &m.teta, 8);
  const float resto[6] = {m.vxb, m.vyb, m.axb, m.ayb, m.w, m.a};
  std::memcpy(r + 20, resto, sizeof resto);
  fio::write_record(U_MOTO, r, sizeof r);
}

bool leggi_moto(Moto& m) {
  unsigned char r[LUNGHEZZA_MOTO];
  if (fio::read_record_into(U_MOTO, r, sizeof r) != 0) return false;
  std::memcpy(&m.t, r, 4);
  std::memcpy(&m.xb, r + 4, 4);
  std::memcpy(&m.yb, r + 8, 4);
  std::memcpy(&m.teta, r + 12, 8);
  float resto[6];
  std::memcpy(resto, r + 20, sizeof resto);
  m.vxb = resto[0];
  m.vyb = resto[1];
  m.axb = resto[2];
  m.ayb = resto[3];
  m.w = resto[4];
  m.a = resto[5];
  return true;
}

// Rates of the link's rotation from the vector that carries it.
void rotazione(int v, float& w, float& a) {
  const int d = DATAC.NVINP(1, v);
  // A vector whose entry in KVETT is not positive has no solved rate and counts as still.
  auto incognita = [](int u, float& x, float& y) {
    const int k = DATAC.KVETT(1, u);
    x = k > 0 ? KINRIS.SOLVEL(k) : 0.0f;
    y = k > 0 ? KINRIS.SOLACC(k) : 0.0f;
  };
  if (DATAC.KODE(v) == 1) {
    w = a = 0;
  } else if (d > 0 && DATAC.KODE(v) == 6) {
    w = KINAZ.VELOC(d);
    a = KINAZ.ACC(d);
  } else if (d > 0 && DATAC.KODE(v) == 7) {
    // A relative driver: its rates plus those of every vector it follows.
    w = KINAZ.VELOC(d);
    a = KINAZ.ACC(d);
    // A driver at 2 rad/s on a vector turning at 3 rad/s gives 5. The count ends the walk should
    // the chain ever close on itself.
    for (int u = DATAC.INDDIP(v), n = 0; u > 0 && n < 204; u = DATAC.INDDIP(u), ++n) {
      float x = 0, y = 0;
      if (DATAC.NVINP(1, u) > 0) {
        x = KINAZ.VELOC(DATAC.NVINP(1, u));
        y = KINAZ.ACC(DATAC.NVINP(1, u));
      } else {
        incognita(u, x, y);
      }
      w += x;
      a += y;
    }
  } else {
    incognita(v, w, a);
  }
}

// The result runs from 0 up to a full turn: -pi/2 becomes 3/2 pi.
double angolo_pieno(double y, double x) {
  double t = DATAN2G(y, x);
  if (t < 0) t += double(6.2831855f);
  return t;
}

}  // namespace

// Writes one motion record per step until the reader reports the end; an error returns false and
// leaves the steps already written. ANALISI_PUNTO rewinds and reads these records for each point
// it is given.
bool MOTO_BIELLA() {
  const Biella& B = BIELLA;
  for (;;) {
    const int st = LEGGI_PASSO_B();
    if (st == PASSO_FINE) return true;
    if (st == PASSO_ERRORE) return false;
    Moto m;
    rotazione(B.V, m.w, m.a);
    m.t = TEMPO;
    m.xb = DATAB.XSOL(B.B);
    m.yb = DATAB.YSOL(B.B);
    m.teta = angolo_pieno(double(DATAB.YSOL(B.F)) - double(DATAB.YSOL(B.B)),
                          double(DATAB.XSOL(B.F)) - double(DATAB.XSOL(B.B)));
    m.vxb = KINRIS.TAUX(B.B);
    m.vyb = KINRIS.TAUY(B.B);
    m.axb = KINRIS.GAMMAX(B.B);
    m.ayb = KINRIS.GAMMAY(B.B);
    scrivi_moto(m);
  }
}

void ANALISI_PUNTO(float X, float Y) {
  Biella& B = BIELLA;
  const int L = DATAB.LIVELLO;
  // 8. The point's place on the link.
  const float dx = X - DATAB.XM(B.B, L), dy = Y - DATAB.YM(B.B, L);
  const float rho = std::sqrt(dx * dx + dy * dy);
  // The angle from the link's line to the point, constant because the link is rigid. TETA0 must be
  // the line's angle in the position X and Y refer to. With the line at 30 degrees and the point
  // at 90, fi is 60; when the line reaches 100, the point is at 160.
  const double fi = angolo_pieno(dy, dx) - B.TETA0;
  const double c = std::cos(B.DIRR), s = std::sin(B.DIRR);
  Estremi& E = B.EST;
  // The radius limits start inverted, so that an ordinary first radius replaces both.
  E = {0, 0, 0, -1.0e7f, 1.0e7f};
  // 9-11.
  fio::rewind(U_PUNTO);
  fio::rewind(U_MOTO);
  INK(6);
  bool primo = true;
  float t = 0;
  Moto m;
  while (leggi_moto(m)) {
    const double an = m.teta + fi;
    const float rx = float(rho * std::cos(an)), ry = float(rho * std::sin(an));
    const float xt = m.xb + rx, yt = m.yb + ry;
    const float vx = m.vxb - m.w * ry, vy = m.vyb + m.w * rx;
    // B's own acceleration, plus the part towards B from the squared angular velocity and the part
    // across the arm from the angular acceleration.
    const float ax = m.axb - m.w * m.w * rx - m.a * ry, ay = m.ayb - m.w * m.w * ry + m.a * rx;
    const float k = float(double(vx) * double(ay) - double(vy) * double(ax));
    float r = 0, xk = xt, yk = yt;
    // With velocity and acceleration nearly parallel, or the point at rest, there is no finite
    // centre: radius 0 and the point itself as centre are kept.
    if (std::fabs(k) >= 1.0e-7f) {
      // The centre on the concave side whatever the sense of motion.
      const double w = double(vx) * double(vx) + double(vy) * double(vy);
      // With B at rest, m.w = 2, m.a = 0 and an arm of 10 along x, the velocity is (0, 20) and the
      // acceleration (-40, 0). Then k is 800, w is 400, the radius 8000 / 800 = 10, and the centre
      // falls on B.
      r = float(std::sqrt(w * w * w) / std::fabs(double(k)));
      xk = float(double(xt) - double(vy) * w / double(k));
      yk = float(double(yt) + double(vx) * w / double(k));
    }
    // Measured from the given place X, Y and not from the first step, so it need not begin at 0.
    const float sp = float((double(xt) - X) * c + (double(yt) - Y) * s);
    const float ve = float(double(vx) * c + double(vy) * s);
    const float ac = float(double(ax) * c + double(ay) * s);
    // Readers rely on this order: the diagrams take fields 0 to 4, the base trajectory below takes
    // 7 and 8.
    const float rec[9] = {m.t, sp, ve, ac, r, xk, yk, xt, yt};
    fio::write_record(U_PUNTO, rec, sizeof rec);
    E.S = std::max(E.S, std::fabs(sp));
    E.V = std::max(E.V, std::fabs(ve));
    E.A = std::max(E.A, std::fabs(ac));
    E.RMAX = std::max(E.RMAX, r);
    E.RMIN = std::min(E.RMIN, r);
    PTRAC(xt, yt, primo, false);
    t = m.t;
  }
  PTRAC(0, 0, primo, true);
  fio::endfile(U_PUNTO);
  fio::rewind(U_PUNTO);
  // 12. The base point's trajectory.
  if (B.BASE) {
    fio::rewind(U_BASE);
    INK(5);
    float r[9];
    bool p = true;
    while (fio::read_record_into(U_BASE, r, sizeof r) == 0) PTRAC(r[7], r[8], p, false);
    PTRAC(0, 0, p, true);
    fio::rewind(U_BASE);
  }
  // 13. Scales.
  E.S = std::max(E.S, 1.0e-4f);
  E.V = std::max(E.V, 1.0e-4f);
  E.A = std::max(E.A, 1.0e-4f);
  ARROTO(E.S);
  ARROTO(E.V);
  ARROTO(E.A);
  ARROTO(E.RMAX);
  // Merged after the rounding, so the base's extremes are used as stored and both curves fit one
  // scale.
  if (B.BASE) {
    E.S = std::max(E.S, B.ESTB.S);
    E.V = std::max(E.V, B.ESTB.V);
    E.A = std::max(E.A, B.ESTB.A);
    E.RMAX = std::max(E.RMAX, B.ESTB.RMAX);
    E.RMIN = std::min(E.RMIN, B.ESTB.RMIN);
  }
  B.TEND = t;
}
