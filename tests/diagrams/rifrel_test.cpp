// The moving frame: chosen in command V and honoured by its node series, against the
// test's own rotating-frame transform of the four-bar's closed-form motion; a frame
// on one node; the frame symbol drawn twice in exclusive-or mode.
#include "diagrams/rifrel.h"

#include "diagrams/output1.h"
#include "fourbar.h"
#include "model/accessors.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using namespace dfx;

namespace {
const char* CAPTION = "V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione";

// Loads step S into the solved tables.
void load(const Step& s) {
  for (std::size_t i = 0; i < s.x.size(); ++i) {
    const int n = int(i) + 1;
    DATAB.XSOL(n) = s.x[i];
    DATAB.YSOL(n) = s.y[i];
    KINRIS.TAUX(n) = s.vx[i];
    KINRIS.TAUY(n) = s.vy[i];
    KINRIS.GAMMAX(n) = s.ax[i];
    KINRIS.GAMMAY(n) = s.ay[i];
  }
}
}  // namespace

// Origin the crank hinge, axis the crank tip, display on: the coupler-rocker joint's
// series is the motion seen from a frame turning with the crank.
TEST_F(Dir, FrameOnTheCrankGivesTheRotatingFrameMotion) {
  const double w = 2 * fb::PI;
  const auto steps = fb::run(w, 1.0, 0.02);
  window_at(50, 40);
  keys("R");
  typed_pick('K', 1);
  typed_pick('K', 2);
  keys("F");
  typed_pick('K', 3);
  keys("M");
  keys("G");
  OUTPUT1(CAPTION);
  EXPECT_EQ(RIFREL.NODO_ORIGINE, 1);
  EXPECT_EQ(RIFREL.NODO_ASSEX, 2);
  EXPECT_NE(RIFREL.MOTO_RELATIVO, 0);
  EXPECT_TRUE(shown_has("Moto visto dal riferimento relativo = ON"));
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), steps.size());
  double x0 = 0, y0 = 0;
  for (std::size_t k = 0; k < va.size(); ++k) {
    const Step& s = steps[k];
    const double th = w * s.t, c = std::cos(th), sn = std::sin(th), W = w;
    // r' = R^T (r - r0), the origin fixed at the hinge.
    const double rx = s.x[2], ry = s.y[2];
    const double xp = c * rx + sn * ry, yp = -sn * rx + c * ry;
    if (k == 0) {
      x0 = xp;
      y0 = yp;
    }
    // v_rel = v - W x rho; a_rel = a - W x (W x rho) - 2 W x v_rel (alpha = 0).
    const double vrx = s.vx[2] + W * ry, vry = s.vy[2] - W * rx;
    const double arx = s.ax[2] + W * W * rx + 2 * W * vry, ary = s.ay[2] + W * W * ry - 2 * W * vrx;
    const auto& r = va[k];
    EXPECT_NEAR(r[1], xp - x0, 2e-3) << k;
    EXPECT_NEAR(r[2], yp - y0, 2e-3) << k;
    EXPECT_NEAR(r[3], c * vrx + sn * vry, 2e-2) << k;
    EXPECT_NEAR(r[4], -sn * vrx + c * vry, 2e-2) << k;
    EXPECT_NEAR(r[5], c * arx + sn * ary, 0.5) << k;
    EXPECT_NEAR(r[6], -sn * arx + c * ary, 0.5) << k;
  }
  // The crank tip does not move in that frame.
  for (const Step& s : steps) {
    load(s);
    float x = s.x[1], y = s.y[1], ang = 0, vx = s.vx[1], vy = s.vy[1], om = 0, ax = s.ax[1], ay = s.ay[1], al = 0;
    MOTI_RELATIVI(x, y, ang, vx, vy, om, ax, ay, al);
    EXPECT_NEAR(x, fb::A, 1e-3);
    EXPECT_NEAR(y, 0, 1e-3);
    EXPECT_NEAR(vx, 0, 1e-3);
    EXPECT_NEAR(vy, 0, 1e-3);
    EXPECT_NEAR(ax, 0, 0.05);
    EXPECT_NEAR(ay, 0, 0.05);
    EXPECT_NEAR(om, -w, 1e-4);
  }
}

// The same node twice: the angle dialog; 90 puts the x axis up, and the frame only
// translates with the node.
TEST_F(Dir, FrameOnOneNodeTakesItsAngleAndDoesNotTurn) {
  const auto steps = fb::run(2.0, 1.0, 0.1);
  window_at(50, 40);
  typed_pick('K', 2);
  typed_pick('K', 2);
  answer("90");
  CHOSE_RIFERIMENTO();
  EXPECT_EQ(RIFREL.NODO_ORIGINE, 2);
  EXPECT_NEAR(RIFREL.COS_ASSEX, 0, 1e-6);
  EXPECT_NEAR(RIFREL.SIN_ASSEX, 1, 1e-6);
  EXPECT_EQ(RIFREL.X_ORIGINE, DATAB.XM(2, 1));
  load(steps[3]);
  float x0, y0, vx0, vy0, ax0, ay0, c, s, W, A;
  RIFERIMENTO_RELATIVO(x0, y0, vx0, vy0, ax0, ay0, c, s, W, A);
  EXPECT_EQ(x0, steps[3].x[1]);
  EXPECT_EQ(vy0, steps[3].vy[1]);
  EXPECT_EQ(W, 0.0f);
  EXPECT_EQ(A, 0.0f);
  // Cancelling the angle keeps the frame stored before it, the direction as it was.
  typed_pick('K', 3);
  typed_pick('K', 3);
  cancel();
  CHOSE_RIFERIMENTO();
  EXPECT_EQ(RIFREL.NODO_ORIGINE, 3);
  EXPECT_NEAR(RIFREL.SIN_ASSEX, 1, 1e-6);
  // Escape at the first prompt leaves the record whole.
  keys("\x1b");
  CHOSE_RIFERIMENTO();
  EXPECT_EQ(RIFREL.NODO_ORIGINE, 3);
}

// Frame nodes at one solved point: the message, the stored direction, no rotation.
TEST_F(Dir, FrameNodesAtOneSolvedPointKeepTheDirection) {
  const auto steps = fb::run(2.0, 1.0, 0.1);
  RESETVARRIFREL();
  RIFREL.NODO_ORIGINE = 1;
  RIFREL.NODO_ASSEX = 2;
  RIFREL.COS_ASSEX = 0.6f;
  RIFREL.SIN_ASSEX = 0.8f;
  RIFREL.MOTO_RELATIVO = -1;
  load(steps[2]);
  DATAB.XSOL(2) = DATAB.XSOL(1);
  DATAB.YSOL(2) = DATAB.YSOL(1);
  KINRIS.TAUX(2) = 5;
  float x0, y0, vx0, vy0, ax0, ay0, c, s, W, A;
  RIFERIMENTO_RELATIVO(x0, y0, vx0, vy0, ax0, ay0, c, s, W, A);
  EXPECT_EQ(c, 0.6f);
  EXPECT_EQ(s, 0.8f);
  EXPECT_EQ(W, 0.0f);
  EXPECT_EQ(A, 0.0f);
  EXPECT_TRUE(shown_has("I punti che definiscono il sistema sono troppo vicini "));
}

// Display off with a frame chosen, or on without a frame: nothing is transformed.
// On with a frame: the origin node stays at its design place.
TEST_F(Dir, SolvedPositionsAreRewrittenOnlyWithAFrameShown) {
  const auto steps = fb::run(2.0, 1.0, 0.1);
  RESETVARRIFREL();
  load(steps[4]);
  RIFREL.MOTO_RELATIVO = -1;
  RIFRELXYSOL();
  EXPECT_EQ(DATAB.XSOL(3), steps[4].x[2]);
  RIFREL.MOTO_RELATIVO = 0;
  RIFREL.NODO_ORIGINE = 2;
  RIFREL.NODO_ASSEX = 3;
  RIFRELXYSOL();
  EXPECT_EQ(DATAB.XSOL(3), steps[4].x[2]);
  // On: the coupler frozen at its design place, the crank hinge moving about it.
  RIFREL.MOTO_RELATIVO = -1;
  RIFREL.X_ORIGINE = DATAB.XM(2, 1);
  RIFREL.Y_ORIGINE = DATAB.YM(2, 1);
  const double L = std::hypot(DATAB.XM(3, 1) - DATAB.XM(2, 1), DATAB.YM(3, 1) - DATAB.YM(2, 1));
  RIFREL.COS_ASSEX = float((DATAB.XM(3, 1) - DATAB.XM(2, 1)) / L);
  RIFREL.SIN_ASSEX = float((DATAB.YM(3, 1) - DATAB.YM(2, 1)) / L);
  RIFRELXYSOL();
  for (int n : {2, 3, 5}) {
    EXPECT_NEAR(DATAB.XSOL(n), DATAB.XM(n, 1), 2e-3) << n;
    EXPECT_NEAR(DATAB.YSOL(n), DATAB.YM(n, 1), 2e-3) << n;
  }
}

// The symbol in exclusive-or mode: shown and taken away, then twice again, pixel for
// pixel the same picture.
TEST_F(Dir, TwoExclusiveOrSymbolsLeaveTheImage) {
  fb::model();
  platform::Surface& sf = platform::active_surface();
  sf.reset();
  sf.resize(640, 480);
  WRITEWINDOWSIZE(640, 480);
  window_at(50, 40);
  auto image = [&] {
    std::vector<uint32_t> v;
    sf.read([&](const uint32_t* p, int w, int h, int stride) {
      for (int y = 0; y < h; ++y) v.insert(v.end(), p + y * stride, p + y * stride + w);
    });
    return v;
  };
  for (int frame : {0, 1}) {
    RESETVARRIFREL();
    if (frame) {
      RIFREL.NODO_ORIGINE = 1;
      RIFREL.NODO_ASSEX = 2;
      RIFREL.MOTO_RELATIVO = -1;
    }
    SHOWRIFREL(1);
    SHOWRIFREL(0);
    const auto before = image();
    SHOWRIFREL(0);
    EXPECT_NE(image(), before) << frame;
    SHOWRIFREL(0);
    EXPECT_EQ(image(), before) << frame;
  }
}
