// The trajectories page read back from the plot file: the title's place on both
// sheets, the scale, the legend lines, and the page ended on a read failure.
#include "diagrams/plot0d.h"

#include "../common/file_text.h"
#include "../outputs/hpgl_reader.h"
#include "fourbar.h"
#include "outputs/plotter/plotfile.h"

using namespace dfx;

namespace {

class Page : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    RESET_TRAIETT();
    RESET_HPGL();
  }
  std::vector<std::string> page(const char opt[3], float t, int sheet, int node) {
    platform::script_ui().file_answers.push_back((dir / "page.plt").string());
    PLOT0P(opt, t, sheet, node);
    auto l = lines((dir / "page.plt").string());
    for (auto& x : l)
      if (!x.empty() && x.back() == '\r') x.pop_back();
    return l;
  }
  static const hpgl::Label* label(const hpgl::Plot& p, std::string_view start) {
    for (const auto& l : p.labels)
      if (l.text.rfind(start, 0) == 0) return &l;
    return nullptr;
  }
};

}  // namespace

TEST_F(Page, TitleScaleAndLegendOnBothSheets) {
  fb::run(2.0, 1.0, 0.1);
  window_at(50, 40);
  const char opt[3] = {'Y', 'Y', 'Y'};
  for (int sheet : {3, 4}) {
    SCOPED_TRACE(sheet);
    const auto l = page(opt, 0.5f, sheet, 0);
    ASSERT_FALSE(l.empty());
    const hpgl::Plot p = hpgl::read(l);
    const hpgl::Label* t = label(p, " VARLO  -- ANALISI DELLE TRAIETTORIE --");
    ASSERT_NE(t, nullptr);
    // Page units from the page's origin: the A4 plotting window starts 40 plotter
    // units in.
    EXPECT_NEAR((t->x - (sheet == 3 ? 0 : 40)) / 4.02, sheet == 3 ? 960 : 302, 1.0) << t->x;
    const hpgl::Label* s = label(p, " Scala  1 : ");
    ASSERT_NE(s, nullptr);
    // Legend: the header and the start and the searched position, 25 characters each.
    std::vector<std::string> leg;
    for (const auto& x : p.labels)
      if (x.text.find("posizione") == 0 || x.text.find("  :") != std::string::npos) leg.push_back(x.text);
    ASSERT_EQ(leg.size(), 3u);
    // Each line of 25 characters ends with its NUL, where the label ends.
    EXPECT_EQ(leg[0], "posizione  tempo [ sec ]");
    EXPECT_EQ(leg[1], " 1 iniziale     :   0.00");
    EXPECT_EQ(leg[2], " 2   richiesta  :   0.50");
    EXPECT_FALSE(fs::exists(NOMETMP.str()));
    EXPECT_FALSE(ISOPEN_U(2));
    EXPECT_FALSE(ISOPEN_U(9));
  }
}

// A positions record that cannot be read: the message, and the page is ended as any
// other, its units closed and the legend deleted.
TEST_F(Page, ReadFailureEndsThePage) {
  fb::run(2.0, 1.0, 0.1);
  const char opt[3] = {'Y', 'Y', 'N'};
  window_at(50, 40);
  const auto good = page(opt, 0, 4, 0);
  {
    std::ofstream f(NOMEXY.str(), std::ios::binary | std::ios::app);
    const int32_t n = 400;
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
  const auto bad = page(opt, 0, 4, 0);
  EXPECT_TRUE(shown_has("ERR NELLA LETTURA  DEL   FILE XY.DAT"));
  ASSERT_GE(bad.size(), 2u);
  EXPECT_EQ(bad.back(), good.back());
  EXPECT_FALSE(fs::exists(NOMETMP.str()));
  EXPECT_FALSE(ISOPEN_U(2));
  EXPECT_FALSE(ISOPEN_U(9));
}

// The scale 1 : v of the A4 page for screen windows of several widths (4 : 3, as the
// screen): the drawing area is 268.5 by 171 mm, so the window is widened to 1.18 times
// its width and 1 / s is about width / 228 mm. Enlargements are plotted at 1, 0.75,
// 0.5 or at most 0.25; reductions at the rounding of 1 / s.
TEST_F(Page, ScaleOfTheDrawing) {
  fb::run(2.0, 1.0, 0.1);
  const char opt[3] = {'N', 'N', 'N'};
  struct Case {
    float width;
    const char* scale;
  } cases[] = {{20, "0.25"}, {100, "0.50"}, {150, "0.75"}, {200, "1.00"}, {700, "3.50"}, {1000, "4.50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    SWINDO(0, 1, 0, 1);
    VWINDO(50 - c.width / 2, c.width, 40 - 0.375f * c.width, 0.75f * c.width);
    const hpgl::Plot p = hpgl::read(page(opt, 0, 4, 0));
    std::vector<std::string> after;
    for (std::size_t i = 0; i + 1 < p.labels.size(); ++i)
      if (p.labels[i].text == " Scala  1 : ") after.push_back(p.labels[i + 1].text);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], c.scale);
  }
}

// A jammed run with all three options and a searched time found in every pass: the
// start and the match of pass 1, the jam and the match of pass 2, then the mechanism
// numbered 5 of pass 3 (no legend line) and its match as 6, each legend line in the
// pen of its number.
TEST_F(Page, JamWithAllOptionsNumbersThePositionsUpToSix) {
  auto steps = fb::run(2.0, 0.5, 0.05);
  write_jammed_positions(steps);
  window_at(50, 40);
  const char opt[3] = {'Y', 'Y', 'Y'};
  const auto l = page(opt, 0.2f, 4, 0);
  const hpgl::Plot p = hpgl::read(l);
  std::vector<std::string> leg;
  for (const auto& x : p.labels)
    if (x.text.find("posizione") == 0 || (x.text.size() == 24 && x.text[16] == ':')) leg.push_back(x.text);
  EXPECT_EQ(leg, (std::vector<std::string>{"posizione  tempo [ sec ]", " 1 iniziale     :   0.00", " 2   richiesta  :   0.20",
                                           " 3 impuntamento :   0.50", " 4   richiesta  :   0.20", " 6   richiesta  :   0.20"}));
  // Each numbered legend line in the pen of its number.
  std::vector<int> pens;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].rfind("LB", 0) == 0 && l[i].size() >= 2 + 17 && l[i][2 + 16] == ':') {
      for (std::size_t k = i; k-- > 0;)
        if (l[k].rfind("SP", 0) == 0 && l[k].size() == 4) {
          pens.push_back(l[k][2] - '0');
          break;
        }
    }
  EXPECT_EQ(pens, (std::vector<int>{1, 2, 3, 4, 6}));
  EXPECT_EQ(l[l.size() - 2], "SP;IN;");
}

// A person's file of the legend's name, which the run did not make, stays byte for
// byte: the page is ended as any other.
TEST_F(Page, APersonsFileOfTheLegendsNameStays) {
  fb::run(2.0, 1.0, 0.1);
  window_at(50, 40);
  const char opt[3] = {'Y', 'Y', 'Y'};
  test_common::spit(NOMETMP.str(), "of the person");
  page(opt, 0.5f, 4, 0);
  EXPECT_EQ(test_common::slurp(NOMETMP.str()), "of the person");
  EXPECT_FALSE(ISOPEN_U(2));
  EXPECT_FALSE(ISOPEN_U(9));
}
