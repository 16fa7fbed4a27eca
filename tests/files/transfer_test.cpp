// Transfer file: fixed columns, implied decimals, export and import.
#include <gtest/gtest.h>

#include <memory>

#include "arch_fixture.h"
#include "files/snapshot.h"
#include "files/transfer.h"
#include "laws/lawrecord.h"

using namespace archtest;
using vrltest::lines_of;
using vrltest::slurp;
using vrltest::spit;
namespace fs = std::filesystem;

namespace {

// Drives the transfer-file code through a mechanism held in global tables: the tests fill the
// tables, export them, then compare the text or import it and compare the tables. WRITC2ASC and
// READC2ASC are called directly where the layout or a refusal matters, while TRASF_WRITE and
// TRASF_READ run the same trip with scripted answers for the file name and boxes. Because the
// tables are shared, a test that imports first calls reset_all, or builds another mechanism, so
// that what it checks cannot be left over from the export. Refusals are checked by their box and
// by what must stay unchanged, the file on export and the tables on import.
class Transfer : public ArchTest {};

// A two-node level with one constant-velocity driver and a one-loop vector model.
void small_mechanism() {
  NOME_MECCANISMO = "asta";
  TITOLO_LAVORO = "prova";
  DATAB.VERCO(1) = 1;
  DATAB.NNODI(1) = 2;
  // Level 3 has a node count but no VERCO mark, so the export must write the 4 among the counts
  // and still give no node lines for that level.
  DATAB.NNODI(3) = 4;  // counted, not present
  DATAB.XM(2, 1) = 12.5f;
  DATAB.YM(2, 1) = -3.25f;
  DATAB.KOD(1, 1) = 1;
  DATAB.KOD(2, 1) = 4;
  DATAB.IPEN(2, 1) = 1;
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.01f;
  LEGINP.TMAX(1) = 2.0f;
  LEGINP.NVET(1, 1) = 1;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.NODINP1(1, 1) = 1;
  LEGINP.NODINP2(1, 1) = 2;
  LEGINP.TFINE(1, 1) = 2.0f;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = -1;
  // Sixteen characters, longer than the ten columns the driver line keeps for the name: the file
  // gets "nessunfile".
  LEGINP.FILEIN(1, 1) = "nessunfile_lungo";
  // Four decimals against the three of its column, so the file shows 6.283. It sits in the fourth
  // segment, the last one written for a driver with ISOTTP 3, as does the DAL value below.
  LEGINP.HF(4, 1, 1) = 6.2832f;
  LEGINP.DAL(1, 4, 1, 1) = 0.5f;
  DATAC.NUMVET = 1;
  DATAC.NUMLOOP = 1;
  DATAC.NUMSN = 1;
  DATAC.MATEST(1, 1) = 1;
  DATAC.MATEST(2, 1) = 2;
  DATAC.KODE(1) = 2;
  DATAC.MATLOP(1, 1) = 1;
  DATAC.SN(1, 1) = 2;
  DATAC.SN(2, 1) = 1;
  // The second and fourth arguments are extents, not limits: -10 with 130 is written as -10 to
  // 120, and -20 with 80 as -20 to 60.
  SETWGLOB(-10, 130, -20, 80);
}

std::string pad(std::string s, std::size_t n) {
  // Fills up to n columns with blanks; resize would also cut a longer string.
  s.resize(n, ' ');
  return s;
}

}  // namespace

TEST_F(Transfer, SectionsInTheirFixedColumns) {
  small_mechanism();
  int u = 0;
  ASSERT_EQ(WRITC2ASC("asta.t", false, u), 0);
  // One entry per line, in section order: name and title, two lines of counts, a line per node,
  // step and duration, the driver, its four segments in two blocks, the window, then vectors,
  // loops and SN. Widths are part of the format, so blanks here count as much as digits.
  const std::vector<std::string> expect = {
      pad("asta", 50) + pad("prova", 61),
      "    2    0    4    0    1    1",
      "    0    0    0    1    1    1",
      "         0.0000         0.0000    1    0    0    0    0",
      "        12.5000        -3.2500    4    0    0    0    1",
      "    1        0.01000          2.000",
      "  1  1  3  0  1  2     0.000     2.000     0.000     1.000   -1nessunfile  0",
      "          0.000          0.000",
      "          0.000          0.000",
      "          0.000          0.000",
      "          0.000          6.283",
      "     0.0000     0.0000     0.0000     0.0000     0.0000     0.0000     0.0000",
      "     0.0000     0.0000     0.0000     0.0000     0.0000     0.0000     0.0000",
      "     0.0000     0.0000     0.0000     0.0000     0.0000     0.0000     0.0000",
      "     0.5000     0.0000     0.0000     0.0000     0.0000     0.0000     0.0000",
      "        -10.000        120.000        -20.000         60.000",
      "    1    2    2    0    0    0",
      "    1",
      "    2    1",
  };
  std::vector<std::string> got = lines_of(slurp("asta.t"));
  // The comparison is on columns, so a carriage return left at the end of a line is dropped first.
  for (auto& l : got)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  EXPECT_EQ(got, expect);
}

TEST_F(Transfer, SixteenValuesToALine) {
  DATAB.VERCO(1) = 1;
  // Values are five columns wide, so a full line of sixteen has 80 characters. With 10 vectors and
  // 3 loops there are 30 loop values, giving lines of 80 and 70; 8 SN pairs fill one line exactly
  // and no empty line follows. A section with nothing to write still takes one empty line, as the
  // zeros show, which keeps the sections after it in place.
  struct Case {
    int numvet, numloop, numsn;
    std::vector<std::size_t> lengths;  // of the lines after the window line
  } cases[] = {
      {10, 3, 8, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 80, 70, 80}},
      {1, 0, 9, {30, 0, 80, 10}},
      {0, 2, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The three counts packed in one number name the failing case: 10, 3 and 8 show as 1038.
    SCOPED_TRACE(c.numvet * 100 + c.numloop * 10 + c.numsn);
    DATAC.NUMVET = c.numvet;
    DATAC.NUMLOOP = c.numloop;
    DATAC.NUMSN = c.numsn;
    int u = 0;
    ASSERT_EQ(WRITC2ASC("sedici.t", false, u), 0);
    std::vector<std::string> got = lines_of(slurp("sedici.t"));
    // name, two count lines, empty node line, driver count line, empty driver line, window
    ASSERT_EQ(got.size(), 7 + c.lengths.size());
    for (std::size_t k = 0; k < c.lengths.size(); ++k) {
      std::string l = got[7 + k];
      if (!l.empty() && l.back() == '\r') l.pop_back();
      EXPECT_EQ(l.size(), c.lengths[k]) << k;
    }
  }
}

TEST_F(Transfer, FieldsReadWithTheirImpliedDecimals) {
  // The implied decimals apply only when the field has no point: "1234" with 3 gives 1.234, but
  // "1.5" stays 1.5. An exponent works on top of them, so "12E1" is 0.012 times 10, or 0.12.
  // Blanks inside a number are skipped and a blank field is zero; a sign alone, an exponent
  // without digits or a second point is refused.
  struct Case {
    const char* field;
    int decimals;
    bool ok;
    float value;
  } cases[] = {
      {"           1234", 3, true, 1.234f},  {"  12 34", 3, true, 1.234f},   {"-25", 2, true, -0.25f},
      {"1.5", 3, true, 1.5f},               {"      ", 4, true, 0.0f},      {"1.0E2", 3, true, 100.0f},
      {"12E1", 3, true, 0.12f},             {"1.5D-1", 3, true, 0.15f},     {"+7", 0, true, 7.0f},
      {"***************", 4, false, 0.0f}, {"1.2.3", 3, false, 0.0f},     {"12a", 3, false, 0.0f},
      {"-", 3, false, 0.0f},                {"1E", 3, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // A value no case expects, so a field accepted without being stored would fail the comparison.
    float v = -99.0f;
    EXPECT_EQ(TRASF_FIELD_REAL(c.field, c.decimals, v), c.ok);
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.value);
    }
  }
  int i = -1;
  EXPECT_TRUE(TRASF_FIELD_INT("  -3 ", i));
  EXPECT_EQ(i, -3);
  // A blank integer field must store zero; i still holds -3 from the call before, so leaving it
  // alone would show.
  EXPECT_TRUE(TRASF_FIELD_INT("   ", i));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(TRASF_FIELD_INT("1.5", i));
  EXPECT_FALSE(TRASF_FIELD_INT("***", i));

  // A file written by hand without decimal points reads with the decimals implied.
  small_mechanism();
  int u = 0;
  ASSERT_EQ(WRITC2ASC("mano.t", false, u), 0);
  std::vector<std::string> l = lines_of(slurp("mano.t"));
  // Node coordinates imply four decimals: 125000 reads as 12.5 and -32500 as -3.25. The digits
  // must end in the same columns as before.
  l[4] = "         125000         -32500    4    0    0    0    1";
  // The two reals here have different scales: the step implies five decimals, so 1000 is 0.01, and
  // the duration three, so 2000 is 2.
  l[5] = "    1           1000           2000";
  spit("mano.t", vrltest::join(l));
  reset_all();
  ASSERT_EQ(READC2ASC("mano.t", false, u), 0);
  EXPECT_FLOAT_EQ(DATAB.XM(2, 1), 12.5f);
  EXPECT_FLOAT_EQ(DATAB.YM(2, 1), -3.25f);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 2.0f);
  float x0, x1, y0, y1;
  SEEDW(x0, x1, y0, y1);  // exactly as stored, no widening
  EXPECT_EQ(x0, -10.0f);
  EXPECT_EQ(x1, 120.0f);
  EXPECT_EQ(y0, -20.0f);
  EXPECT_EQ(y1, 60.0f);
}

TEST_F(Transfer, ExportThenImportGivesTheSameTables) {
  vrltest::build_fourbar();
  // A current level other than the first, with its own nodes and drivers, shows that the level
  // index and the current level both survive the trip.
  DATAB.LIVELLO = 3;  // level 3 current
  DATAB.VERCO(3) = 1;
  DATAB.NNODI(3) = 2;
  DATAB.XM(2, 3) = -4.5f;
  LEGINP.NINP(3) = 2;
  LEGINP.ISOTTP(1, 3) = 4;
  // With ISOTTP 4 the segments compared below are four whatever NTRAT says; the 9 checks that the
  // count itself is carried.
  LEGINP.NTRAT(1, 3) = 9;
  LEGINP.DAL(3, 4, 1, 3) = 120.0f;
  LEGINP.ISOTTP(2, 3) = 2;
  // The law of this driver lives in a separate file, which the export has to take into the
  // transfer file and the import has to write out again.
  LEGINP.FILEIN(2, 3) = "cam.dat";
  fio::open(4, "cam.dat", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  write_law_record(4, 0.0f, 0.0f, 1.5f, -2.0f);
  write_law_record(4, 0.5f, 12.25f, 0.0f, 3.0f);
  fio::close(4);
  DATAC.NUMVET = 3;
  DATAC.NUMLOOP = 1;
  DATAC.NUMSN = 2;
  for (int j = 1; j <= 3; ++j) {
    DATAC.MATEST(1, j) = j;
    DATAC.MATEST(2, j) = j + 1;
    DATAC.KODE(j) = j;
    DATAC.MATLOP(1, j) = j == 2 ? -1 : 1;
  }
  DATAC.SN(1, 2) = 4;
  // Copied before the export, since TRASF_WRITE renames the mechanism after the chosen file; that
  // is why the name is checked against "quattro" and not against this copy.
  auto before = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*before);
  const std::string law = slurp("cam.dat");

  platform::script_ui().file_answers = {"quattro.t"};
  TRASF_WRITE();
  ASSERT_TRUE(fs::exists("quattro.t"));
  EXPECT_EQ(NOME_MECCANISMO.str(), "quattro");
  // The law block after section 11.
  std::vector<std::string> l = lines_of(slurp("quattro.t"));
  ASSERT_GE(l.size(), 2u);
  const std::string f0 = "         0.0000", f1 = "         1.5000", fm2 = "        -2.0000";
  // A law record is a three-column mark and four reals of fifteen columns. The first of the two
  // has a blank mark, the closing one "+++".
  EXPECT_EQ(l[l.size() - 2], "   " + f0 + f0 + f1 + fm2);
  EXPECT_EQ(l[l.size() - 1], "+++" + std::string("         0.5000        12.2500") + f0 + "         3.0000");

  // With the law file gone, the bytes compared after the import can only come from the block
  // inside the transfer file.
  fs::remove("cam.dat");
  reset_all();
  // Set after the reset on purpose: these values are not in the transfer file, and the zeros
  // expected at the end show that the import clears them instead of mixing two mechanisms.
  NINGR(2) = 3;  // data of the mechanism before the import
  MASSE.INERZIA(1) = true;
  LEGINP.TYPELEG(1, 1, 1) = 1;
  LEGINP.VI_VF(1, 1, 1, 1) = 5.0f;
  platform::script_ui().file_answers = {"quattro.t"};
  bool letto = false;
  TRASF_READ(letto);
  EXPECT_TRUE(letto);
  EXPECT_EQ(slurp("cam.dat"), law);
  EXPECT_EQ(DATAB.LIVELLO, 3);
  EXPECT_EQ(NOME_MECCANISMO.str(), "quattro");
  for (int L : {1, 3})
    for (int n = 1; n <= DATAB.NNODI(L); ++n) {
      EXPECT_EQ(DATAB.XM(n, L), before->datab.XM(n, L));
      EXPECT_EQ(DATAB.YM(n, L), before->datab.YM(n, L));
      EXPECT_EQ(DATAB.KOD(n, L), before->datab.KOD(n, L));
      EXPECT_EQ(DATAB.IPEN(n, L), before->datab.IPEN(n, L));
    }
  for (int L : {1, 3}) {
    EXPECT_EQ(LEGINP.NINP(L), before->leginp.NINP(L));
    EXPECT_EQ(LEGINP.PASSO(L), before->leginp.PASSO(L));
    for (int i = 1; i <= LEGINP.NINP(L); ++i) {
      EXPECT_EQ(LEGINP.ISOTTP(i, L), before->leginp.ISOTTP(i, L));
      EXPECT_EQ(LEGINP.NTRAT(i, L), before->leginp.NTRAT(i, L));
      EXPECT_EQ(LEGINP.TCICLO(i, L), before->leginp.TCICLO(i, L));
      EXPECT_EQ(LEGINP.FILEIN(i, L), before->leginp.FILEIN(i, L));
      // Up to ISOTTP 2 the number of segments is NTRAT; above it the number is fixed at four.
      const int s = LEGINP.ISOTTP(i, L) <= 2 ? LEGINP.NTRAT(i, L) : 4;
      for (int k = 1; k <= s; ++k) {
        // Half a unit of the last decimal written: HF has three decimals, DAL four, hence 5e-5
        // below. Node coordinates are compared exactly because the ones used here fit their four
        // decimals.
        EXPECT_NEAR(LEGINP.HF(k, i, L), before->leginp.HF(k, i, L), 5e-4);
        EXPECT_EQ(LEGINP.TEFG(k, i, L), before->leginp.TEFG(k, i, L));
        for (int d = 1; d <= 7; ++d) EXPECT_NEAR(LEGINP.DAL(d, k, i, L), before->leginp.DAL(d, k, i, L), 5e-5);
      }
    }
  }
  EXPECT_EQ(DATAC.NUMVET, 3);
  EXPECT_EQ(DATAC.MATLOP(1, 2), -1);
  EXPECT_EQ(DATAC.MATEST(2, 3), 4);
  EXPECT_EQ(DATAC.SN(1, 2), 4);
  // What the file does not carry starts anew.
  EXPECT_EQ(NINGR(2), 0);
  EXPECT_FALSE(MASSE.INERZIA(1));
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 0);
  EXPECT_EQ(LEGINP.VI_VF(1, 1, 1, 1), 0.0f);
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 0);
}

TEST_F(Transfer, ValueTooWideIsRefusedAtExport) {
  small_mechanism();
  // Twelve digits, a point and four decimals need 17 columns and the field has 15.
  DATAB.XM(1, 1) = 1.0e12f;
  spit("largo.t", "contenuto di prima\n");
  platform::script_ui().file_answers = {"largo.t"};
  platform::script_ui().box_answers = {platform::IDYES};  // replace the existing file
  TRASF_WRITE();
  ASSERT_FALSE(boxes().empty());
  EXPECT_EQ(boxes().back(), " 103 ERRORE NELLA SCRITTURA DEL FILE `TRASF.DAT`");
  // Agreeing to replace the file is not enough to lose it: a refused export leaves the old bytes
  // in place, and the mechanism keeps its name too.
  EXPECT_EQ(slurp("largo.t"), "contenuto di prima\n");
  EXPECT_EQ(NOME_MECCANISMO.str(), "asta");
  // A value its own columns hold but the mechanism text file does not.
  DATAB.XM(1, 1) = 0.0f;
  // Three digits fit the five columns, yet the count is refused at its own section, 102, before
  // the existing file is touched.
  DATAB.VERCO(1) = 100;
  int u = 0;
  platform::script_ui().shown.clear();
  EXPECT_NE(WRITC2ASC("largo.t", false, u), 0);
  EXPECT_EQ(boxes(), std::vector<std::string>{" 102 ERRORE NELLA SCRITTURA DEL FILE `TRASF.DAT`"});
  EXPECT_EQ(slurp("largo.t"), "contenuto di prima\n");
}

TEST_F(Transfer, DamagedFileIsRefusedAndNothingChanges) {
  small_mechanism();
  int u = 0;
  ASSERT_EQ(WRITC2ASC("buono.t", false, u), 0);
  const std::vector<std::string> good = lines_of(slurp("buono.t"));
  // Differs from the file in name and node count (4 against 2), so a read that stored its first
  // sections before failing on a later one would show.
  vrltest::build_fourbar();  // the mechanism in memory
  struct Case {
    std::size_t line;
    std::string text;  // replaces the line; "" cuts the file there
    std::string message;
  } cases[] = {
      {3, "***************         0.0000    1    0    0    0    0", " 103 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {1, "  301    0    4    0    1    1", " 102 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {6, "  1  1  3  0  1  2     0.000     x.000", " 105 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {15, "", " 108 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {18, "", " 111 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      // Negative counts, refused at their own section.
      {1, "   -2    0    4    0    1    1", " 102 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {5, "   -1        0.01000          2.000", " 104 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {6, "  1  1  1  0  1  2     0.000     2.000     0.000     1.000   -1nessunfile -2",
       " 105 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      // Values the mechanism files could not hold again.
      {1, "    2    0    4    0    1  100", " 102 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {3, "           1e39         0.0000    1    0    0    0    0", " 103 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {3, "            inf         0.0000    1    0    0    0    0", " 103 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {3, "         1.#INF         0.0000    1    0    0    0    0", " 103 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {3, "        1.#QNAN         0.0000    1    0    0    0    0", " 103 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {3, "         0.0000         0.0000    1    0 1000    0    0", " 103 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
      {3, " 1.23456789E+12         0.0000    1    0    0    0    0", " 103 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> l = good;
    if (c.text.empty())
      l.resize(c.line);
    else
      l[c.line] = c.text;
    spit("rotto.t", vrltest::join(l));
    platform::script_ui().shown.clear();
    EXPECT_NE(READC2ASC("rotto.t", false, u), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
    // A refused read must not leave unit 10 open, or it would stay taken for later work.
    EXPECT_FALSE(ISOPEN_U(10));
    EXPECT_EQ(NOME_MECCANISMO.str(), "quadrilatero");
    EXPECT_EQ(DATAB.NNODI(1), 4);
    EXPECT_EQ(DATAB.XM(2, 1), 12.5f);
    EXPECT_EQ(DATAC.NUMVET, 1);  // left by small_mechanism
  }
  // A missing file: the import says so and reads nothing.
  platform::script_ui().shown.clear();
  platform::script_ui().file_answers = {"manca.t"};
  // Starts true so that the false expected below must have been set by the import.
  bool letto = true;
  TRASF_READ(letto);
  EXPECT_FALSE(letto);
  EXPECT_EQ(boxes(), std::vector<std::string>{"IL MECCANISMO NON ESISTE"});
}

TEST_F(Transfer, AFileImportedIsHeldAsItsExportWritesIt) {
  // Fields written by hand: more decimals than a field keeps, a control character in
  // the name, a leading blank and a control character in the law-file name. What is
  // held is what the export and the text mechanism file give back.
  small_mechanism();
  int u = 0;
  ASSERT_EQ(WRITC2ASC("asta.t", false, u), 0);
  std::vector<std::string> l = lines_of(slurp("asta.t"));
  ASSERT_GE(l.size(), 7u);
  // Four characters for four, so the columns after them do not move. The control character comes
  // back as a blank: "as t".
  l[0].replace(0, 4, "as\x01t");
  ASSERT_EQ(l[4].substr(0, 15), "        12.5000");
  // The extra digits are large enough to change a float, so 12.5 is held only if the import rounds
  // to the four decimals of the field.
  l[4].replace(0, 15, "     12.5000499");
  ASSERT_EQ(l[6].substr(63, 10), "nessunfile");
  // Again ten characters for ten. The leading blank is dropped and the control character becomes a
  // blank, leaving "nessun il".
  l[6].replace(63, 10, " nessun\x02il");
  spit("mano.t", vrltest::join(l));
  reset_all();
  ASSERT_EQ(READC2ASC("mano.t", false, u), 0);
  EXPECT_EQ(DATAB.XM(2, 1), 12.5f);
  EXPECT_EQ(NOME_MECCANISMO.str(), "as t");
  EXPECT_EQ(LEGINP.FILEIN(1, 1).str(), "nessun il");
  auto held = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*held);
  // The second half checks that nothing drifts: what was held after the first import is exported,
  // read back and exported again, and both the tables and the two files must agree.
  ASSERT_EQ(WRITC2ASC("uno.t", false, u), 0);
  reset_all();
  ASSERT_EQ(READC2ASC("uno.t", false, u), 0);
  auto back = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*back);
  ASSERT_EQ(WRITC2ASC("due.t", false, u), 0);
  EXPECT_EQ(slurp("due.t"), slurp("uno.t"));
  // Compares whole tables byte by byte, entries beyond the counts included, so even a zero that
  // changed sign would be a difference.
  auto same = [](const auto& a, const auto& b) { return std::memcmp(a.data(), b.data(), a.bytes()) == 0; };
  EXPECT_TRUE(same(held->datab.XM, back->datab.XM));
  EXPECT_TRUE(same(held->leginp.FILEIN, back->leginp.FILEIN));
  EXPECT_TRUE(same(held->leginp.HF, back->leginp.HF));
  EXPECT_EQ(held->nome.view(), back->nome.view());
}
