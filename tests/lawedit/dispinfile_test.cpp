// The law description file and its export from the segment editor: the layout of
// its lines, the five time lines of every kind, the kinds' bodies, the segment rows
// read back as comma-separated values, the existing-file question and the errors of
// a file that cannot be written.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "lawedit/dispinfile.h"
#include "lawedit/saveonfile.h"
#include "lawedit_fixture.h"
#include "laws/shapes.h"
#include "model/datac.h"
#include "platform/ftext.h"

namespace {

namespace fs = std::filesystem;
using platform::script_ui;

// Returns the lines without their carriage returns, so a file with CR LF endings compares equal to
// plain text. A file that cannot be opened gives an empty list, which the size assertions of the
// callers catch.
std::vector<std::string> lines(const std::string& f) {
  std::ifstream in(f);
  std::vector<std::string> v;
  for (std::string s; std::getline(in, s);) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    v.push_back(s);
  }
  return v;
}

// Blanks round a field are kept. An empty field after a last comma is not returned: "1,2," gives
// two fields.
std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> v;
  std::stringstream in(s);
  for (std::string f; std::getline(in, f, ',');) v.push_back(f);
  return v;
}

struct DescFile : lefx::LawEdit {
  // Driver 1 on vector 1 from node 1 at the origin to node 2 at (X, Y).
  void vector_to(float x, float y) {
    LEGINP.NVET(1, 1) = 1;
    DATAC.MATEST(1, 1) = 1;
    DATAC.MATEST(2, 1) = 2;
    DATAB.NNODI(1) = 2;
    DATAB.XM(1, 1) = 0, DATAB.YM(1, 1) = 0;
    DATAB.XM(2, 1) = x, DATAB.YM(2, 1) = y;
  }
  // Turns a law of one segment into another kind. Its data sit in column 4 of DAL: for kind 3 the
  // file shows 90 as total stroke, 5 as current position, 2 as velocity and 10 as initial
  // position.
  void constant(int kind, int itipo) {
    lefx::segmented(1, itipo, {{1, 1, 1}});
    LEGINP.ISOTTP(1, 1) = kind;
    LEGINP.DAL(1, 4, 1, 1) = 90, LEGINP.DAL(2, 4, 1, 1) = 5, LEGINP.DAL(3, 4, 1, 1) = 2, LEGINP.DAL(4, 4, 1, 1) = 10;
  }
};

TEST_F(DescFile, ExampleRowByteForByte) {
  // Times and lifts are running totals. The second row must therefore show 0.400 and 30.000 as
  // totals, with 0.200 and 10.000 as its own shares.
  lefx::segmented(1, 2, {{1, 0.2f, 20}, {2, 0.4f, 30}});
  for (int m = 1; m <= 7; ++m) LEGINP.DAL(m, 2, 1, 1) = 0.125f;
  ASSERT_TRUE(DISPIN_FILE(1, "d.txt"));
  const auto v = lines("d.txt");
  ASSERT_EQ(v.size(), 15u);
  EXPECT_EQ(v[0], "  LEGGE DI MOTO N^   1");
  EXPECT_EQ(v[2], "  tipo movente :, LINEARE ");
  EXPECT_EQ(v[3], "          tipo ciclo :, GENERICO ");
  EXPECT_EQ(v[4], " tempo inizio legge         = ,    0.000, [ sec ] ");
  EXPECT_EQ(v[5], "  tempo fine   legge         =,    0.400, [ sec ] ");
  EXPECT_EQ(v[8], "  numero di cicli            = ,    1");
  EXPECT_EQ(v[9], "     MOTO VARIO DEFINITO IN,   2 TRATTI");
  EXPECT_EQ(v[11], " ,        tot.   ,    rel.   ,    tot.   ,    rel.");
  EXPECT_EQ(v[12], " ,          [ sec ]      , ,           [  mm  ] ");
  const std::string row = v[14];
  EXPECT_EQ(row.substr(0, 73), "  2,     0.400 ,    0.200 ,   30.000 ,   10.000 ,            sinusoidale ");
  // After 73 columns of number, times, lifts and name come ten fields of 13 columns, each opening
  // with its comma: 73 + 130 = 203 characters.
  ASSERT_EQ(row.size(), 73u + 10 * 13);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(row[73 + 13 * k], ',') << k;
  EXPECT_EQ(row.substr(73, 13), ", 0.12500    ");
}

TEST_F(DescFile, SegmentRowsReadBackAsTheLaw) {
  lefx::segmented(1, 1, {{1, 0.25f, 1.0f}, {5, 0.75f, 0.5f}, {13, 1.0f, 2.0f}});
  for (int k = 1; k <= 3; ++k)
    for (int m = 1; m <= 7; ++m) LEGINP.DAL(m, k, 1, 1) = 0.1f * float(m + k);
  ASSERT_TRUE(DISPIN_FILE(1, "r.txt"));
  const auto v = lines("r.txt");
  ASSERT_EQ(v.size(), 16u);
  EXPECT_EQ(v[12], " ,          [ sec ]      , ,          [ gradi ]  ");
  // The totals of the previous row, from which the relative columns are worked out again; both are
  // 0 before the first segment.
  float t0 = 0, h0 = 0;
  for (int k = 1; k <= 3; ++k) {
    const auto f = split(v[12 + k]);
    // One number, four values, the name and ten fields make 16. The name is field 5, hence part m
    // is field 5 + m.
    ASSERT_EQ(f.size(), 16u) << k;
    const float t = LEGINP.TEFG(k, 1, 1), h = LEGINP.HF(k, 1, 1);
    EXPECT_EQ(std::stoi(f[0]), k);
    EXPECT_NEAR(std::stod(f[1]), t, 5e-4);
    EXPECT_NEAR(std::stod(f[2]), t - t0, 5e-4);
    // The law holds the lift of a rotary driver in radians and the file shows degrees. The
    // tolerance is half of the third decimal, the last one printed.
    EXPECT_NEAR(std::stod(f[3]), h * 180 / 3.14159265, 5e-4);
    EXPECT_NEAR(std::stod(f[4]), (h - h0) * 180 / 3.14159265, 5e-4);
    for (int m = 1; m <= 7; ++m) EXPECT_NEAR(std::stod(f[5 + m]), LEGINP.DAL(m, k, 1, 1), 1e-5) << k << m;
    t0 = t, h0 = h;
  }
  // The longest name fills its 23 columns.
  EXPECT_EQ(split(v[14])[5], "trapezoidale modificata ");
}

TEST_F(DescFile, TimesAndBodyOfEachKind) {
  using namespace std::string_view_literals;
  struct Case {
    int kind, itipo;
    std::vector<std::string> body;
    // The first case keeps this name, and the file shows only its first ten characters,
    // "tabella12.". The second case needs the sv suffix, since a plain C string would end at the
    // NUL and the text after it would never reach the law.
    std::string_view filein = "tabella12.txt";
  } cases[] = {
      {2, 2, {"    CICLO BASE LETTO DAL FILE : tabella12.", ""}},
      // The name up to its NUL, blank-padded, its control bytes as blanks.
      {2, 2, {"    CICLO BASE LETTO DAL FILE : le gge    ", ""}, "le\x02gge\0resto"sv},
      {3, 2,
       {" CORSA TOTALE               =    90.0 [ mm ] ", "", " VELOCITA\"                  =    2.00 [ mm / sec ] ",
        " POSIZIONE INIZIALE AZION.  =    10.0 [ mm ] ", " POSIZIONE ATTUALE  AZION.  =    5.00 [ mm ] ", ""}},
      {4, 2,
       {" CORSA TOTALE               =    90.0 [ mm ] ", "", " ACCELERAZIONE              =    5.00 [ mm/sec**2 ] ", "",
        " VELOCITA\"                  =    2.00 [ mm / sec ] ", " POSIZIONE INIZIALE AZION.  =    10.0 [ mm ] ",
        " POSIZIONE ATTUALE  AZION.  =    5.00 [ mm ] ", ""}},
  };
  for (const Case& c : cases) {
    constant(c.kind, c.itipo);
    LEGINP.FILEIN(1, 1) = c.filein;
    vector_to(3, 4);
    ASSERT_TRUE(DISPIN_FILE(1, "k.txt"));
    const auto v = lines("k.txt");
    ASSERT_EQ(v.size(), 9u + c.body.size()) << c.kind;
    EXPECT_EQ(v[4].substr(0, 20), " tempo inizio legge ");
    EXPECT_EQ(v[8].substr(0, 17), "  numero di cicli");
    for (std::size_t k = 0; k < c.body.size(); ++k) EXPECT_EQ(v[9 + k], c.body[k]) << c.kind << " " << k;
  }
}

TEST_F(DescFile, RotaryVectorDownLeft) {
  constant(3, 1);
  // Both components are negative, so a plain arctangent of 20 / 10 would give 63.4 degrees, in the
  // wrong quadrant. The right angle is 180 + 63.4 = 243.4, and the two bounds below check the
  // quadrant on its own.
  vector_to(-10, -20);
  ASSERT_TRUE(DISPIN_FILE(1, "a.txt"));
  const auto v = lines("a.txt");
  ASSERT_EQ(v.size(), 15u);
  EXPECT_EQ(v[3], "          tipo ciclo :, VELOCITA` COSTANTE ");
  const std::string& a = v[13];
  ASSERT_EQ(a.substr(0, 30), " ANGOLO POS. ATTUALE AZION. = ");
  const double th = std::stod(a.substr(30, 7));
  EXPECT_GT(th, 180);
  EXPECT_LT(th, 270);
  EXPECT_NEAR(th, 180 + std::atan2(20.0, 10.0) * 180 / 3.14159265, 0.5);
}

TEST_F(DescFile, ExportAsksBeforeAnExistingFileAndShowsIt) {
  lefx::segmented(1, 2, {{1, 1, 10}});
  { std::ofstream("old.txt") << "keep\n"; }
  const std::string old = (dir_ / "old.txt").string();
  FText<256> nome;
  int c = -1;
  // The answers are taken in the order queued. Yes goes to the file dialog's question and No to
  // the one asked by SAVEONFILE, which then returns 1 and leaves the old file as it was.
  script_ui().file_answers.push_back(old);
  script_ui().box_answers.push_back(platform::IDYES);  // the file dialog's own question
  script_ui().box_answers.push_back(platform::IDNO);
  SAVEONFILE(nome.span(), c);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(count_shown("box", " file gia' esistente, continuo ?"), 1);
  EXPECT_EQ(lines("old.txt"), std::vector<std::string>{"keep"});
  // A name in capitals is kept as chosen; the file is written and shown.
  const std::string nuovo = (dir_ / "Legge1.TXT").string();
  // This file does not exist yet, so no box answer is queued for it.
  script_ui().file_answers.push_back(nuovo);
  SAVEONFILE(nome.span(), c);
  EXPECT_EQ(c, 0);
  // Only the length of the chosen name is compared, because the buffer has 256 places and is
  // longer than the name.
  EXPECT_EQ(nome.view().substr(0, nuovo.size()), nuovo);
  ASSERT_TRUE(ESPORTA_LEGGE(1, nome.view()));
  EXPECT_TRUE(fs::exists(nuovo));
  ASSERT_EQ(count_shown("text", "  LEGGE DI MOTO N^   1"), 1);
  EXPECT_EQ(count_shown("file", ""), 2);
}

TEST_F(DescFile, UnwritableFileShowsTheErrorAndNoFile) {
  lefx::segmented(1, 2, {{1, 1, 10}});
  // A directory with the requested name makes the opening for writing fail without touching any
  // access rights.
  fs::create_directory("cartella");
  EXPECT_FALSE(ESPORTA_LEGGE(1, "cartella"));
  EXPECT_EQ(count_shown("box", "non posso aprire il file cartella"), 1);
  // After the failure the error box is all the user gets; no text window is opened.
  EXPECT_EQ(count_shown("text", ""), 0);
}

}  // namespace
