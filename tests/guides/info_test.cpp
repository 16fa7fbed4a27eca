// The guide information table and its text and comma-separated exports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/tempdir.h"
#include "guide_fixtures.h"
#include "guides/info.h"

using namespace gfx;
namespace fs = std::filesystem;

namespace {

// The tables are cleared on both sides of a test and the exports land in a temporary directory.
// The dialogs are driven by answers queued in the scripted user interface.
class Info : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_all();
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_ginfo_");
  }
  void TearDown() override {
    clear_all();
    test_common::leave_temp_dir(old_, dir_);
  }
  // Binary, so that the degree byte and the line ends reach the comparison unchanged.
  static std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Fills with blanks up to n columns; a longer string would be cut to n.
  static std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  }
  static platform::ScriptUi& ui() { return platform::script_ui(); }
  fs::path old_, dir_;
};

}  // namespace

// A line of 100 at the origin, an arc above it and a line of 30 below it. Rows go 1, 2 upwards,
// then -1 for the first segment on the lower side.
TEST_F(Info, SegmentsAreListedFromTheOriginUpThenDown) {
  prima_retta(0, 0, 0, 100);
  aggiungi_arco(50, float(PI / 2), 1);
  aggiungi_retta(30, -1);
  GUIDA_CORR = VETTINI_GUIDA(1);
  GUIDA_INFO();
  ASSERT_EQ(ui().dialogs.size(), 1u);
  const auto& d = ui().dialogs[0];
  EXPECT_EQ(d.caption, "CARATTERISTICHE GEOMETRICHE DELLA GUIDA");
  std::vector<std::string> voci;
  std::string sommario;
  // Reads the controls as they stood when the dialog opened: 1095 holds the table rows, 1096 the
  // summary.
  for (const auto& c : d.at_start) {
    if (c.id == 1095) voci = c.items;
    if (c.id == 1096) sommario = c.text;
  }
  ASSERT_EQ(voci.size(), 3u);
  EXPECT_EQ(voci[0].substr(0, 10), "  1  RETTA");
  EXPECT_EQ(voci[1].substr(0, 10), "  2   ARCO");
  EXPECT_EQ(voci[2].substr(0, 10), " -1  RETTA");
  EXPECT_NE(sommario.find(" Guida di tipo :APERTA\n"), std::string::npos);
  // The length below the origin carries its sign: the line of 30 is shown as -30.000.
  EXPECT_NE(sommario.find(" Lunghezza negativa [mm]:    -30.000\n"), std::string::npos);
  // A closed guide lists each segment once.
  GUIDA_CORR = VETTINI_GUIDA(1);
  GUIDA_CORR->CHIUSA = 1;
  // Closes the chain by hand: the top segment points up to the bottom one and the bottom one back
  // down to the top. A walk that waited for a null link would now go round without end, so the
  // three rows also show that it stops after one turn.
  GUIDA_CORR->TRATTO_SUP->SUP = GUIDA_CORR->TRATTO_INF;
  GUIDA_CORR->TRATTO_INF->INF = GUIDA_CORR->TRATTO_SUP;
  RIEMPI_INFO_GUIDA();
  EXPECT_EQ(RIGHE_INFO, 3);
  EXPECT_EQ(INFO_GUIDA.TIPO.str(), "CHIUSA");
}

TEST_F(Info, TheTextExportOfAOneSegmentGuide) {
  prima_retta(10, 20, 0, 100);
  GUIDA_CORR = VETTINI_GUIDA(1);
  // The button and the file name are queued first, because GUIDA_INFO takes its answers while it
  // runs.
  ui().dialog_press(1097);
  ui().file_answers.push_back((dir_ / "info.txt").string());
  GUIDA_INFO();
  // The degree sign as a single Latin-1 byte, as the export writes it.
  const std::string g = "\xB0";
  // The line starts at (10, 20) with angle 0 and length 100, so it ends at x = 10 + 100 = 110 with
  // y still 20, and the whole length is positive. The heading is blank-filled to 199 columns and
  // the segment row to 302; these trailing blanks are part of the comparison.
  const std::string atteso =
      " GUIDA N" + g + "  1;\n"
      " GUIDA DI TIPO:APERTA;\n"
      " N" + g + " nodo di riferimento :  1;\n"
      " Lunghezza totale [mm] :    100.000;\n"
      " Lunghezza positiva [mm] :    100.000;\n"
      " Lunghezza negativa [mm]:      0.000;\n"
      " Pos.nodo di riferimento [x,y]:     10.000 --     20.000;\n"
      " Inclinazione tangente iniziale [" + g + "]:      0.000;\n"
      "  \n"
      " CARATTERISTICHE TRATTI DELLA GUIDA:\n" +
      pad(" TRATTO TIPO   LINI[mm]   LFIN[mm]    L[mm]  TANINI[" + g + "]     XINI     YINI     XFIN      YFIN     ARCO[" +
          g + "] RAGGIO[mm] CURVATURA XCENTRO YCENTRO", 199) + "\n" +
      pad("    1  RETTA      0.00    100.00    100.00      0.00     10.00     20.00    110.00     20.00", 302) + "\n";
  const std::string fatto = leggi(dir_ / "info.txt");
  EXPECT_EQ(fatto, atteso);
  // Eight summary lines, a blank one, the title, the heading and one segment row make twelve.
  int righe = 0;
  for (char c : fatto) righe += c == '\n';
  EXPECT_EQ(righe, 12);
}

TEST_F(Info, TheCommaExportReadsBackInACsvReader) {
  prima_retta(0, 0, 0, 100);
  // A quarter turn of radius 50 is 50 * PI / 2 = 78.540 long, so the arc runs from abscissa 100 to
  // 178.540.
  aggiungi_arco(50, float(PI / 2), 1);
  GUIDA_CORR = VETTINI_GUIDA(1);
  // The writer is called without the dialog here, so the table has to be filled first, from
  // GUIDA_CORR.
  RIEMPI_INFO_GUIDA();
  const fs::path p = dir_ / "excel.txt";
  // 1098 selects the comma-separated form, 1097 the plain text.
  ASSERT_TRUE(SCRIVI_INFO_GUIDA(1098, p.string()));
  const std::string testo = leggi(p);
  // The line segment's record: 59 blanks before its three-column index.
  const std::size_t r = testo.find("\n  ", testo.find("YCENTRO,"));
  ASSERT_NE(r, std::string::npos);
  EXPECT_EQ(testo.substr(r + 1, 62), std::string(59, ' ') + "  1");
  // Rows of the table as Python's csv module reads them, stripped.
  const std::string py = "python3 -c \"import csv,sys\n"
                         "for row in csv.reader(open(sys.argv[1], encoding='latin-1')):\n"
                         "  print('|'.join(c.strip() for c in row))\" " + p.string() + " > rows.txt";
  // A nonzero status means that the reader could not run or failed; rows.txt would then prove
  // nothing.
  ASSERT_EQ(std::system(py.c_str()), 0);
  std::ifstream f("rows.txt");
  std::vector<std::string> righe;
  for (std::string s; std::getline(f, s);) righe.push_back(s);
  ASSERT_EQ(righe.size(), 13u);
  // Python decodes the Latin-1 byte and prints the degree sign as two UTF-8 bytes.
  EXPECT_EQ(righe[0], "GUIDA N\xC2\xB0|1");
  EXPECT_EQ(righe[1], "GUIDA DI TIPO:|APERTA");
  // The label has x-y where the text export has x,y: a comma there would split the cell.
  EXPECT_EQ(righe[6], "Pos.nodo di riferimento [x-y]:|0.000|--|0.000");
  // The closing bar is an empty last cell, left by the comma that ends the record.
  EXPECT_EQ(righe[11], "1|RETTA|0.000|100.000|100.000|0.000|0.000|0.000|100.000|0.000|");
  // The arc: centre (100, 50), from (100, 0) to (150, 50), 90 degrees ccw; its start
  // tangent is stored as the full turn.
  EXPECT_EQ(righe[12],
            "2|ARCO|100.000|178.540|78.540|360.000|100.000|0.000|150.000|50.000|90.000|50.000|1.000|100.000|50.000|");
}

TEST_F(Info, AnExistingFileIsAskedAboutAndAFailedOpenIsReported) {
  prima_retta(10, 20, 0, 100);
  GUIDA_CORR = VETTINI_GUIDA(1);
  { std::ofstream(dir_ / "old.txt") << "vecchio\n"; }
  // The save dialog's own question (Yes), then "continue?" No: the name is asked
  // again and that dialog cancelled; the old file stays.
  ui().dialog_press(1097);
  ui().file_answers.push_back((dir_ / "old.txt").string());
  // Consumed in order: Yes to the save dialog, No to the program's own question.
  ui().box_answers = {platform::IDYES, platform::IDNO};
  GUIDA_INFO();
  EXPECT_EQ(leggi(dir_ / "old.txt"), "vecchio\n");
  bool chiesto = false;
  // The question is looked for among all messages, as others may follow it.
  for (const auto& s : ui().shown) chiesto = chiesto || s.text == "File gia` esistente, continuo ";
  EXPECT_TRUE(chiesto);
  // An export into a folder that does not exist.
  ui().reset();
  RIEMPI_INFO_GUIDA();
  // The folder is missing and opening a file does not create it, so the writer must return false
  // and show its message.
  EXPECT_FALSE(SCRIVI_INFO_GUIDA(1097, (dir_ / "manca" / "x.txt").string()));
  ASSERT_FALSE(ui().shown.empty());
  EXPECT_NE(ui().shown.back().text.find("ERRORE NELL'APERTURA DEL FILE"), std::string::npos);
}
