// The ME10 scheme of single nodes and drivers: hinges on another link's segment,
// connectors, slider segments beside their guide, the linear driver's arrow and the
// arc of a driver between two links.
#include "../diagrams/dfx.h"
#include "laws/leginp.h"
#include "outputs/me10/primitives.h"
#include "outputs/me10/scheme.h"
#include "report_fixture.h"

namespace {

using Righe = std::vector<std::string>;

std::string linea(const char* a, const char* b) {
  return std::string("LINE TWO_PTS ( PNT_XY ") + a + " ) ( PNT_XY " + b + " )";
}

class Schema : public rfx::Report {
 protected:
  void SetUp() override {
    rfx::Report::SetUp();
    dfx::window_at(50, 40);  // 200 mm wide
    UME10 = 2;
    PREFIX = "";
    NOMESCENA = "'SCENA'";
    NPARTI = 0;
  }
  void TearDown() override {
    NPARTI = 0;
    rfx::Report::TearDown();
  }
  template <class F>
  Righe righe(F f) {
    fs::remove("m.mac");
    fio::open(1, "m.mac", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    UNIT_ME10 = 1;
    f();
    fio::close(1);
    return ofx::lines("m.mac");
  }
  // Link 1-2 along the x axis (frame hinge 1, hinge 2), and node 3 of KOD at (X, Y)
  // attached to it.
  void sul_link(int kod, float x, float y) {
    fx::nodes({{0, 0, 1}, {100, 0, 4, 1}, {x, y, kod, 0, 0, 0, 2}, {x, 50, 1, 1}});
  }
  bool scena_ = true;
};

}  // namespace

TEST_F(Schema, HingeInsideAnotherLinksSegment) {
  sul_link(KOD_CERNIERA, 50, 0);
  // No connector, and a half circle from the direction of the segment's first node.
  EXPECT_EQ(righe([&] { ME10_DISE2E(3, 7, scena_); }), (Righe{"COLOR WHITE"}));
  EXPECT_EQ(righe([&] { ME10_DISE2V(3, 7, scena_); }),
            (Righe{"COLOR GREEN ", "EDIT_PART 'P_1_2'",
                   "ARC CEN_RAD_ANG ( PNT_XY 50.000 0.000 ) ( 1.333 ) ( 180.000 ) ( 360.000 )"}));
  // Off the segment's line: the full circle.
  sul_link(KOD_CERNIERA, 50, 20);
  EXPECT_EQ(righe([&] { ME10_DISE2V(3, 7, scena_); }).back(),
            "ARC CEN_RAD_ANG ( PNT_XY 50.000 20.000 ) ( 1.333 ) ( 0.000 ) ( 360.000 )");
}

TEST_F(Schema, Connectors) {
  struct Caso {
    float x, y;
    Righe dopo;  // the lines after the part line of the link
  } casi[] = {
      {50, 0, {}},  // on the segment's midpoint
      {25, 0, {"LINETYPE DASHED ", linea("25.000 0.000", "50.000 0.000"), "LINETYPE SOLID "}},  // along it
      {40, 20,
       {"LINETYPE DASHED ", linea("40.000 20.000", "50.000 0.000"), "LINETYPE SOLID ",
        "ARC CEN_RAD_ANG ( PNT_XY 50.000 0.000 ) ( 6.000 ) ( 116.565 ) ( 180.000 )",
        "ARC CEN_RAD_ANG ( PNT_XY 50.000 0.000 ) ( 5.000 ) ( 116.565 ) ( 180.000 )"}},
      // Closer than U to the midpoint: the second arc would have a negative radius.
      {49.6f, 0.3f,
       {"LINETYPE DASHED ", linea("49.600 0.300", "50.000 0.000"), "LINETYPE SOLID ",
        "ARC CEN_RAD_ANG ( PNT_XY 50.000 0.000 ) ( 0.250 ) ( 143.130 ) ( 180.000 )"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.x);
    sul_link(KOD_NODO, c.x, c.y);
    Righe a{"COLOR WHITE", "EDIT_PART 'P_1_2'"};
    a.insert(a.end(), c.dopo.begin(), c.dopo.end());
    EXPECT_EQ(righe([&] { ME10_DISE2E(3, 7, scena_); }), a);
  }
}

TEST_F(Schema, JointWithoutAPartSelectsNone) {
  // A slider on a link that is the last node and begins no segment: no part line.
  fx::nodes({{0, 0, 1}, {100, 0, 4, 1}, {50, 0, 6, 0, 1}});
  const Righe r = righe([&] { ME10_DISE2V(3, 7, scena_); });
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], "COLOR RED ");
}

TEST_F(Schema, SliderSegmentBesideItsGuide) {
  // Guide 1 -> 2 along x; slider 3 on it (reference node 1); its link 3-4.
  struct Caso {
    float x4, y4;
    int pumec;
    Righe linee;
  } casi[] = {
      {80, 0, 1,
       {linea("80.000 0.000", "74.000 0.000"), linea("74.000 0.000", "74.000 4.000"),
        linea("74.000 4.000", "50.000 4.000"), linea("50.000 4.000", "50.000 0.000")}},  // parallel: cranked
      {20, 0, 1,
       {linea("20.000 0.000", "26.000 0.000"), linea("26.000 0.000", "26.000 -4.000"),
        linea("26.000 -4.000", "50.000 -4.000"), linea("50.000 -4.000", "50.000 0.000")}},  // opposite
      {50, 30, 1, {linea("50.000 30.000", "50.000 0.000")}},  // across it
      {80, 0, 0, {linea("80.000 0.000", "50.000 0.000")}},    // no reference node
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.x4 * 100 + c.pumec);
    fx::nodes({{0, 0, 1}, {100, 0, 1, 1}, {50, 0, 6, 0, c.pumec}, {c.x4, c.y4, 4, 1}});
    NPARTI = 0;
    Righe a{"COLOR WHITE", "INIT_PART  'P_3_4'"};
    a.insert(a.end(), c.linee.begin(), c.linee.end());
    EXPECT_EQ(righe([&] { ME10_DISE2E(4, 7, scena_); }), a);
    EXPECT_EQ(NPARTI, 1);
  }
}

TEST_F(Schema, LinearDriverArrow) {
  // Slider 3 driven alone (second node 0), and driven from node 1 closer than 4U.
  fx::nodes({{0, 0, 1}, {100, 0, 1, 1}, {50, 0, 6, 0, 1}, {80, 0, 4, 1}});
  const Righe freccia{"COLOR CYAN ",
                      "EDIT_PART 'P_3_4'",
                      linea("50.000 0.000", "50.000 4.000"),
                      linea("50.000 4.000", "60.000 4.000"),
                      linea("60.000 4.000", "57.000 2.908"),
                      linea("57.000 2.908", "57.000 5.092"),
                      linea("57.000 5.092", "60.000 4.000"),
                      "COLOR WHITE"};
  fx::driver(1, 2, 3, 0);
  EXPECT_EQ(righe([] { ME10_DISE3(1); }), freccia);
  // A second node 7 mm away (less than 4U = 8) along the guide: the arrow points from
  // node 1 towards node 2 (its reference), here along x as well.
  DATAB.XM(1, 1) = 43;
  fx::driver(1, 2, 3, 1);
  Righe r = righe([] { ME10_DISE3(1); });
  EXPECT_EQ(r, freccia);
}

TEST_F(Schema, DriverBetweenTwoShortLinks) {
  // Links 1-2 and 2-3 share hinge 2; the shorter is 5 mm, below 10U.
  fx::nodes({{5, 0, 1}, {0, 0, 4, 1}, {0, 30, 4, 1}});
  fx::driver(1, 3, 2, 3);
  const Righe r = righe([] { ME10_DISE3(1); });
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], "EDIT_PART 'P_1_2'");
  EXPECT_EQ(r[1], "COLOR CYAN ");
  EXPECT_EQ(r[2], "ARC CEN_RAD_ANG ( PNT_XY 0.000 0.000 ) ( 2.500 ) ( -270.000 ) ( 0.000 )");
  EXPECT_EQ(r[3].substr(0, 36), "LINE TWO_PTS ( PNT_XY 2.500 0.000 ) ");
  EXPECT_EQ(r[5].substr(r[5].size() - 20), "PNT_XY 2.500 0.000 )");
  EXPECT_EQ(r[6], "COLOR WHITE");
  // A driver applied to no link draws nothing.
  fx::driver(1, 1, 1);
  EXPECT_TRUE(righe([] { ME10_DISE3(1); }).empty());
}
