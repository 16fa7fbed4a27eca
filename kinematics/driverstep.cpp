#include "kinematics/driverstep.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "guides/geometry.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "kinematics/correction.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "platform/units.h"

namespace {

bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }

constexpr float DUEPI = 6.2831855f;

float wrap(float a) { return a < 0.0f ? a + DUEPI : a; }

// Turn that the drivers add in this step along the dependency chain of k, in single
// precision. A step onto a guide class replaces the sum by the last driver's turn plus
// the turn of the guide's tangent.
float chain_sum(int k) {
  auto& C = DATAC;
  auto& A = KINAZ;
  float S = 0.0f, dd = 0.0f;
  bool add = true;
  for (int guard = 0; guard <= 2 * C.NUMVET + 2; ++guard) {
    if (add) {
      const int d = C.NVINP(1, k);
      dd = (d >= 1) ? float(A.POSIZ(d) - A.POSOLD(d)) : 0.0f;
      S += dd;
    }
    const int dip = C.INDDIP(k);
    if (dip == 0) return S;
    if (dip < 0) {
      const int g = -dip;
      if (g > C.NUMVET) return S;
      S = dd + KINVET.DELTAM(g);
      if (g == k) return S;
      k = g;
      add = false;
      continue;
    }
    if (dip > C.NUMVET || dip == k || !(C.KODE(dip) == 6 || C.KODE(dip) == 7)) return S;
    k = dip;
    add = true;
  }
  return S;
}

// Direction of the link a linear driver d slides along.
double link_dir(int d) {
  const int L = DATAB.LIVELLO;
  const int r = LEGINP.NODINP1(d, L), s = LEGINP.NODINP2(d, L);
  const int m = (valid_node(r) && s == DATAB.PUMEC(r, L)) ? s + 1 : s - 1;
  if (!valid_node(m) || !valid_node(s)) return 0.0;
  const int a = MINORE(m), b = MINORE(s);
  const float dy = DATAB.YSOL(a) - DATAB.YSOL(b);
  const float dx = DATAB.XSOL(a) - DATAB.XSOL(b);
  return DATAN3(double(dy), double(dx), 0.0);
}

void set_vec(int i, double ang, double len) {
  KINVET.DELTAX(i) = std::cos(ang) * len;
  KINVET.DELTAY(i) = std::sin(ang) * len;
  KINVET.MODULO(i) = len;
}

}  // namespace

void STEEP1(bool& FIRST) {
  auto& A = KINAZ;
  const int L = DATAB.LIVELLO;
  const int NINP = LEGINP.NINP(L);
  if (FIRST) {
    for (int d = 1; d <= KIN_MAXDRV; ++d) A.POSOLD(d) = 0.0;
  }
  for (int v = 1; v <= DATAC.NUMVET; ++v) KINVET.SPOSTINGR(1, v) = KINVET.SPOSTINGR(2, v) = 0.0;
  float rec[4];
  for (int d = 1; d <= NINP; ++d) {
    std::size_t got = 0;
    const int ios = fio::read_record_into(KIN_NUNIT(d), rec, sizeof rec, &got);
    if (ios == fio::IOS_EOF) break;
    if (ios == 0 && got >= sizeof rec) {
      TEMPO = rec[0];
      A.POSIZ(d) = rec[1];
      A.VELOC(d) = rec[2];
      A.ACC(d) = rec[3];
    }
    A.DELTAQ(d) = float(A.POSIZ(d) - A.POSOLD(d));
  }
  const bool first = FIRST;
  FIRST = false;
  STEEP1_VETTORI(first);
}

namespace {

// How a driver moves vector I, from the model's codes, dependencies and drivers alone.
enum class Drive : uint8_t {
  none,
  angle,            // angle ANGOLO_I + POSIZ(d)
  turn,             // turns with its class: its direction plus the chain's turn from K
  linear,           // along the link of linear driver d, length MODULO_I + POSIZ(d)
  linear_on_guide,  // the same, plus the turn of guide vector G's tangent
  linear_on_angle,  // length as linear, angle ANGOLO_I + POSIZ(a)
  linear_on_turn,   // length as linear, its direction plus the chain's turn from K
  no_turn,          // a guide's link: no angle increment
};
struct DriveStep {
  int i = 0;
  Drive kind = Drive::none;
  int d = 0, a = 0, k = 0, g = 0;
};

DriveStep drive_step(int i) {
  auto& C = DATAC;
  DriveStep s;
  s.i = i;
  const int code = C.KODE(i);
  if (code == 11) return s;
  const int dip = C.INDDIP(i);
  const int d1 = C.NVINP(1, i), d2 = C.NVINP(2, i);
  if (dip < 0) {
    const int g = -dip;
    if (code == 8 && d2 >= 1) {
      s.kind = Drive::linear_on_guide;
      s.d = d2;
      s.g = g;
    } else if (code == 4 && g <= 204 && KINSYS.NVETT2PG(g) == i) {
      s.kind = Drive::no_turn;
    }
    return s;
  }
  if (dip == 0) {
    if (code == 6 && d1 >= 1) {
      s.kind = Drive::angle;
      s.a = d1;
    } else if (code == 7) {
      s.kind = Drive::turn;
      s.k = i;
    } else if ((code == 8 || code == 9) && d2 >= 1) {
      s.kind = Drive::linear;
      s.d = d2;
    }
    return s;
  }
  const int j = dip;
  if (j > C.NUMVET) return s;
  if (code == 7) {
    s.kind = Drive::turn;
    s.k = i;
  } else if (code == 8) {
    if (d2 < 1) return s;
    s.d = d2;
    if (C.KODE(j) == 6 && C.NVINP(1, j) >= 1) {
      s.kind = Drive::linear_on_angle;
      s.a = C.NVINP(1, j);
    } else if (C.KODE(j) == 7) {
      s.kind = Drive::linear_on_turn;
      s.k = j;
    } else {
      s.kind = Drive::linear;
    }
  } else if (C.KODE(j) == 6 && C.NVINP(1, j) >= 1) {
    s.kind = Drive::angle;
    s.a = C.NVINP(1, j);
  } else if (C.KODE(j) == 7) {
    s.kind = Drive::turn;
    s.k = j;
  }
  return s;
}

// Inline in both of its loops: called per vector and step, the call costs more than
// most of the work.
[[gnu::always_inline]] inline void drive_apply(const DriveStep& s) {
  auto& V = KINVET;
  auto& A = KINAZ;
  const int i = s.i;
  const double Lv = V.MODULO(i);
  switch (s.kind) {
    case Drive::none:
      break;
    case Drive::angle:
      set_vec(i, V.ANGOLO_I(i) + A.POSIZ(s.a), Lv);
      break;
    case Drive::turn:
      // The vector's present direction.
      set_vec(i, KIN_ATAN2(i, V.DELTAY(i) * Lv, V.DELTAX(i) * Lv) + chain_sum(s.k), Lv);
      break;
    case Drive::linear:
      set_vec(i, link_dir(s.d), V.MODULO_I(i) + A.POSIZ(s.d));
      break;
    case Drive::linear_on_guide:
      set_vec(i, link_dir(s.d) + (s.g <= 204 ? V.DELTAM(s.g) : 0.0f), V.MODULO_I(i) + A.POSIZ(s.d));
      break;
    case Drive::linear_on_angle: {
      const double len = V.MODULO_I(i) + A.POSIZ(s.d);
      set_vec(i, V.ANGOLO_I(i) + A.POSIZ(s.a), len);
      break;
    }
    case Drive::linear_on_turn: {
      const double len = V.MODULO_I(i) + A.POSIZ(s.d);
      set_vec(i, DATAN3(V.DELTAY(i) * len, V.DELTAX(i) * len, 0.0) + chain_sum(s.k), len);
      break;
    }
    case Drive::no_turn:
      V.MATINC(1, i) = 0.0;
      break;
  }
}

struct DrivePlan {
  bool active = false;
  int npushed = 0, n = 0;
  FArray<int, Dim<1, 204>> pushed;  // sliders pushed along guides
  FArray<DriveStep, Dim<1, 204>> step;
};
DrivePlan drive_plan;

// Slider I pushed along its guide by linear driver D (tip node E). False: on the first
// step the slider is not on its guide, and nothing else is moved.
bool push_slider(int i, int e, int d, bool FIRST) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& A = KINAZ;
  const int L = DATAB.LIVELLO;
  if (FIRST) {
    int on = 0, mode = 0, ext = 0;
    SET_GUIDA_ORIGINE(DATAB.PUMEC(e, L));  // the pick starts at the slider's own guide
    TROVA(DATAB.XM(e, L), DATAB.YM(e, L), on, mode, ext, true);
    if (on == 0) return false;
    V.SVETT(i) = S_GUIDA;
  }
  if (!SET_GUIDA_PATTINO(DATAB.PUMEC(e, L), e)) return true;
  const float dir = float(LEGINP.NODINP2(d, L));
  const float s = dir * A.POSIZ(d) + V.SVETT(i);
  int out = 0;
  TROVA_ASCISSA(s, FIRST ? V.SVETT(i) : float(A.POSIZ(d) - A.POSOLD(d)) * dir, out);
  auto& G = GEOGUIDA;
  if (!FIRST) {
    V.TANOLD(1, i) = G.TANG(1, e);
    V.TANOLD(2, i) = G.TANG(2, e);
  }
  GEO_GUIDA(s, e, out);
  if (FIRST) {
    V.TANOLD(1, i) = G.TANG(1, e);
    V.TANOLD(2, i) = G.TANG(2, e);
  }
  V.DELTAM(i) = wrap(std::atan2(G.TANG(2, e), G.TANG(1, e))) - wrap(std::atan2(V.TANOLD(2, i), V.TANOLD(1, i)));
  const int f = C.MATEST(1, i);
  V.DELTAX(i) = double(G.XP(e)) - double(DATAB.XSOL(f));
  V.DELTAY(i) = double(G.YP(e)) - double(DATAB.YSOL(f));
  V.MODULO(i) = std::sqrt(V.DELTAX(i) * V.DELTAX(i) + V.DELTAY(i) * V.DELTAY(i));
  V.SVETTOLD(i) = s;
  return true;
}

bool pushed_slider(int i) {
  auto& C = DATAC;
  return C.KODE(i) == 11 && valid_node(std::abs(C.MATEST(2, i))) && C.NVINP(2, i) >= 1;
}

}  // namespace

void STEEP1_VETTORI(bool FIRST) {
  auto& C = DATAC;
  auto& A = KINAZ;
  const int L = DATAB.LIVELLO;
  const int NINP = LEGINP.NINP(L);
  auto& P = drive_plan;

  // Sliders pushed along guides by a linear driver, then every other driven vector.
  if (P.active) {
    for (int k = 1; k <= P.npushed; ++k) {
      const int i = P.pushed(k);
      if (!push_slider(i, std::abs(C.MATEST(2, i)), C.NVINP(2, i), FIRST)) return;
    }
    for (int k = 1; k <= P.n; ++k) drive_apply(P.step(k));
  } else {
    for (int i = 1; i <= C.NUMVET; ++i)
      if (pushed_slider(i) && !push_slider(i, std::abs(C.MATEST(2, i)), C.NVINP(2, i), FIRST)) return;
    for (int i = 1; i <= C.NUMVET; ++i) drive_apply(drive_step(i));
  }

  for (int d = 1; d <= NINP; ++d) A.POSOLD(d) = A.POSOLD1(d) = A.POSIZ(d);
}

void DRIVE_PLAN_BEGIN() {
  auto& P = drive_plan;
  P.npushed = P.n = 0;
  for (int i = 1; i <= DATAC.NUMVET; ++i) {
    if (pushed_slider(i)) P.pushed(++P.npushed) = i;
    const DriveStep s = drive_step(i);
    if (s.kind != Drive::none) P.step(++P.n) = s;
  }
  P.active = true;
}

void DRIVE_PLAN_END() { drive_plan.active = false; }
