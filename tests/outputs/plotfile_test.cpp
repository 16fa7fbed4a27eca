// The plot file: page start and end, default names, pens and the pen colour file.
#include <fstream>

#include "app/menu.h"
#include "ofx.h"
#include "outputs/plotter/plotdraw.h"

using namespace ofx;

namespace {

// 26 July 2012 at 14:33:07.
const OraPlot LUGLIO = {2012, 7, 26, 14, 33, 7};

// A page started on "p.plt" with the fixed clock; its lines after ENDPL.
std::vector<std::string> pagina(int size, std::string_view title, int speed) {
  // The fixed clock makes the date label repeatable, and the file answer must be queued before
  // PINIT opens its dialog.
  ORA_PLOT_FISSA = LUGLIO;
  platform::script_ui().file_answers.push_back("p.plt");
  bool ok = false;
  PINIT(1, size, title, speed, ok);
  // A fatal ASSERT cannot be used here, because GoogleTest allows it only in functions that return
  // void.
  EXPECT_TRUE(ok);
  // ENDPL closes the file, so the lines read back are complete and include the page end.
  ENDPL();
  return lines("p.plt");
}

}  // namespace

TEST_F(Dir, A3PageStartIsByteExact) {
  ORA_PLOT_FISSA = LUGLIO;
  platform::script_ui().file_answers.push_back("p.plt");
  bool ok = false;
  PINIT(1, 3, "quadro", 25, ok);
  ASSERT_TRUE(ok);
  // The unit is closed directly rather than through ENDPL, which would add the page-end lines to
  // the bytes compared.
  fio::close(UNIT_PLOT);
  const std::string bordo = "SP1PU,PA0,0,PDPA16080,0,16080,11040,0,11040,0,0;";
  // Bytes are compared because the breaks matter: the last PA has its 0,0 on the next line, with
  // IW joined straight to it. The date is written at 2 mm (SI 0.200) and the title at 3 mm (SI
  // 0.300).
  const std::string golden = ESC + ".Y\r\n" + ESC + ".I128;;17:" + ESC + ".N;19:\r\n" +
                             "IN;\r\n"
                             "CA36\r\n"
                             "PS3\r\n" +
                             bordo + "\r\n" + bordo + "\r\n" +
                             "IN;SP1\r\n"
                             "IW0,0,16080,11040\r\n"
                             "VS25\r\n"
                             "DI100,0\r\n"
                             "SL0.0\r\n"
                             "SI0.140,0.200\r\n"
                             "PA0,50\r\n"
                             "LB26-JUL-12  14:33:07" + ETX + "\r\n" +
                             "DI100,0\r\n"
                             "SL0.0\r\n"
                             "SI0.210,0.300\r\n"
                             "LB " + ETX + "\r\n" +
                             "LBquadro" + ETX + "\r\n" +
                             "IWPUPA\r\n"
                             "0,0IW0,280,16080,10933\r\n";
  EXPECT_EQ(bytes("p.plt"), golden);
  // The page: origin at the plotting window's corner, user window over the page in
  // tenths of a millimetre with equal scales.
  EXPECT_EQ(HPGL.IPX0, 0);
  EXPECT_EQ(HPGL.IPY0, 280);
  EXPECT_EQ(HPGL.IMODO, 0);
  EXPECT_FLOAT_EQ(HPGL.SX, HPGL.SY);
  // The window is 16080 plotter units wide, and 16080 / 4.02 = 4000 tenths of a millimetre.
  EXPECT_FLOAT_EQ(HPGL.UW, 4000.0f);
}

// Speed 0 writes no VS line, 50 is held to 38 and -5 is raised to 0. Size 7 gets the A4 paper
// line. Trailing blanks are cut from the title, and a title of blanks alone counts as none.
TEST_F(Dir, PaperSpeedAndTitleCases) {
  struct Case {
    int size;
    const char* title;
    int speed;
    const char* paper;
    const char* vs;  // nullptr: no VS line
    int labels;      // label lines: date, then blank and title when there is one
  } cases[] = {
      {3, "quadro", 0, "PS3", nullptr, 3},
      {4, "abc      ", 50, "PS4", "VS38", 3},
      {7, "", -5, "PS4", "VS0", 1},
      {4, "   ", 25, "PS4", "VS25", 1},
  };
  for (const Case& c : cases) {
    const auto l = pagina(c.size, c.title, c.speed);
    ASSERT_GT(l.size(), 10u);
    // Four lines come before the paper line: the two escape sequences, IN; and CA36.
    EXPECT_EQ(l[4], c.paper);
    int vs = 0, lb = 0;
    for (const auto& s : l) {
      if (s.rfind("VS", 0) == 0) {
        ++vs;
        EXPECT_EQ(s, c.vs);
      }
      if (s.rfind("LB", 0) == 0) ++lb;
    }
    EXPECT_EQ(vs, c.vs ? 1 : 0) << c.speed;
    EXPECT_EQ(lb, c.labels) << c.title;
    if (c.labels == 3) {
      // Six lines follow the title, two that finish the page start and four from ENDPL, which puts
      // it seventh from the end.
      EXPECT_EQ(l[l.size() - 7], std::string("LB") + (c.size == 3 ? "quadro" : "abc") + ETX);
    }
    // The page is removed so that the next case cannot read lines left by this one.
    std::filesystem::remove("p.plt");
  }
}

TEST_F(Dir, EndOfA4PageAndFileClosed) {
  const auto l = pagina(4, "t", 25);
  // This must be fatal, since the iterator l.end() - 4 below is valid only with four lines or
  // more.
  ASSERT_GE(l.size(), 4u);
  const std::vector<std::string> fine(l.end() - 4, l.end());
  // The pen is lifted and sent to 0,7721, the top left corner of the A4 border, before the pen is
  // put away.
  EXPECT_EQ(fine, (std::vector<std::string>{"IWPUPA", "0,7721IW120,240,10974,7677", "SP;IN;", ESC + ".Z"}));
  EXPECT_FALSE(ISOPEN_U(UNIT_PLOT));
  EXPECT_EQ(HPGL.IMODO, 0);
  // The A4 border line twice after the paper line.
  EXPECT_EQ(l[5], "SP1PU,PA0,0,PDPA11040,0,11040,7721,0,7721,0,0;");
  EXPECT_EQ(l[6], l[5]);
}

// The name is the last digit of the year, then month, day and hour in one character each, then
// minutes and seconds in two digits. Values from 10 up become letters starting at a: day 26 is q,
// hour 14 is e, day 31 is v.
TEST_F(Dir, DefaultNamesFromDateAndTime) {
  EXPECT_EQ(NOME_PLOT_DEFAULT(LUGLIO), "27qe3307");
  EXPECT_EQ(NOME_PLOT_DEFAULT({2019, 12, 9, 23, 5, 9}), "9c9n0509");
  EXPECT_EQ(NOME_PLOT_DEFAULT({2020, 1, 31, 0, 0, 0}), "01v00000");
}

TEST_F(Dir, CancelledDialogWritesNothing) {
  ORA_PLOT_FISSA = LUGLIO;
  // The flag starts true, so the test proves that PINIT clears it. With no file answer queued, the
  // dialog counts as cancelled.
  bool ok = true;
  PINIT(1, 3, "quadro", 25, ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(ISOPEN_U(UNIT_PLOT));
  // PLNAME keeps the proposed name with a NUL at its end, which has to be appended as a character
  // to take part in the comparison.
  EXPECT_EQ(PLNAME, std::string("27qe3307.plt") + '\0');
  const auto& s = platform::script_ui().shown;
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back().kind, "file");
  EXPECT_EQ(s.back().text, "NOME DEL FILE DA PLOTTARE");
}

TEST_F(Dir, OpenFailureIsReported) {
  ORA_PLOT_FISSA = LUGLIO;
  // A directory with the chosen name makes the open fail after the dialog has succeeded.
  std::filesystem::create_directory("cartella.plt");
  platform::script_ui().file_answers.push_back("cartella.plt");
  bool ok = true;
  PINIT(1, 3, "quadro", 25, ok);
  EXPECT_FALSE(ok);
  const auto& s = platform::script_ui().shown;
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back().kind, "box");
  EXPECT_NE(s.back().text.find("ERR aprendo il file "), std::string::npos);
}

TEST_F(Dir, LongPathIsKeptWhole) {
  ORA_PLOT_FISSA = LUGLIO;
  std::string d = "cartella_dal_nome_molto_lungo_per_superare_i_cento_caratteri_del_percorso";
  std::filesystem::create_directory(d);
  const std::string path = (dir_ / d / "schema_del_meccanismo_quadrilatero.plt").string();
  ASSERT_GT(path.size(), 100u);
  platform::script_ui().file_answers.push_back(path);
  bool ok = false;
  PINIT(1, 4, "x", 0, ok);
  ASSERT_TRUE(ok);
  ENDPL();
  EXPECT_EQ(PLNAME, path);
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Dir, PenColourFileAndPenSelection) {
  // Each pair is a pen and its colour, separated by comma or blank, and values after the second on
  // a line are ignored. The pair 3,9 leaves pen 3 at its own number. Pens 0 and 7 lift the pen but
  // select nothing.
  struct Case {
    const char* file;
    int pen;
    std::vector<std::string> out;
  } cases[] = {
      {"2,5\n", 2, {"PU", "SP5 "}},
      {"2 5\n7,1\n3,9\n", 3, {"PU", "SP3 "}},
      {"2 5\n7,1\n", 2, {"PU", "SP5 "}},
      {"\n2\n6\n", 2, {"PU", "SP6 "}},             // second value on the next line
      {"4,2 9 9\n4 3\n", 4, {"PU", "SP3 "}},       // a later pair overrides
      {"1,4\nx\n1,6\n", 1, {"PU", "SP4 "}},        // a letter stops the reading
      {"1,4\r\n", 1, {"PU", "SP4 "}},
      {"", 0, {"PU"}},
      {"", 7, {"PU"}},
  };
  for (const Case& c : cases) {
    // Without the reset, colours read in one case would still be in the table for the next.
    RESET_HPGL();
    {
      // Binary mode keeps the \r\n case as typed, and the inner block closes the file before it is
      // read.
      std::ofstream f("colorplt.cfg", std::ios::binary);
      f << c.file;
    }
    SETMYCOLORSPLT();
    EXPECT_EQ(page([&] { SELEP(c.pen); }), c.out) << c.file;
  }
  // A missing file leaves the table as it was.
  std::filesystem::remove("colorplt.cfg");
  RESET_HPGL();
  // The value 4 differs from the default 2, so a reset of the table would show.
  HPGL.PENCOL(2) = 4;
  SETMYCOLORSPLT();
  EXPECT_EQ(HPGL.PENCOL(2), 4);
  EXPECT_EQ(HPGL.PENCOL(3), 3);
}
