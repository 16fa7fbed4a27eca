// Whole kinetostatic runs against mechanics worked out independently: virtual work on
// a slider-crank, the power balance and momentum of a four-bar with masses, the static
// equilibrium of every link of a four-bar at rest.
#include "cfx.h"

using namespace cfx;

namespace {

// Carries no unit: quad works in millimetres, the force and power balances in metres and newtons.
struct V2 {
  double x, y;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }
double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
// The z component of the vector product: with a position and a force it is the moment about the
// origin, anticlockwise positive.
double cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
V2 e(double t) { return {std::cos(t), std::sin(t)}; }
// Derivative of e with respect to the angle, which is e turned a quarter turn anticlockwise. A
// point at radius r moves at r w ep(t).
V2 ep(double t) { return {-std::sin(t), std::cos(t)}; }

using Cinetostatica = Cin;

TEST_F(Cinetostatica, SliderCrankTorqueByVirtualWorkAndTheFrameReactionAlongTheRod) {
  biella_manovella();
  modello();
  const float P = 100.0f;
  azione(1, 1, 3, 0, P, 0.0f);  // along the slide, on the piston
  cinematica(1.0, 6.0f, 0.1f);
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
  const auto var = variabili();
  // The map gives unknown numbers counted from 1, so every access to a step's vector subtracts
  // one.
  const int T = var.at({"Cm", 1, 0}), X1 = var.at({"Xt", 1, 0}), Y1 = var.at({"Yt", 1, 0});
  const auto passi = sol1(INCOGNITE.NINC);
  ASSERT_EQ(passi.size(), 61u);
  const double r = 50, ecc = 10, l = std::hypot(90.0, 30.0), th0 = std::atan2(40.0, 30.0);
  // Tolerances scale with this peak, 100 x 50 / 1000 = 5 N m, because the torque itself passes
  // through zero.
  const double picco = P * r / 1000.0;
  for (const auto& s : passi) {
    const double th = th0 + s.t;
    // h is the height of the crank tip over the slide, q the horizontal reach of the rod. At the
    // start h = 40 - 10 = 30 and q = sqrt(9000 - 900) = 90.
    const double h = r * std::sin(th) - ecc, q = std::sqrt(l * l - h * h);
    const double dxdth = -r * std::sin(th) - h * r * std::cos(th) / q;  // mm per rad
    // Virtual work: T dth + P dx = 0. At the start dx/dth = -40 - 30 x 30 / 90 = -50 mm, so T = 5
    // N m.
    EXPECT_NEAR(s.x[std::size_t(T - 1)], -P * dxdth / 1000.0, 1e-5 * picco) << s.t;
    // Direction crank tip -> piston.
    const double ux = q, uy = -h;
    // The massless rod is loaded only at its ends, so its thrust lies along it and its x part must
    // balance P. At the start Y = 100 x (-30) / 90 = -33.3.
    EXPECT_NEAR(s.x[std::size_t(X1 - 1)], P, 1e-5 * P) << s.t;
    EXPECT_NEAR(s.x[std::size_t(Y1 - 1)], P * uy / ux, 1e-5 * P) << s.t;
  }
}

// Closed-form kinematics of the four-bar 100/40/120/80 with the crank at W.
struct Quad {
  double t2, t3, t4, w3, w4, a3, a4;
};
// Needs a position where the linkage closes, otherwise h is the root of a negative number. The
// crank speed is taken as constant, and prev3 chooses between the two assemblies.
Quad quad(double t2, double w2, double prev3) {
  const double r2 = 40, r3 = 120, r4 = 80;
  const V2 B = r2 * e(t2), D{100, 0};
  // C is where the circles about B and D meet: a runs from B towards D, h is square to it. With
  // the crank upright d = 107.7, a = 91.0 and h = 78.2.
  const double d = std::hypot(D.x - B.x, D.y - B.y), a = (r3 * r3 - r4 * r4 + d * d) / (2 * d);
  const double h = std::sqrt(r3 * r3 - a * a);
  Quad q{t2, 0, 0, 0, 0, 0, 0};
  double best = 1e9;
  for (double sg : {-1.0, 1.0}) {
    const V2 C{B.x + a * (D.x - B.x) / d - sg * h * (D.y - B.y) / d, B.y + a * (D.y - B.y) / d + sg * h * (D.x - B.x) / d};
    const double t3 = std::atan2(C.y - B.y, C.x - B.x);
    // The remainder wraps the difference into -PI..PI, so an angle crossing PI does not look like
    // a jump to the other assembly.
    double dd = std::fabs(std::remainder(t3 - prev3, 2 * PI));
    if (dd < best) {
      best = dd;
      q.t3 = t3;
      q.t4 = std::atan2(C.y - D.y, C.x - D.x);
    }
  }
  // r3 w3 e3p - r4 w4 e4p = -r2 w2 e2p
  auto solve = [&](V2 rhs, double& x3, double& x4) {
    const V2 c1 = r3 * ep(q.t3), c2 = -r4 * ep(q.t4);
    // Cramer's rule on the two components; the determinant vanishes when coupler and rocker are in
    // line.
    const double det = cross(c1, c2);
    x3 = cross(rhs, c2) / det;
    x4 = cross(c1, rhs) / det;
  };
  solve(-r2 * w2 * ep(t2), q.w3, q.w4);
  // The loop equation differentiated twice. The centripetal terms use w3 and w4, so the speeds
  // must be solved first.
  const V2 rhs = r2 * w2 * w2 * e(t2) + r3 * q.w3 * q.w3 * e(q.t3) - r4 * q.w4 * q.w4 * e(q.t4);
  solve(rhs, q.a3, q.a4);
  return q;
}

TEST_F(Cinetostatica, FourBarWithMassesPowerBalanceAndFrameReactions) {
  quadrilatero();
  modello();
  // Entry 0 is a filler, so that the index is the link number.
  const float M[] = {0, 1.0f, 2.0f, 1.5f}, J[] = {0, 0.002f, 0.01f, 0.005f};
  for (int k = 1; k <= 3; ++k) {
    MASSE.M(k, 1) = M[k];
    MASSE.MJ(k, 1) = J[k];
  }
  MASSE.GRAVY(1) = -9.81f;
  MASSE.INERZIA(1) = true;
  const double w = 10.0;
  cinematica(w, 0.6f, 0.01f);
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
  const auto var = variabili();
  const int T = var.at({"Cm", 1, 0});
  const int X1 = var.at({"Xt", 1, 0}), Y1 = var.at({"Yt", 1, 0}), X4 = var.at({"Xt", 4, 0}), Y4 = var.at({"Yt", 4, 0});
  const auto passi = sol1(INCOGNITE.NINC);
  ASSERT_EQ(passi.size(), 61u);
  struct Res {
    double pot, fx, fy, t;
  };
  std::vector<Res> att;
  // Seeds the choice of assembly from the digitized coupler, with the crank tip at (0, 40). Each
  // step then passes its own angle on to the next, so the steps must be taken in order.
  double prev3 = std::atan2(DATAB.YM(3, 1) - 40.0, DATAB.XM(3, 1));
  double picco_p = 0, picco_f = 0;
  for (const auto& s : passi) {
    const Quad q = quad(PI / 2 + w * s.t, w, prev3);
    prev3 = q.t3;
    const double r2 = 0.040, r3 = 0.120, r4 = 0.080;
    const V2 g{0, -9.81};
    // Centres at mid-link: velocities and accelerations.
    const V2 vB = r2 * w * ep(q.t2), aB = -(r2 * w * w) * e(q.t2);
    const V2 v[] = {{0, 0}, 0.5 * vB, vB + (r3 / 2 * q.w3) * ep(q.t3), (r4 / 2 * q.w4) * ep(q.t4)};
    const V2 a[] = {{0, 0},
                    0.5 * aB,
                    aB + (r3 / 2) * (q.a3 * ep(q.t3) - (q.w3 * q.w3) * e(q.t3)),
                    (r4 / 2) * (q.a4 * ep(q.t4) - (q.w4 * q.w4) * e(q.t4))};
    const double om[] = {0, w, q.w3, q.w4}, al[] = {0, 0, q.a3, q.a4};
    Res r{0, 0, 0, s.t};
    for (int k = 1; k <= 3; ++k) {
      // Power the motor must supply: inertia less gravity, plus rotation. The hinge reactions do
      // no net work and drop out.
      r.pot += M[k] * dot(a[k] - g, v[k]) + J[k] * al[k] * om[k];
      // Weight and inertia force of the link. Their sum over the links is what the two frame
      // hinges together pass to the frame.
      const V2 f = M[k] * (g - a[k]);
      r.fx += f.x;
      r.fy += f.y;
    }
    picco_p = std::max(picco_p, std::fabs(r.pot));
    picco_f = std::max(picco_f, std::hypot(r.fx, r.fy));
    att.push_back(r);
  }
  // A second pass, because the tolerances need the peaks of the whole run.
  for (std::size_t i = 0; i < passi.size(); ++i) {
    const auto& x = passi[i].x;
    EXPECT_NEAR(x[std::size_t(T - 1)] * w, att[i].pot, 1e-4 * picco_p) << att[i].t;
    EXPECT_NEAR(x[std::size_t(X1 - 1)] + x[std::size_t(X4 - 1)], att[i].fx, 1e-4 * picco_f) << att[i].t;
    EXPECT_NEAR(x[std::size_t(Y1 - 1)] + x[std::size_t(Y4 - 1)], att[i].fy, 1e-4 * picco_f) << att[i].t;
  }
}

// The four-bar at rest under gravity, with masses and a force at a coupler point:
// with the values found by their names, every link is in equilibrium (forces and
// moments about the origin) and the two links at each hinge take opposite reactions.
TEST_F(Cinetostatica, StaticFourBarEveryLinkInEquilibrium) {
  quadrilatero();
  const float px = 60, py = 90;
  DATAB.XM(5, 1) = px;
  DATAB.YM(5, 1) = py;
  DATAB.KOD(5, 1) = 7;
  DATAB.ELEM(5, 1) = 3;  // carried by the coupler
  DATAB.NNODI(1) = 5;
  modello();
  const float M[] = {0, 1.0f, 2.0f, 1.5f};
  for (int k = 1; k <= 3; ++k) MASSE.M(k, 1) = M[k];
  MASSE.GRAVY(1) = -9.81f;
  azione(1, 1, 5, 0, 30.0f, -20.0f);
  cinematica(0.0, 0.3f, 0.1f);
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
  const auto var = variabili();
  const auto passi = sol1(INCOGNITE.NINC);
  ASSERT_FALSE(passi.empty());
  const auto& x = passi[0].x;
  // at() throws on a name that is not in the map, so a wrong name cannot read another unknown.
  auto val = [&](const std::string& c, int a, int b) { return x[std::size_t(var.at({c, a, b}) - 1)]; };
  const V2 pos[] = {{0, 0}, {0, 0}, {0, 0.040}, {DATAB.XM(3, 1) / 1000.0, DATAB.YM(3, 1) / 1000.0}, {0.1, 0}};
  // Link k joins nodes k and k + 1; row 0 is a filler.
  const int ends[4][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}};
  for (int k = 1; k <= 3; ++k) {
    V2 f{0, M[k] * -9.81};
    const V2 G = 0.5 * (pos[ends[k][0]] + pos[ends[k][1]]);
    // Taken while f is still the weight alone; the loop below adds the reactions to f.
    double m = cross(G, f);
    for (int n : ends[k]) {
      const V2 r{val("XN", n, k), val("YN", n, k)};
      f = f + r;
      m += cross(pos[n], r);
    }
    if (k == 1) m += val("Cm", 1, 0);
    if (k == 2) {
      const V2 F{30, -20}, P{px / 1000.0, py / 1000.0};
      f = f + F;
      m += cross(P, F);
    }
    EXPECT_NEAR(f.x, 0, 1e-4) << k;
    EXPECT_NEAR(f.y, 0, 1e-4) << k;
    EXPECT_NEAR(m, 0, 1e-5) << k;
  }
  // Hinge n joins links n - 1 and n.
  for (int n : {2, 3})
    for (const char* c : {"XN", "YN"}) EXPECT_NEAR(val(c, n, n - 1), -val(c, n, n), 1e-9) << c << n;
}

}  // namespace
