// The node report (strides and headings, quoted piece by piece from the layout) and
// the text export with its ".XY" file read back against the diagram file.
#include "diagrams/output1.h"
#include "dfx.h"
#include "files/mechname.h"
#include "platform/format.h"

using namespace dfx;

namespace {
std::string bl(int n) { return std::string(std::size_t(n), ' '); }

class Report : public Dir {
 protected:
  // A crank series of 12 records in the diagram file, open on unit 1 as the viewer has it.
  void series() {
    crank(2.0, 1.1, 0.1);
    window_at(R, 0);
    pick_at(R, 0, 'K');
    keys("M");
    keys("VG");  // back to the pick, then out of the command
    OUTPUT1("V");
    ASSERT_EQ(records(NOMEVA.str()).size(), 12u);
    fio::open(1, NOMEVA.str(), "SEQUENTIAL", "UNFORMATTED", "OLD");
    GRAFVIEW.MOVENTE = 0;
  }
  std::vector<std::string> report(int stride) {
    answer(std::to_string(stride));
    keys("\x1b");  // the report stays in the print file
    STAMPA_NODO();
    return lines(NOMESTAM.str());
  }
};
}  // namespace

TEST_F(Report, StridesListEveryOrEveryNthRecord) {
  series();
  struct Case {
    int stride;
    std::vector<int> listed;
  } cases[] = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
               {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
               {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
               {5, {5, 10}},
               {-3, {3, 6, 9, 12}}};
  for (const Case& c : cases) {
    const auto l = report(c.stride);
    // Head: title, 4 free-form lines, 4 heading lines, one free-form blank.
    ASSERT_EQ(l.size(), 10 + c.listed.size()) << c.stride;
    for (std::size_t i = 0; i < c.listed.size(); ++i) {
      float t = 0;
      ASSERT_EQ(std::sscanf(l[10 + i].c_str(), "%f", &t), 1);
      EXPECT_NEAR(t, 0.1 * (c.listed[i] - 1), 1e-5) << c.stride;
    }
  }
}

TEST_F(Report, HeadingsOfTheThreeKinds) {
  const std::string mod = "        modulo         angolo ";
  const std::string m3 = "[ sec ]" + bl(9) + "[ mm ]" + bl(7) + "[ gradi ]" + bl(6) + "[ mm/sec ]" + bl(5) +
                         "[ gradi ]" + bl(5) + "[ mm/sec**2 ]" + bl(4) + "[ gradi ]" + bl(3);
  const std::string m1 = " tempo " + bl(20) + "spost." + bl(23) + "veloc." + bl(23) + "acc.";
  EXPECT_EQ(INTESTAZIONE_NODO('M', 1), " Spost. mov. " + m1 + "\n" + bl(13) + mod + mod + mod + "\n" +
                                           "    [ mm ]   " + m3 + "\n\n");
  EXPECT_EQ(INTESTAZIONE_NODO('M', 2), " Spost. mov. " + m1 + "\n" + bl(13) + mod + mod + mod + "\n" +
                                           "   [gradi]   " + m3 + "\n\n");
  EXPECT_EQ(INTESTAZIONE_NODO('M', 0), "  " + m1 + "\n" + bl(2) + mod + mod + mod + "\n" + "  " + m3 + "\n\n");
  const std::string d1 = "        tempo          spost.           vel.           acc.  ";
  const std::string d2 = "        [ sec ]         [ mm ]       [ mm/sec ]     ";
  EXPECT_EQ(INTESTAZIONE_NODO('D', 1), "\n\n Spost. mov. " + d1 + "\n      [mm]  " + d2 + "[ mm/sec**2 ] \n");
  EXPECT_EQ(INTESTAZIONE_NODO('D', 2), "\n\n Spost. mov. " + d1 + "\n   [gradi]  " + d2 + "[ mm/sec**2 ] \n");
  EXPECT_EQ(INTESTAZIONE_NODO('D', 0), "\n\n " + d1 + "\n" + d2 + "[ mm/sec**2 ] \n");
  const std::string acc = " [ mm/sec**2 ]  [ mm/sec**2 ] ";
  EXPECT_EQ(INTESTAZIONE_NODO('T', 1), std::string(" Spost. mov.") + "     tempo       acc.tang.     acc.norm.\n" +
                                           "    [ mm ]  " + bl(5) + "[ sec ]" + bl(4) + acc + "\n\n");
  EXPECT_EQ(INTESTAZIONE_NODO('T', 2), std::string(" Spost. mov.") + "     tempo       acc.tang.     acc.norm.\n" +
                                           "    [gradi] " + bl(5) + "[ sec ]" + bl(4) + acc + "\n\n");
  EXPECT_EQ(INTESTAZIONE_NODO('T', 0),
            "          tempo       acc.tang.     acc.norm.\n" + bl(10) + "[ sec ]" + bl(4) + acc + "\n\n");
}

TEST_F(Report, ReportLinesOfKindMWithoutDriver) {
  series();
  GRAFVIEW.TIPO = 'M';
  const auto l = report(1);
  EXPECT_EQ(l[0].substr(0, 16), " TITOLO LAVORO: ");
  EXPECT_EQ(l[1], "  -- analisi cinematica --");
  EXPECT_EQ(l[3], "  analisi relativa al nodo :           2");
  // Record 2: t = 0.1, crank at 0.2 rad, displacement from the start r (cos - 1, sin).
  const double th = 0.2, sx = R * std::cos(th) - R, sy = R * std::sin(th);
  const std::string want = std::string(1, ' ') + fio::fmt_f(0.1, 15, 4) + fio::fmt_f(std::hypot(sx, sy), 15, 4);
  EXPECT_EQ(l[11].substr(0, want.size()), want);
}

// The title up to its NUL, blank-padded to 60 columns, its control bytes as blanks.
TEST_F(Report, TitleLineEndsAtItsNul) {
  using namespace std::string_view_literals;
  series();
  TITOLO_LAVORO = "PROVA\x03\x0c" "fine\0resto"sv;
  const auto l = report(1);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0], " TITOLO LAVORO: PROVA  fine" + bl(49));
}

TEST_F(Report, ExportWritesTheCurveCopyAndTheXYFileThatParsesBack) {
  series();
  const std::string out = (dir / "uscita.txt").string();
  platform::script_ui().file_answers.push_back(out);
  ASSERT_TRUE(ESPORTA_NODO());
  EXPECT_TRUE(fs::exists(out));  // copy of the curve file of the drawing
  EXPECT_EQ(lines(out), lines(NOME_CURVE()));
  const std::string xy = (dir / "uscita.XY").string();
  const auto l = lines(xy);
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(l.size(), va.size());
  for (std::size_t k = 0; k < l.size(); ++k) {
    ASSERT_EQ(l[k].size(), 7u * 17u);
    float v[7];
    ASSERT_EQ(std::sscanf(l[k].c_str(), "%f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), 7);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(v[i], va[k][std::size_t(i)], 1e-5 * (1 + std::fabs(va[k][std::size_t(i)])));
  }
  // A second export over the same ".XY" asks first; No keeps the file. (The save
  // dialog asks first about the text file itself: Yes.)
  std::ofstream(xy) << "keep\n";
  platform::script_ui().file_answers.push_back(out);
  platform::script_ui().box_answers.push_back(platform::IDYES);
  platform::script_ui().box_answers.push_back(platform::IDNO);
  ASSERT_TRUE(ESPORTA_NODO());
  EXPECT_EQ(lines(xy), std::vector<std::string>{"keep"});
  EXPECT_TRUE(shown_has("gia` esistente"));
  // Yes replaces it.
  platform::script_ui().file_answers.push_back(out);
  platform::script_ui().box_answers.push_back(platform::IDYES);
  platform::script_ui().box_answers.push_back(platform::IDYES);
  ASSERT_TRUE(ESPORTA_NODO());
  EXPECT_EQ(lines(xy).size(), va.size());
}
