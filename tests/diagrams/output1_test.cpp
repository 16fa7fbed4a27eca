// Command V over result files written from closed-form mechanics: the node of a crank,
// its tangential and normal acceleration, the angle of a link over several turns,
// the slider of a slider-crank, the frame-node refusal, and the error path.
#include "diagrams/output1.h"
#include "dfx.h"

using namespace dfx;

namespace {
const char* CAPTION = "V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione";
}

// Crank r = 40 at omega = 2 pi rad/s over one second: node 2 picked in the mode
// relative to the start (any key but the right button).
TEST_F(Dir, CrankNodeInRelativeModeHasTheClosedFormMaxima) {
  const double w = 2 * PI;
  crank(w, 1.0, 0.01);
  window_at(R, 0);
  typed_pick('K', 2);        // pick ended by Ctrl+K, node 2 typed
  keys("M");                 // kind: moduli
  keys("G");                 // viewer: back to the command loop
  OUTPUT1(CAPTION);
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 101u);
  for (const auto& r : va) {
    ASSERT_EQ(r.size(), 7u);
    const double th = w * r[0];
    EXPECT_NEAR(r[1], R * std::cos(th) - R, 1e-3);
    EXPECT_NEAR(r[2], R * std::sin(th), 1e-3);
    EXPECT_NEAR(r[3], -R * w * std::sin(th), 1e-2);
    EXPECT_NEAR(r[4], R * w * std::cos(th), 1e-2);
  }
  const auto h = records(NOMETMP.str());
  ASSERT_EQ(h.size(), 1u);
  ASSERT_EQ(h[0].size(), 10u);
  const double m[6] = {2 * R, R, R * w, R * w, R * w * w, R * w * w};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(h[0][std::size_t(i)], m[i], 1e-3 * m[i]) << i;
  int32_t n = 0;
  std::memcpy(&n, &h[0][6], 4);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(h[0][7], 0.0f);
  // Everything closed again.
  for (int u : {1, 2, 3, 4, 8, 10, 11, 113}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}

TEST_F(Dir, CrankNodeTangentialAndNormalAcceleration) {
  const double w = 3.0;
  crank(w, 2.0, 0.02);
  window_at(R, 0);
  pick_at(R, 0, 'K');
  keys("TG");
  OUTPUT1(CAPTION);
  EXPECT_EQ(GRAFVIEW.TIPO, 'T');
  // The curve file of the drawing holds at / A and an / A per record.
  const auto c = lines(NOME_CURVE());
  ASSERT_EQ(c.size(), 101u);
  const float A = GRAFVIEW.FS(3);
  for (const std::string& l : c) {
    float t, at, an;
    ASSERT_EQ(std::sscanf(l.c_str(), "%f %f %f", &t, &at, &an), 3);
    EXPECT_NEAR(at * A, 0.0, 1e-2);
    EXPECT_NEAR(an * A, R * w * w, 1e-2);
  }
}

// Three turns of the crank: the link's angle is omega t, with no jump at 2 pi.
TEST_F(Dir, LinkAngleGrowsAcrossFullTurns) {
  const double w = 3 * 2 * PI;
  crank(w, 1.0, 0.01);
  window_at(R / 2, 0);
  typed_pick('K', 0, R / 2, 0);  // middle of the link, away from both nodes
  keys("G");
  OUTPUT1(CAPTION);
  EXPECT_TRUE(LG(DATISCELTA.FLAGASTA));
  EXPECT_FALSE(LG(DATISCELTA.FLAGLEGGE));
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 101u);
  for (const auto& r : va) {
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(r[1], w * r[0], 1e-3) << r[0];
    EXPECT_NEAR(r[2], w, 1e-4);
  }
  const auto h = records(NOMETMP.str());
  ASSERT_EQ(h[0].size(), 3u);
  EXPECT_NEAR(h[0][0], w * 1.0 + 0.0001, 1e-3);
}

// The blank key on the same link gives the law of its driver.
TEST_F(Dir, BlankKeyOnADrivenLinkGivesTheDriversLaw) {
  crank(2.0, 1.0, 0.1);
  window_at(R / 2, 0);
  pick_at(R / 2, 0, ' ');
  keys("G");
  OUTPUT1(CAPTION);
  EXPECT_TRUE(LG(DATISCELTA.FLAGLEGGE));
  EXPECT_EQ(DATISCELTA.NMOV, 1);
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 11u);
  EXPECT_NEAR(va[5][1], 2.0 * 0.5, 1e-6);
}

// Slider-crank, no offset: crank 1-2 of radius r, rod 2-3 of length l, carriage 5 at
// the same point as 3 sliding along the frame line from 4. The blank key on the
// slider gives r cos th + sqrt(l^2 - r^2 sin^2 th) - x(0), and the velocity and
// acceleration of the length unknown.
TEST_F(Dir, SliderOfASliderCrankAlongItsLine) {
  const double r = 40, l = 120, w = 2.0, h = 0.05, tmax = 3.0;
  auto X = [&](double th) { return r * std::cos(th) + std::sqrt(l * l - r * r * std::sin(th) * std::sin(th)); };
  auto DX = [&](double th) {
    const double s = r * std::sin(th), q = std::sqrt(l * l - s * s);
    return (-r * std::sin(th) - s * r * std::cos(th) / q) * w;
  };
  auto DDX = [&](double th) {
    const double c = r * std::cos(th), s = r * std::sin(th), q = std::sqrt(l * l - s * s);
    return (-c - (c * c - s * s) / q - s * s * c * c / (q * q * q)) * w * w;
  };
  node(1, 0, 0, 1);
  node(2, float(r), 0, 4, 1);
  node(3, float(X(0)), 0, 4, 1, 5);
  node(4, -100, 0, 8);
  node(5, float(X(0)), 0, 2, 0, 0, 4);
  vec(1, 1, 2, 6, 1);
  vec(2, 2, 3, 2);
  vec(3, 4, 3, 3);
  vec(4, 1, 4, 1);
  DATAC.NUMLOOP = 1;
  rotary(1, 2, 1, 1);
  LEGINP.PASSO(1) = float(h);
  std::vector<Step> steps;
  for (int k = 0; k * h <= tmax + h / 2; ++k) {
    const double t = k * h, th = w * t;
    Step s;
    s.t = float(t);
    const float xc = float(X(th));
    s.x = {0, float(r * std::cos(th)), xc, -100, xc};
    s.y = {0, float(r * std::sin(th)), 0, 0, 0};
    s.vx = s.vy = s.ax = s.ay = std::vector<float>(5, 0.0f);
    s.drv = {float(th), float(w), 0};
    s.unk = {0, 0, float(DX(th)), float(DDX(th))};  // rod angle, slide length
    steps.push_back(s);
  }
  write_results(steps, 1);
  TFINE_RIS = float(tmax);
  window_at(float(X(0)), 0);
  pick_at(float(X(0)), 0, ' ');
  keys("G");
  OUTPUT1(CAPTION);
  EXPECT_TRUE(LG(DATISCELTA.FLAGPATT));
  EXPECT_FALSE(LG(DATISCELTA.FLAGLEGGE));
  EXPECT_EQ(DATISCELTA.NODOF(1), 3);
  EXPECT_EQ(DATISCELTA.IVET(1), 3);
  ASSERT_EQ(DATAC.KVETT(2, 3), 2);
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), steps.size());
  for (const auto& rec : va) {
    const double th = w * rec[0];
    EXPECT_NEAR(rec[1], X(th) - X(0), 1e-3);
    EXPECT_NEAR(rec[2], DX(th), 1e-3);
    EXPECT_NEAR(rec[3], DDX(th), 1e-3);
  }
}

TEST_F(Dir, FrameNodeIsRefusedEvenWithALinkNearby) {
  crank(1.0, 1.0, 0.1);
  window_at(0, 0);
  int n = 0;
  EXPECT_EQ(SCELTA_V(0.3f, 0.0f, 'K', n), SCELTA_NESSUNA);
  ASSERT_FALSE(shown().empty());
  EXPECT_EQ(shown().back(), "ERRORE: il Nodo e' a Terra");
  // Nothing under the cursor.
  EXPECT_EQ(SCELTA_V(20.0f, 30.0f, 'K', n), SCELTA_NESSUNA);
  EXPECT_EQ(shown().back(), " ELEMENTO NON RICONOSCIUTO ");
}

// A result file that cannot be read: the message names the file actually used, the
// scratch files are deleted and the results are marked invalid, so that the next
// result command analyses again.
TEST_F(Dir, ErrorPathDeletesTheScratchFilesAndInvalidatesTheResults) {
  crank(1.0, 1.0, 0.1);
  CINETOSTATICA_OK = true;
  fs::remove(NOMESVA.str());
  window_at(R, 0);
  OUTPUT1(CAPTION);
  EXPECT_TRUE(shown_has("ERRORE NELL\"APERTURA DI \"" + NOMESVA.str() + "\""));
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
  EXPECT_FALSE(fs::exists(UNITINP.NOMEFILE(1).trimmed()));
  for (int u : {2, 4, 10, 11, 113}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}

// A positions record shorter than its layout: the read failure takes the error path.
TEST_F(Dir, UnreadablePositionsRecordTakesTheErrorPath) {
  crank(1.0, 1.0, 0.1);
  {
    std::ofstream f(NOMEXY.str(), std::ios::binary | std::ios::app);
    const int32_t n = 400;  // a frame that promises more than the file holds
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
  window_at(R, 0);
  pick_at(R, 0, 'K');
  OUTPUT1(CAPTION);
  EXPECT_TRUE(shown_has("ERRORE NELL\"APERTURA DI \"" + NOMEXY.str() + "\""));
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FALSE(fs::exists(NOMEVA.str()));
}

TEST_F(Dir, EscapeLeavesTheCommandAndAnEmptySeriesKeepsTheStartMaxima) {
  crank(1.0, 1.0, 0.1);
  window_at(R, 0);
  keys("\x1b");
  OUTPUT1(CAPTION);
  for (int u : {2, 4, 10, 11, 113}) EXPECT_FALSE(ISOPEN_U(u)) << u;
  EXPECT_TRUE(CINEMATICA_OK);
  // An empty positions file: empty diagram file, header of -1e9 and the node.
  std::ofstream(NOMEXY.str(), std::ios::binary | std::ios::trunc).close();
  pick_at(R, 0, 'K');
  keys("G");
  OUTPUT1(CAPTION);
  EXPECT_TRUE(records(NOMEVA.str()).empty());
  const auto h = records(NOMETMP.str());
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0][0], -1.0e9f);
  EXPECT_TRUE(shown_has(" APERTURA DEL FILE " + NOMEVA.str()));
}
