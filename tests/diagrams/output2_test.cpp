// Command R on the four-bar: the coupler seen from the crank against the closed form,
// a link seen from itself, the refusal of a link on a frame reference node as second
// link, and the error path.
#include "diagrams/output2.h"

#include "fourbar.h"

using namespace dfx;

namespace {
const char* CAPTION = "R > Moti Relativi";
// Midpoint of link a-b at the start.
void mid(int a, int b, float& x, float& y) {
  x = (DATAB.XM(a, 1) + DATAB.XM(b, 1)) / 2;
  y = (DATAB.YM(a, 1) + DATAB.YM(b, 1)) / 2;
}
}  // namespace

class Rel : public Dir {
 protected:
  void pick_link(int a, int b) {
    float x, y;
    mid(a, b, x, y);
    pick_at(x, y, 'K');
  }
};

TEST_F(Rel, CouplerSeenFromTheCrank) {
  const double w = 2 * fb::PI;
  const auto steps = fb::run(w, 1.0, 0.02);
  window_at(50, 40);
  pick_link(2, 3);
  pick_link(1, 2);
  keys("L");
  answer("5");
  keys("\x1b");  // the report stays in the print file
  keys("G");
  OUTPUT2(CAPTION);
  // The report heads with the two links, as the title does.
  const auto l = lines(NOMESTAM.str());
  ASSERT_GE(l.size(), 4u);
  EXPECT_NE(l[3].find("Moto relativo tra l'asta   2 -   3  e l'asta   1 -   2"), std::string::npos) << l[3];
  EXPECT_EQ(DATISCELTA.IVET(1), 2);
  EXPECT_EQ(DATISCELTA.IVET(2), 1);
  EXPECT_TRUE(LG(DATISCELTA.FLAGREL));
  EXPECT_TRUE(LG(DATISCELTA.FLAGLEGGE));
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), steps.size());
  const fb::Pos p0 = fb::pos(0);
  auto rel = [&](double t) {
    const fb::Pos p = fb::pos(w * t);
    return fb::unwrap(p.th3 - p0.th3) - w * t;
  };
  float m[3] = {0, 0, 0};
  for (const auto& r : va) {
    ASSERT_EQ(r.size(), 4u);
    const double t = r[0];
    double v, a;
    fb::rates(rel, t, v, a);
    // The relative rotation keeps counting across the crank's full turn.
    EXPECT_NEAR(r[1], rel(t), 1e-4 * (1 + std::fabs(rel(t)))) << t;
    EXPECT_NEAR(r[2], v, 1e-4 * (1 + std::fabs(v))) << t;
    EXPECT_NEAR(r[3], a, 1e-4 * (1 + std::fabs(a))) << t;
    for (int i = 0; i < 3; ++i) m[i] = std::max(m[i], std::fabs(r[std::size_t(i + 1)]));
  }
  const auto h = records(NOMETMP.str());
  ASSERT_EQ(h.size(), 1u);
  ASSERT_EQ(h[0].size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(h[0][std::size_t(i)], m[i] + 0.0001f);
  for (int u : {1, 2, 3, 4, 8, 10, 11}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}

TEST_F(Rel, ALinkSeenFromItselfDoesNotMove) {
  fb::run(2.0, 1.0, 0.05);
  window_at(50, 40);
  pick_link(2, 3);
  pick_link(2, 3);
  keys("G");
  OUTPUT2(CAPTION);
  const auto va = records(NOMEVA.str());
  ASSERT_FALSE(va.empty());
  for (const auto& r : va) {
    EXPECT_EQ(r[1], 0.0f);
    EXPECT_EQ(r[2], 0.0f);
    EXPECT_EQ(r[3], 0.0f);
  }
  const auto h = records(NOMETMP.str());
  ASSERT_EQ(h.size(), 1u);
  for (float x : h[0]) EXPECT_FLOAT_EQ(x, 1e-4f);
}

// Node D a frame reference: the rocker ends at it. Refused as second link, the
// prompt comes again; accepted as first.
TEST_F(Rel, LinkOnAFrameReferenceIsRefusedOnlyAsSecond) {
  fb::run(2.0, 1.0, 0.05, 8);
  window_at(50, 40);
  pick_link(3, 4);
  pick_link(3, 4);
  pick_link(1, 2);
  keys("G");
  OUTPUT2(CAPTION);
  EXPECT_TRUE(shown_has("ASTA A TERRA: ripetere selezione"));
  EXPECT_EQ(DATISCELTA.NODOF(1), 4);
  EXPECT_EQ(DATISCELTA.IVET(1), 3);
  EXPECT_EQ(DATISCELTA.IVET(2), 1);
  EXPECT_FALSE(records(NOMEVA.str()).empty());
}

// Nothing under the cursor at the first prompt: the message and the prompt again;
// G leaves with every unit closed.
TEST_F(Rel, NothingPickedAsksAgain) {
  fb::run(2.0, 1.0, 0.05);
  window_at(50, 40);
  pick_at(50, -60, 'K');
  keys("G");
  OUTPUT2(CAPTION);
  EXPECT_TRUE(shown_has(" ELEMENTO NON RICONOSCIUTO "));
  for (int u : {2, 4, 10, 11}) EXPECT_FALSE(ISOPEN_U(u)) << u;
  EXPECT_TRUE(CINEMATICA_OK);
}

// A positions file that is missing: the message, the scratch files deleted, both
// result flags cleared and every unit closed.
TEST_F(Rel, MissingPositionsTakeTheErrorPath) {
  fb::run(2.0, 1.0, 0.05);
  CINETOSTATICA_OK = true;
  std::filesystem::remove(NOMEXY.str());
  OUTPUT2(CAPTION);
  EXPECT_TRUE(shown_has("APERTURA DI \"" + NOMEXY.str() + "\""));
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_FALSE(fs::exists(NOMESVN.str()));
  for (int u : {2, 4, 10, 11}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}
