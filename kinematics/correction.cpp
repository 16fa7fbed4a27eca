#include "kinematics/correction.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/messages.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "kinematics/succession.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

namespace {

bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }

// The vector whose angle a dependent vector v follows, or 0 when v follows none.
int angle_source(int v) {
  auto& C = DATAC;
  auto& S = KINSYS;
  const int dip = C.INDDIP(v);
  if (dip == 0 || std::abs(dip) > C.NUMVET || C.KODE(v) == 7) return 0;
  if (C.KODE(std::abs(dip)) == 7) return 0;
  if (dip > 0 && C.KVETT(1, dip) < 1) return 0;
  if (v == S.NVETT2PG(std::abs(dip))) return 0;
  const int r = dip > 0 ? dip : S.NVETT2PG(-dip);
  return r >= 1 && r <= C.NUMVET ? r : 0;
}

// The last components (bit patterns: +0 and -0 give different angles) and angle of
// each vector. All zeros to begin with, as atan2(+0, +0) is +0.
struct AngleMemo {
  FArray<uint64_t, Dim<1, 204>> y, x;
  FArray<double, Dim<1, 204>> angle;
};
AngleMemo angle_memo;

}  // namespace

double KIN_ATAN2(int V, double Y, double X) {
  if (V < 1 || V > 204) return DATAN3(Y, X, 0.0);
  auto& m = angle_memo;
  const uint64_t y = std::bit_cast<uint64_t>(Y), x = std::bit_cast<uint64_t>(X);
  if (m.y(V) != y || m.x(V) != x) {
    m.y(V) = y;
    m.x(V) = x;
    m.angle(V) = DATAN3(Y, X, 0.0);
  }
  return m.angle(V);
}

void INCOGN(const double* SOLUZ) {
  auto& C = DATAC;
  for (int v = 1; v <= C.NUMVET; ++v) {
    KINVET.MATINC(1, v) = C.KVETT(1, v) >= 1 ? SOLUZ[C.KVETT(1, v) - 1] : 0.0;
    KINVET.MATINC(2, v) = C.KVETT(2, v) >= 1 ? SOLUZ[C.KVETT(2, v) - 1] : 0.0;
  }
}

void D1D2D3(VetArray& ANGLE) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& S = KINSYS;
  const int L = DATAB.LIVELLO;

  // ANGLE is read only by the dependent vectors, for their class vector's direction:
  // only those angles are worth an arc tangent.
  static FArray<bool, Dim<1, 204>> read;
  for (int v = 1; v <= C.NUMVET; ++v) read(v) = false;
  for (int v = 1; v <= C.NUMVET; ++v)
    if (const int r = angle_source(v)) read(r) = true;

  for (int v = 1; v <= C.NUMVET; ++v) {
    const int code = C.KODE(v);
    const int dip = C.INDDIP(v);
    // 1. Turn.
    const bool guide_link = dip != 0 && std::abs(dip) <= 204 && S.NVETT2PG(std::abs(dip)) == v;
    if ((C.KVETT(1, v) >= 1 && (dip == 0 || code == 7)) || guide_link) {
      const double c = V.MATINC(1, v);
      const double cs = std::cos(c), sn = std::sin(c);
      const double x = V.DELTAX(v) * cs - V.DELTAY(v) * sn;
      const double y = V.DELTAY(v) * cs + V.DELTAX(v) * sn;
      V.DELTAX(v) = x;
      V.DELTAY(v) = y;
      const double len = std::sqrt(x * x + y * y);
      V.MODULO(v) = V.MODULO(v) >= 0.0 ? len : -len;
    }
    // 2. Stretch, or move the tip along its guide.
    if (C.KVETT(2, v) >= 1) {
      const double d = V.MATINC(2, v);
      const int e = std::abs(C.MATEST(2, v));
      const int g = valid_node(e) ? DATAB.PUMEC(e, L) : 0;
      if (valid_node(g) && DATAB.KOD(g, L) == KOD_GUIDA && SET_GUIDA_PATTINO(g, e)) {
        int out = 0;
        TROVA_ASCISSA(V.SVETT(v), 1.0f, out);
        const float s = float(double(V.SVETT(v)) + d);
        TROVA_ASCISSA(s, float(1.0e-8 + d), out);
        GEO_GUIDA(s, e, out);
        const int f = C.MATEST(1, v);
        V.DELTAX(v) = double(GEOGUIDA.XP(e)) - double(DATAB.XM(f, L));
        V.DELTAY(v) = double(GEOGUIDA.YP(e)) - double(DATAB.YM(f, L));
        V.SVETT(v) = s;
        KINRIS.SNODO(e) = s;
        V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v));
      } else {
        const double f = V.MODULO(v) != 0.0 ? 1.0 + d / V.MODULO(v) : 1.0;
        V.DELTAX(v) *= f;
        V.DELTAY(v) *= f;
        V.MODULO(v) += d;
      }
    }
    // 3. Direction of the positive sense, for the vectors whose dependents follow it.
    if (read(v)) ANGLE(v) = KIN_ATAN2(v, V.DELTAY(v) * V.MODULO(v), V.DELTAX(v) * V.MODULO(v));
    // 4. Exact length of a constant-length vector.
    if (code != 3 && code != 5 && code != 8 && code != 9 && code != 10 && code != 11) {
      if (V.MODULO(v) == 0.0) {
        // No direction to restore the length along; a vector that is 0 by design stays 0.
        if (V.MODULO_I(v) != 0.0) S.MODULO_NULLO = true;
      } else {
        V.DELTAX(v) = V.DELTAX(v) * V.MODULO_I(v) / V.MODULO(v);
        V.DELTAY(v) = V.MODULO_I(v) * V.DELTAY(v) / V.MODULO(v);
        V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v));
      }
    }
  }

  // Dependent vectors keep their reference angle offset to their class vector.
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int r = angle_source(v);
    if (r == 0) continue;
    ANGLE(v) = ANGLE(r) + V.ANGOLO_I(v) - V.ANGOLO_I(r);
    V.DELTAX(v) = std::cos(ANGLE(v)) * V.MODULO(v);
    V.DELTAY(v) = std::sin(ANGLE(v)) * V.MODULO(v);
  }
}

bool RICALC() {
  auto& V = KINVET;
  const int L = DATAB.LIVELLO;
  auto& X = DATAB.XSOL;
  auto& Y = DATAB.YSOL;
  static SuccWalk walk;
  const SuccWalk& W = SUCC_WALK_NOW(walk, false);
  for (int i = 1; i <= W.n; ++i) {
    const SuccStep& t = W.step(i);
    const int a = t.from, b = t.node, j = t.vec, sign = t.sign;
    X(b) = float(double(X(a)) + sign * V.DELTAX(j));
    Y(b) = float(double(Y(a)) + sign * V.DELTAY(j));
    for (int n = DATAB.PUUG(b, L), guard = 0; valid_node(n) && guard < MAXNODI; n = DATAB.PUUG(n, L), ++guard) {
      X(n) = X(b);
      Y(n) = Y(b);
    }
  }
  if (W.fails) {
    ERRORE(" ERRORE IN RICALC");
    return false;
  }
  return true;
}
