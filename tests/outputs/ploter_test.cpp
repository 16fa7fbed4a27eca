// The scheme plot pages: the dialogue, the one-level page with its scale and table,
// and the four-level page; read back with the independent reader.
#include <cmath>
#include <cstdlib>

#include "../model/mech_fixtures.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "hpgl_reader.h"
#include "model/datac.h"
#include "ofx.h"
#include "outputs/scheme/ploter.h"

using namespace ofx;
using platform::script_ui;

namespace {

class Pages : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    fx::clear_all();
    INIT_SCRATCH_NAMES();
    TITOLO_LAVORO = "quadro";
  }
  void TearDown() override {
    fx::clear_all();
    Dir::TearDown();
  }
  // The answers of one plot: paper, one level, table (A3, one level only), the file,
  // the scale (empty: the proposal accepted).
  void answers(int paper, bool one, bool table, const std::string& scale) {
    auto& u = script_ui();
    u.dialog_set_text(ID_VALORE, std::to_string(paper));
    u.dialog_press(1);
    u.box_answers.push_back(one ? platform::IDYES : platform::IDNO);
    if (one && paper == 3) u.box_answers.push_back(table ? platform::IDYES : platform::IDNO);
    u.file_answers.push_back((dir_ / "page.plt").string());
    if (one) {
      if (!scale.empty()) u.dialog_set_text(ID_VALORE, scale);
      u.dialog_press(1);
    }
  }
  std::vector<std::string> labels_of(const hpgl::Plot& p) {
    std::vector<std::string> t;
    for (const auto& l : p.labels) t.push_back(l.text);
    return t;
  }
  bool shown(std::string_view x) const {
    for (const auto& s : script_ui().shown)
      if (s.text.find(x) != std::string::npos) return true;
    return false;
  }
};

// The four-bar with a coupler point 5 fixed to the coupler (the link ending at 3),
// and its vector model written by hand: the rocker's vector runs from 4 to 3.
void four_bar() {
  fx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}, {40, 70, 7, 0, 0, 0, 3}});
  fx::driver(1, 1, 2);
  DATAC.NUMVET = 4;
  const int m[4][2] = {{1, 2}, {2, 3}, {4, -3}, {1, 4}};
  for (int v = 1; v <= 4; ++v) {
    DATAC.MATEST(1, v) = m[v - 1][0];
    DATAC.MATEST(2, v) = m[v - 1][1];
  }
}

}  // namespace

TEST_F(Pages, ProposedScaleOfAnA3PageWithoutTable) {
  four_bar();
  SWINDO(0, 1, 0, 1);
  DWINDO(0, 100, 0, 50);
  answers(3, true, false, "");
  PLOTER();
  // The scale dialog proposed 0.25: 4000 page units for 100 mm, r = 4.
  const auto& d = script_ui().dialogs;
  ASSERT_EQ(d.size(), 2u);
  std::string proposta;
  for (const auto& c : d[1].at_start)
    if (c.id == ID_VALORE) proposta = c.text;
  EXPECT_FLOAT_EQ(std::strtof(proposta.c_str(), nullptr), 0.25f) << proposta;
  const auto p = hpgl::read(lines("page.plt"));
  const auto t = labels_of(p);
  ASSERT_GE(t.size(), 10u);
  // Date, blank, title, the page title, the level, the scale.
  EXPECT_EQ(t[3], "     VARLO  --  SCHEMA CINEMATICO DEL MECCANISMO -- ");
  EXPECT_EQ(t[4], " Livello N^ ");
  EXPECT_EQ(t[5], "1");
  EXPECT_EQ(t[6], " Scala  1: ");
  EXPECT_EQ(t[7], "0.25");
  // No table question on this road: two boxes were answered, one asked.
  int boxes = 0;
  for (const auto& s : script_ui().shown) boxes += s.kind == "box";
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(DATAB.LIVELLO, 1);
}

TEST_F(Pages, ParameterTableOfTheFourBar) {
  four_bar();
  SWINDO(0, 1, 0, 1);
  DWINDO(-50, 150, -20, 100);
  answers(3, true, true, "2");
  PLOTER();
  const auto p = hpgl::read(lines("page.plt"));
  const auto t = labels_of(p);
  // The labels between the level number and the scale: the table's lines.
  std::vector<std::string> tab;
  std::vector<double> ys;
  bool in = false;
  for (const auto& l : p.labels) {
    if (l.text == " Scala  1: ") break;
    if (in) {
      tab.push_back(l.text);
      ys.push_back(l.y);
    }
    if (l.text == "1" && !in) in = true;
  }
  const std::vector<std::string> golden = {
      "COORDINATE DEI NODI  A TERRA",
      "NODO        X           Y",
      "   1       0.00        0.00",
      "   4     100.00        0.00",
      "LUNGHEZZE ED INCLINAZIONE ASTE",
      "SISTEMA  COMPOSTO DA   3 ASTE",
      "ASTA   N1  N2    LUNGH.    ANGOLO",
      "   1    1   2     40.00     90.00",
      "   2    2   3     82.46     14.04",
      "   3    4   3     63.25    108.43",
      "PUNTI SOLIDALI",
      "NODO   N1  N2      RO       TETA",
      "   5    3   2     41.23    -28.07",
  };
  EXPECT_EQ(tab, golden);
  // One line every 32 page units from 2445 - 32 down; the blank lines keep their place.
  const int row[] = {1, 3, 4, 5, 6, 8, 10, 11, 12, 13, 15, 17, 18};
  ASSERT_EQ(ys.size(), 13u);
  for (std::size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(ys[k], 280 + std::lround((2445 - 32 * row[k]) * 4.02)) << k;
  for (const auto& l : p.labels) {
    if (l.text == golden[0]) {
      EXPECT_EQ(l.x, 80);
    }
  }
  // The drawing window beside the table.
  EXPECT_NE(std::find(p.windows.begin(), p.windows.end(), "IW3216,280,16080,10551"), p.windows.end());
}

TEST_F(Pages, CarriageAndSliderRowsOfTheTable) {
  // Carriage 3 and slider 6 on the link 4-5 of two frame direction points; slider 6
  // starts the link 6-7.
  fx::nodes({{0, 0, 1},
             {0, 40, 4, 1},
             {100, 0, 5, 1, 4},
             {-50, 0, 8},
             {200, 0, 8, 1},
             {50, 20, 6, 0, 4},
             {80, 50, 4, 1}});
  DATAC.NUMVET = 3;
  const int m[3][2] = {{1, 2}, {2, 3}, {6, 7}};
  for (int v = 1; v <= 3; ++v) {
    DATAC.MATEST(1, v) = m[v - 1][0];
    DATAC.MATEST(2, v) = m[v - 1][1];
  }
  SWINDO(0, 1, 0, 1);
  DWINDO(-60, 210, -20, 100);
  answers(3, true, true, "2");
  PLOTER();
  std::vector<std::string> tab;
  bool in = false;
  for (const auto& l : hpgl::read(lines("page.plt")).labels) {
    if (l.text == " Scala  1: ") break;
    if (in) tab.push_back(l.text);
    if (l.text == "1" && !in) in = true;
  }
  const std::vector<std::string> golden = {
      "COORDINATE DEI NODI  A TERRA",
      "NODO        X           Y",
      "   1       0.00        0.00",
      "   4     -50.00        0.00",
      "   5     200.00        0.00",
      "LUNGHEZZE ED INCLINAZIONE ASTE",
      "SISTEMA  COMPOSTO DA   3 ASTE",
      "ASTA   N1  N2    LUNGH.    ANGOLO",
      "   1    1   2     40.00     90.00",
      "   2    2   3    107.70    -21.80",
      "   3    6   7     42.43     45.00",
      " CARRELLI",
      "NODO    N1     N2       RO",
      "   3     4      5     150.00",
      " PATTINI",
      "        ASTA1    ASTA2",
      "NODO  NOD1 NOD2  N1 N2      RO      TETA",
      "   6    6    7    4  5   101.98  -135.00",
  };
  EXPECT_EQ(tab, golden);
}

TEST_F(Pages, InconsistentModelAbandonsThePage) {
  four_bar();
  DATAC.NUMVET = 2;  // the rocker has no vector
  SWINDO(0, 1, 0, 1);
  DWINDO(-50, 150, -20, 100);
  answers(3, true, true, "2");
  script_ui().dialog_actions.pop_back();  // no scale is asked
  script_ui().dialog_actions.pop_back();
  PLOTER();
  EXPECT_TRUE(shown("ERRORE \"1\" IN \"INIMJ\""));
  EXPECT_EQ(script_ui().dialogs.size(), 1u);
  EXPECT_FALSE(ISOPEN_U(UNIT_PLOT));
  const auto l = lines("page.plt");
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), ESC + ".Z");
  EXPECT_TRUE(hpgl::read(l).segs.empty());
  EXPECT_EQ(DATAB.NNODI(1), 5);
}

TEST_F(Pages, TableScratchFileThatCannotOpenLeavesTheTableOut) {
  four_bar();
  std::filesystem::create_directory(NOMETMP.str());
  SWINDO(0, 1, 0, 1);
  DWINDO(-50, 150, -20, 100);
  answers(3, true, true, "2");
  PLOTER();
  EXPECT_TRUE(shown("ERR aprendo il file " + NOMETMP.str()));
  const auto p = hpgl::read(lines("page.plt"));
  const auto t = labels_of(p);
  EXPECT_EQ(std::find(t.begin(), t.end(), "COORDINATE DEI NODI  A TERRA"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), " Scala  1: "), t.end());
  EXPECT_FALSE(p.segs.empty());
}

TEST_F(Pages, FourLevelPageDrawsThePresentLevels) {
  DATAB.LIVELLO = 3;
  fx::nodes({{0, 0, 1}, {10, 20, 4, 1}, {40, 0, 1, 1}});
  DATAB.LIVELLO = 1;
  four_bar();
  SWINDO(0, 1, 0, 1);
  DWINDO(-50, 150, -20, 100);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  answers(3, false, false, "");
  PLOTER();
  const auto p = hpgl::read(lines("page.plt"));
  int livelli = 0;
  for (const auto& l : p.labels) livelli += l.text == " Livello N^ ";
  EXPECT_EQ(livelli, 2);
  const auto& w = p.windows;
  auto has = [&](const char* s) { return std::find(w.begin(), w.end(), s) != w.end(); };
  EXPECT_TRUE(has("IW0,5434,8040,10588"));
  EXPECT_TRUE(has("IW0,280,8040,5434"));
  EXPECT_FALSE(has("IW8040,5434,16080,10588"));
  EXPECT_FALSE(has("IW8040,280,16080,5434"));
  // No scale question, no scale label; level and screen window as before.
  EXPECT_EQ(script_ui().dialogs.size(), 1u);
  for (const auto& l : p.labels) EXPECT_NE(l.text, " Scala  1: ");
  EXPECT_EQ(DATAB.LIVELLO, 1);
  float a1, a2, b1, b2;
  SEEDW(a1, a2, b1, b2);
  EXPECT_FLOAT_EQ(a1, x1);
  EXPECT_FLOAT_EQ(a2, x2);
  EXPECT_FLOAT_EQ(b1, y1);
  EXPECT_FLOAT_EQ(b2, y2);
  // Level 3's crank lies in the lower-left quadrant.
  bool basso = false;
  for (const auto& s : p.segs)
    if (s.pen == 1 && s.y0 < 5434 && s.y1 < 5434 && s.x1 < 8040) basso = true;
  EXPECT_TRUE(basso);
}

TEST_F(Pages, A4AsksNoTableAndACancelledFileEndsThePlot) {
  four_bar();
  SWINDO(0, 1, 0, 1);
  DWINDO(-50, 150, -20, 100);
  auto& u = script_ui();
  u.dialog_set_text(ID_VALORE, "5");  // refused, asked again
  u.dialog_press(1);
  u.dialog_set_text(ID_VALORE, "4");
  u.dialog_press(1);
  u.box_answers.push_back(platform::IDYES);
  PLOTER();  // the file dialog is cancelled
  EXPECT_EQ(u.dialogs.size(), 2u);
  int boxes = 0;
  for (const auto& s : u.shown) boxes += s.kind == "box";
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(std::filesystem::exists("page.plt"));
  EXPECT_FALSE(ISOPEN_U(UNIT_PLOT));
}
