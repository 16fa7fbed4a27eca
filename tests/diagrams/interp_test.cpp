// Circle through three points, the foot of a point on it, and the interpolation of
// tabulated values with clamping at both ends.
#include <cmath>

#include "app/fileio.h"
#include "diagrams/interp.h"
#include "dfx.h"

using namespace dfx;

TEST(Circle, ThreePointsOfTheUnitCircle) {
  float x1 = 1, y1 = 0, x2 = 0, y2 = 1, x3 = -1, y3 = 0, A, B, C, D;
  CIRCONF_PER3PUNTI(x1, y1, x2, y2, x3, y3, A, B, C, D);
  ASSERT_NE(D, 0.0f);
  // D (x^2 + y^2) + A x + B y + C = 0 with centre 0 and radius 1: A = B = 0, C = -D.
  EXPECT_NEAR(A / D, 0.0f, 1e-6);
  EXPECT_NEAR(B / D, 0.0f, 1e-6);
  EXPECT_NEAR(C / D, -1.0f, 1e-6);
  float xf, yf, d;
  DIST_PUNTOCIRC(2, 0, A, B, C, D, xf, yf, d);
  EXPECT_NEAR(xf, 1.0f, 1e-5);
  EXPECT_NEAR(yf, 0.0f, 1e-5);
  EXPECT_NEAR(d, 1.0f, 1e-5);
  DIST_PUNTOCIRC(0, 0, A, B, C, D, xf, yf, d);  // the centre: no foot
  EXPECT_EQ(d, -1.0f);
}

TEST(Circle, CollinearPointsGiveTheLineAndCoincidentFirstPointsAreExchanged) {
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1, x3 = 2, y3 = 2, A, B, C, D;
  CIRCONF_PER3PUNTI(x1, y1, x2, y2, x3, y3, A, B, C, D);
  EXPECT_EQ(D, 0.0f);
  float xf, yf, d;
  DIST_PUNTOCIRC(1, 0, A, B, C, D, xf, yf, d);  // foot on y = x along the normal
  EXPECT_NEAR(xf, 0.5f, 1e-5);
  EXPECT_NEAR(yf, 0.5f, 1e-5);
  EXPECT_NEAR(d, std::sqrt(0.5f), 1e-5);

  float a1 = 1, b1 = 0, a2 = 1, b2 = 0, a3 = -1, b3 = 0;
  CIRCONF_PER3PUNTI(a1, b1, a2, b2, a3, b3, A, B, C, D);
  EXPECT_EQ(a1, -1.0f);
  EXPECT_EQ(a3, 1.0f);
}

class Interp : public Dir {
 protected:
  void file(const std::vector<std::vector<float>>& recs) {
    std::ofstream f("rec.bin", std::ios::binary);
    for (const auto& r : recs) put(f, r);
    f.close();
    fio::open(40, "rec.bin", "SEQUENTIAL", "UNFORMATTED", "OLD");
  }
};

TEST_F(Interp, EdgeCasesOfTheBinaryRecords) {
  file({{1, 10, 100}, {2, 20, 200}, {3, 40, 400}});
  struct Case {
    float x, x_after, v1, v2;
    bool ok;
  } cases[] = {
      {0.5f, 1, 10, 100, true},   // before the first record: clamped
      {1, 1, 10, 100, true},      // at the first abscissa
      {2, 2, 20, 200, true},      // at a later abscissa: factor 1
      {2.5f, 2.5f, 30, 300, true},
      {9, 3, 40, 400, true},      // beyond the last: clamped
  };
  for (const Case& c : cases) {
    float x = c.x, v[2] = {};
    bool ok = false;
    INTERPOLAT2(40, x, v, 2, ok);
    EXPECT_EQ(ok, c.ok) << c.x;
    EXPECT_FLOAT_EQ(x, c.x_after) << c.x;
    EXPECT_FLOAT_EQ(v[0], c.v1) << c.x;
    EXPECT_FLOAT_EQ(v[1], c.v2) << c.x;
  }
  float x = 1.5f, v[10];
  bool ok = true;
  INTERPOLAT2(41, x, v, 2, ok);  // unit not open
  EXPECT_FALSE(ok);
}

TEST_F(Interp, EqualAbscissasAndBadDimensions) {
  file({{1, 10}, {2, 20}, {2, 30}, {3, 40}});
  float x = 2.0f, v[10] = {};
  bool ok = true;
  INTERPOLAT2(40, x, v, 1, ok);  // 2 reached at the second record: fine
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(v[0], 20);
  // Past the repeated abscissa the later of the two records is the left end.
  x = 2.5f;
  INTERPOLAT2(40, x, v, 1, ok);
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(v[0], 35);
  platform::script_keys().ext("Enter");
  INTERPOLAT2(40, x, v, 0, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(shown_has("Errore nella InterpolaT2(): Dimensione = 0 0 <dim<=10 "));
  platform::script_keys().ext("Enter");
  INTERPOLAT2(40, x, v, 11, ok);
  EXPECT_FALSE(ok);
}

TEST_F(Interp, TwoColumnTextFile) {
  std::ofstream("tab.txt") << "0 0\r\n1 10\r\n2 30\r\n";
  float x = 1.5f, y = 0;
  bool ok = false;
  INTERPOLAFILE("tab.txt", x, y, ok);
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(y, 20);
  x = 5;
  INTERPOLAFILE("tab.txt", x, y, ok);
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FLOAT_EQ(y, 30);
  INTERPOLAFILE("manca.txt", x, y, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(shown_has("Impossibile aprire il file manca.txt"));
}
