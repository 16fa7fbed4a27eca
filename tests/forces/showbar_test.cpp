// Centre-of-mass marks and axes on the scheme: the exclusive-or mark that a second
// call removes, the colours by mass, the link axes and the free frame.
#include <cmath>
#include <vector>

#include "../graphics/recorder.h"
#include "afx.h"
#include "forces/centres.h"
#include "forces/inerzia.h"
#include "forces/showbar.h"
#include "graphics/primitives.h"
#include "platform/surface.h"

namespace {

// A recorder that also counts the write-mode changes.
class Modi : public Registratore {
 public:
  // One entry per call, in call order: the tests read the first as the mode chosen before drawing
  // and the last as the mode left behind.
  std::vector<bool> modi;
  void set_xor(bool on) override {
    // The change is also passed on, so that the recorder's own xor_on stays current for the checks
    // that exclusive-or is off at the end.
    modi.push_back(on);
    Registratore::set_xor(on);
  }
};

class Marche : public afx::Azioni {
 protected:
  Modi reg;
  void SetUp() override {
    afx::Azioni::SetUp();
    gfx::set_device(&reg);
    SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
    DWINDO(-60.0f, 180.0f, -60.0f, 120.0f);
  }
  void TearDown() override {
    // The device is taken away before reg is destroyed, so the graphics layer keeps no pointer to
    // a dead recorder.
    gfx::set_device(nullptr);
    afx::Azioni::TearDown();
  }
  static void asta(int K, float x0, float y0, float x1, float y1) {
    afx::asta(K, x0, y0, x1, y1);
    // Link K owns rows 2K-1 and 2K of KOD: link 3 sets rows 5 and 6.
    DATAB.KOD(2 * K - 1, 1) = 1;
    DATAB.KOD(2 * K, 1) = 4;
  }
  int di_colore(int c) const {
    int n = 0;
    for (const Segmento& s : reg.segmenti) n += s.colore == c;
    return n;
  }
};

bool vicino(double a, double b) { return std::fabs(a - b) < 1e-3; }

TEST(MarcaSuperficie, MarkDrawnTwiceLeavesTheImageAsBefore) {
  platform::reset_runtime();
  gfx::set_device(nullptr);
  platform::set_frame_client_area(431, 351);
  reset_gfxstato();
  RESETFLAGS();
  INITT(0);
  VWINDO(0, 100, 0, 100);
  platform::Surface& s = platform::active_surface();
  auto immagine = [&s] {
    std::vector<uint8_t> b(std::size_t(s.image_size(0, 0, s.width() - 1, s.height() - 1)));
    s.get_image(0, 0, s.width() - 1, s.height() - 1, b);
    return b;
  };
  INK(4);
  AREA_ICONA(0.2f, 0.4f, 0.2f, 0.4f, 2, 4);
  const auto prima = immagine();
  SHOWBAR(40.0f, 45.0f, 8.0f, 10);
  // Without this check a SHOWBAR that draws nothing would pass the comparison after the second
  // call.
  EXPECT_NE(immagine(), prima);
  SHOWBAR(40.0f, 45.0f, 8.0f, 10);
  EXPECT_EQ(immagine(), prima);
  platform::reset_runtime();
}

TEST_F(Marche, AllCentresColouredByMass) {
  asta(1, 0.0f, 0.0f, 100.0f, 0.0f);
  asta(2, 0.0f, 50.0f, 0.0f, 100.0f);
  asta(3, 20.0f, 20.0f, 60.0f, 20.0f);
  INITBAR();
  SHOWALLBAR(3.0f, 3, 10);
  EXPECT_EQ(di_colore(3), 0);
  // Before any value is put in M or MJ the three marks share colour 10, so a third of the segments
  // is one mark. The check above zero keeps the later counts from passing as 0 == 0.
  const int per_marca = di_colore(10) / 3;
  EXPECT_GT(per_marca, 0);
  reg.pulisci();
  // A value in M alone (link 1) or in MJ alone (link 3) is enough to turn a mark to colour 3; link
  // 2 has neither and stays in 10.
  MASSE.M(1, 1) = 2.0f;
  MASSE.MJ(3, 1) = 0.01f;
  SHOWALLBAR(3.0f, 3, 10);
  EXPECT_EQ(di_colore(3), 2 * per_marca);
  EXPECT_EQ(di_colore(10), per_marca);
  // The marks sit at the centres: the cross of link 2's mark passes through (0, 75).
  bool centro2 = false;
  // Midpoints are compared, so the direction of a stroke does not matter. Link 2 runs from (0, 50)
  // to (0, 100), hence 75.
  for (const Segmento& s : reg.segmenti)
    if (s.colore == 10 && vicino((s.x1 + s.x2) / 2, 0.0) && vicino((s.y1 + s.y2) / 2, 75.0)) centro2 = true;
  EXPECT_TRUE(centro2);
  EXPECT_FALSE(reg.xor_on);
  reg.pulisci();
  MASSE.NELEM(1) = 0;
  SHOWALLBAR(3.0f, 3, 10);
  EXPECT_TRUE(reg.segmenti.empty());
}

TEST_F(Marche, LinkAxesByTheirFactors) {
  asta(1, 10.0f, 20.0f, 10.0f, 90.0f);  // upright, 70 mm
  struct Caso {
    float fx, fy;
    int nx, ny;  // segments in the colours of x (5) and y (6)
  } casi[] = {{1.5f, 0.5f, 4, 4}, {0.0f, 0.5f, 0, 4}, {1.0f, -1.0f, 4, 0}, {0.0f, 0.0f, 0, 0}};
  for (const Caso& k : casi) {
    reg.pulisci();
    reg.modi.clear();
    SHOWAXIS(1, 5, 6, k.fx, k.fy);
    EXPECT_EQ(di_colore(5), k.nx) << k.fx << " " << k.fy;
    EXPECT_EQ(di_colore(6), k.ny) << k.fx << " " << k.fy;
    // The ASSERT protects front() and back(), which are undefined on an empty vector. Even with
    // both factors 0 the mode must go on and off again.
    ASSERT_FALSE(reg.modi.empty());
    EXPECT_TRUE(reg.modi.front());
    EXPECT_FALSE(reg.modi.back());
  }
  // The shafts: x along the link, 1.5 L, y to its left, 0.5 L.
  reg.pulisci();
  SHOWAXIS2(1, 5, 6);
  const Segmento& sx = reg.segmenti[0];
  EXPECT_TRUE(vicino(sx.x1, 10) && vicino(sx.y1, 20) && vicino(sx.x2, 10) && vicino(sx.y2, 125));
  // The x axis takes segments 0 to 3, so the y shaft is segment 4. With L = 70 it ends at 10 - 0.5
  // * 70 = -25.
  const Segmento& sy = reg.segmenti[4];
  EXPECT_TRUE(vicino(sy.x1, 10) && vicino(sy.y1, 20) && vicino(sy.x2, -25) && vicino(sy.y2, 20));
  // Its head: side L/14 = 5 at 0.3 rad off the shaft.
  const double h = std::hypot(sx.x2 - reg.segmenti[1].x2, sx.y2 - reg.segmenti[1].y2);
  EXPECT_TRUE(vicino(h, 5.0));
  reg.pulisci();
  // Link 1 is the one link laid, so 0 and 2 are the numbers just outside the range.
  SHOWAXIS(0, 5, 6, 1, 1);
  SHOWAXIS(2, 5, 6, 1, 1);
  EXPECT_TRUE(reg.segmenti.empty());
}

TEST_F(Marche, FrameInNormalOrExclusiveOrMode) {
  for (bool x : {false, true}) {
    reg.pulisci();
    reg.modi.clear();
    SHOWFRAME(5.0f, 5.0f, 0.0f, 40.0f, 4.0f, 2, 3, x);
    EXPECT_EQ(di_colore(2), 4);
    EXPECT_EQ(di_colore(3), 4);
    // Normal mode is also set explicitly: for x false the first recorded change must be an "off".
    EXPECT_EQ(reg.modi.front(), x);
    EXPECT_FALSE(reg.xor_on);
    const Segmento& sy = reg.segmenti[4];
    EXPECT_TRUE(vicino(sy.x2, 5.0) && vicino(sy.y2, 45.0));
  }
}

}  // namespace
