// The ME10 line writers: the exact command texts, fields too narrow for their value,
// the colours, the polyline flags, the symbols and the part names.
#include "outputs/me10/primitives.h"
#include "platform/units.h"
#include "report_fixture.h"

namespace {

// Runs the ME10 writers with their unit on a scratch file and compares the lines they leave with
// exact texts. The writers work on globals (the unit, the symbol size, the prefix, the part
// count), so a test sets the ones its texts depend on.
class Me10 : public rfx::Report {
 protected:
  template <class F>
  std::vector<std::string> righe(F f) {
    // Removed first, so that the lines read back come from F alone even when one test calls this
    // several times.
    fs::remove(dir_ / "m.mac");
    fio::open(1, "m.mac", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    UNIT_ME10 = 1;
    f();
    fio::close(1);
    return ofx::lines(dir_ / "m.mac");
  }
};

}  // namespace

TEST_F(Me10, LineAndArcTexts) {
  const auto l = righe([] {
    ME10_MOVEA(10, -2.5f);
    ME10_DRAWA(35.25f, 40);
    ME10_CERCHI(0, 0, 2, 0, 6.2831855f);  // the pen stays
    // Relative to the pen, still at (35.25, 40) after the arc: the line ends at (36.25, 40).
    ME10_DRAWR(1, 0);
    // 123456789.000 needs 13 characters and comes out as 12 asterisks; the next line starts from
    // this point, so it shows them too.
    ME10_DRAWA(123456789.0f, 0);
    ME10_DASHA(0, 0);
  });
  EXPECT_EQ(l, (std::vector<std::string>{
                   "LINE TWO_PTS ( PNT_XY 10.000 -2.500 ) ( PNT_XY 35.250 40.000 )",
                   "ARC CEN_RAD_ANG ( PNT_XY 0.000 0.000 ) ( 2.000 ) ( 0.000 ) ( 360.000 )",
                   "LINE TWO_PTS ( PNT_XY 35.250 40.000 ) ( PNT_XY 36.250 40.000 )",
                   "LINE TWO_PTS ( PNT_XY 36.250 40.000 ) ( PNT_XY ************ 0.000 )",
                   "LINETYPE DASHED ",
                   "LINE TWO_PTS ( PNT_XY ************ 0.000 ) ( PNT_XY 0.000 0.000 )",
                   "LINETYPE SOLID ",
               }));
}

TEST_F(Me10, ColoursAndPolylineFlags) {
  const auto c = righe([] {
    for (int k : {15, 8, -1, 1, 6}) ME10_INK(k);
  });
  EXPECT_EQ(c, (std::vector<std::string>{"COLOR WHITE", "COLOR BLACK", "COLOR BLACK", "COLOR RED ", "COLOR CYAN "}));
  // The third value is the pen flag: 1 draws from the previous point, 0 moves. 0.999 counts as a
  // move, so nothing joins x = 1 to x = 2.
  const auto p = righe([] { ME10_POLYLINE({{0, 0, 0}, {1, 0, 1}, {2, 0, 0.999f}, {3, 0, 1}}, 4); });
  EXPECT_EQ(p, (std::vector<std::string>{"LINE TWO_PTS ( PNT_XY 0.000 0.000 ) ( PNT_XY 1.000 0.000 )",
                                         "LINE TWO_PTS ( PNT_XY 2.000 0.000 ) ( PNT_XY 3.000 0.000 )"}));
  EXPECT_TRUE(righe([] { ME10_POLYLINE({{0, 0, 1}}, 1); }).empty());
}

TEST_F(Me10, SymbolsAndSliderRails) {
  UME10 = 1.5f;  // square half side 1, triangle s = 4
  const auto q = righe([] { ME10_SQUARE(0, 0); });
  EXPECT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0], "LINE TWO_PTS ( PNT_XY 1.000 1.000 ) ( PNT_XY -1.000 1.000 )");
  const auto t = righe([] { ME10_TRIANG(0, 0); });
  ASSERT_EQ(t.size(), 3u);
  // With s = 4 the corner lies at -0.425 s = -1.7 and -0.85 s = -3.4.
  EXPECT_EQ(t[0], "LINE TWO_PTS ( PNT_XY 0.000 0.000 ) ( PNT_XY -1.700 -3.400 )");
  // No reference node: rails at 45 degrees, 4k long at distance k (k = 1).
  fx::nodes({{0, 0, 6}});
  const auto r = righe([] { ME10_PATTIN(0, 0, 1); });
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], "LINE TWO_PTS ( PNT_XY -2.121 -0.707 ) ( PNT_XY 0.707 2.121 )");
  EXPECT_EQ(r[1], "LINE TWO_PTS ( PNT_XY -0.707 -2.121 ) ( PNT_XY 2.121 0.707 )");
  // Reference node 2: along 2 -> 3, skipping a node with IPEN 2.
  fx::nodes({{0, 0, 6, 0, 2}, {10, 0, 1}, {10, 5, 7, 2}, {20, 0, 1, 1}});
  // Node 3 is skipped, so the direction runs from (10, 0) to node 4 at (20, 0) and the rails are
  // horizontal; counting node 3 would turn them vertical.
  const auto s = righe([] { ME10_PATTIN(0, 0, 1); });
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0], "LINE TWO_PTS ( PNT_XY 2.000 -1.000 ) ( PNT_XY -2.000 -1.000 )");
}

TEST_F(Me10, PartNamesAndTable) {
  std::string n;
  PREFIX = "quadro_";
  GENERA_PARTE(3, 4, n);
  EXPECT_EQ(n, "'quadro_P_3_4'");
  EXPECT_EQ(("EDIT_PART " + n).size(), 24u);
  PREFIX = "";
  GENERA_PARTE(1, 2, n);
  EXPECT_EQ(n, "'P_1_2'");
  NPARTI = 0;
  for (int k = 1; k <= MAXPARTI; ++k) ASSERT_TRUE(ADD_PARTE("'p'", k, k + 1));
  // A full table refuses the part and keeps its count.
  EXPECT_FALSE(ADD_PARTE("'q'", 1, 2));
  EXPECT_EQ(NPARTI, MAXPARTI);
  EXPECT_EQ(NF(MAXPARTI), MAXPARTI + 1);
  NPARTI = 0;
}
