// Moves, marks, arcs and dashes of the driver, and its text and numbers.
#include <cmath>

#include "ofx.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plottext.h"

using namespace ofx;

TEST_F(Dir, MovesModesAndPageUnits) {
  // User window 0..1000 on the plotter window 0..1000: one unit each.
  auto run = [&](auto f) {
    // Each body runs after UWIND has set the scale, so the coordinates expected from PMOVE, PMOVR
    // and PDRAW can be read straight from their arguments.
    return page([&] {
      UWIND(0, 1000, 0, 1000);
      f();
    });
  };
  // A second move to the same point is written again, not dropped as a repeat.
  EXPECT_EQ(run([] {
              PMOVE(10, 20);
              PMOVE(10, 20);
            }),
            (std::vector<std::string>{"PU10,20", "PU10,20"}));
  // The step 5,5 from 10,20 comes out as the absolute PU15,25. PR opens relative mode, the pen-up
  // move is written between PA and PR, and PDRAW needs PA again before its own coordinates.
  EXPECT_EQ(run([] {
              PMOVE(10, 20);
              PMOVR(5, 5);
              PDRAW(30, 30);
            }),
            (std::vector<std::string>{"PU10,20", "PR", "PA", "PU15,25", "PR", "PA", "PD30,30"}));
  // PDREL counts in tenths of a millimetre, not user units, at about 4.02 plotter units each: 1
  // gives 4 and 10 gives 40. The mode stays relative between steps, so PR is written once.
  EXPECT_EQ(run([] {
              PMABS(0, 0);
              PDREL(0, 1);
              PDREL(0, 10);
              PDREL(1, 1);
            }),
            (std::vector<std::string>{"PU0,0", "PR", "PD0,4", "PD0,40", "PD4,4"}));
  // The page origin of an A3 page.
  HPGL.IPX0 = 0;
  HPGL.IPY0 = 280;
  EXPECT_EQ(page([] { PMABS(0, 0); }, 0, 16080, 280, 10933), (std::vector<std::string>{"PU0,280"}));
}

TEST_F(Dir, MarksAndChords) {
  // A mark inside the window, then a square of four chords on a circle.
  const auto l = page([] {
    UWIND(0, 1000, 0, 1000);
    PCERCHI(500, 500, 100, 0.0f, 6.2831855f, 4);
  });
  // The first five lines are the mark at angle 0: to 500 + 100 = 600, down by one page unit, then
  // back to the start. The chords step by 2 pi / 4, so the first ends at 500,600.
  const std::vector<std::string> want = {"PU600,500", "PR", "PD0,4", "PA", "PU600,500",
                                         "PD500,600", "PD400,500", "PD500,400", "PD600,500"};
  EXPECT_EQ(l, want);
  // A mark outside writes only mode lines; N < 1 only the mark.
  EXPECT_EQ(page([] {
              UWIND(0, 1000, 0, 1000);
              PPNTA(2000, 2000);
            }),
            (std::vector<std::string>{"PR", "PA"}));
  EXPECT_EQ(page([] {
              UWIND(0, 1000, 0, 1000);
              PCERCHI(500, 500, 100, 0, 1, 0);
            }).size(),
            5u);
}

TEST_F(Dir, DashCodes) {
  // The sign of the code has no effect: -10 gives the line of 10. The number after the comma is
  // padded to two columns and takes a third when needed, as in LT6,100.
  struct Case {
    int code;
    const char* lt;
  } cases[] = {{0, "LT0, 1"}, {10, "LT3, 2"}, {33, "LT5, 6"}, {34, "LT6, 6"}, {-10, "LT3, 2"}, {7, "LT0, 2"},
               {594, "LT6,100"}};
  for (const Case& c : cases) {
    const auto l = page([&] {
      UWIND(0, 1000, 0, 1000);
      PDSHA(100, 100, c.code);
    });
    // The closing LT without parameters restores the solid line, so the dash does not carry over
    // to later drawing.
    EXPECT_EQ(l, (std::vector<std::string>{c.lt, "PD100,100", "LT"})) << c.code;
  }
}

TEST_F(Dir, TextSizesAndLabels) {
  // Height comes in millimetres and SI wants centimetres, width first: 2.0 gives 0.200, and 2.0 *
  // 0.7 gives 0.140.
  EXPECT_EQ(page([] { MODTX(0, 0, 2.0f, 0.7f); }), (std::vector<std::string>{"DI100,0", "SL0.0", "SI0.140,0.200"}));
  EXPECT_EQ(page([] { MODTX(90, 5, 3.5f, 0.7f); }), (std::vector<std::string>{"DI100,0", "SL0.0", "SI0.245,0.350"}));
  const std::string a(100, 'a'), b(100, 'b'), c(50, 'c');
  // A label holds at most 100 characters, so 250 become three labels of 100, 100 and 50, each
  // closed by its own ETX.
  EXPECT_EQ(page([&] { LABEL(a + b + c); }),
            (std::vector<std::string>{"LB" + a + ETX, "LB" + b + ETX, "LB" + c + ETX}));
  std::string n(80, 'x');
  n[10] = '\0';
  EXPECT_EQ(page([&] { LABEL(n); }), (std::vector<std::string>{"LB" + std::string(10, 'x') + ETX}));
  EXPECT_EQ(page([] { LABEL(""); }), (std::vector<std::string>{std::string("LB") + ETX}));
  // The explicit length 4 keeps the leading NUL in the view; a plain literal would stop there and
  // only repeat the empty case above.
  EXPECT_EQ(page([] { LABEL(std::string_view("\0abc", 4)); }), (std::vector<std::string>{std::string("LB") + ETX}));
}

TEST_F(Dir, NumbersLabelled) {
  struct Case {
    std::function<void()> f;
    const char* text;
  } cases[] = {
      {[] { NUMB2(-1.5f, "(f7.2)"); }, "-1.50"},
      {[] { NUMB2(0.05f, "(f8.4)"); }, "0.0500"},
      {[] { NUMB2(0.25f, "(F6.2)"); }, "0.25"},
      {[] { NUMB1(12, "(i4)"); }, "12"},
      {[] { NUMB1(123, "(I3)"); }, "123"},
  };
  // The blanks that pad the number to its format width are not labelled: 12 in i4 gives "12".
  for (const Case& c : cases) EXPECT_EQ(page(c.f), (std::vector<std::string>{"LB" + std::string(c.text) + ETX}));
  struct P {
    int v;
    const char* text;
    int end;
  } ps[] = {{-38, "VS-38", 6}, {0, "VS0", 4}, {25, "VS25", 5}, {123456, "VS", 3}};
  // The end is the 1-based column after the last character written: -38 fills columns 3 to 5 and
  // gives 6, so e - 1 characters are compared. For 123456 the end stays at the start column.
  for (const P& p : ps) {
    std::string a = "VS        ";
    int e = 3;
    PNUMB(p.v, a, 3, e);
    EXPECT_EQ(e, p.end);
    EXPECT_EQ(a.substr(0, std::size_t(e - 1)), p.text);
  }
}
