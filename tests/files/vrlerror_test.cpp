// Truncated and malformed mechanism files: the numbered message, and the mechanism
// loaded before stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "vrl_fixture.h"

using namespace vrltest;

namespace {

// The golden file with line `at` (counted from 1) replaced, or cut after line `at`
// when `text` is null.
std::string edited(int at, const char* text) {
  std::vector<std::string> v = lines_of(slurp(golden()));
  if (!text) {
    v.resize(std::size_t(at));
  } else {
    v[std::size_t(at - 1)] = text;
  }
  return join(v);
}

// Returns the number, counted from 1, of the first line that begins with START, or -1 when there
// is none. Passing 0 to rfind limits the match to the start of the line, so leading blanks count,
// and a short prefix picks the earliest line that shares it.
int line_of(const std::string& start) {
  std::vector<std::string> v = lines_of(slurp(golden()));
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].rfind(start, 0) == 0) return int(i) + 1;
  return -1;
}

// One character more than a line may have. The three strings live at file scope because the cases
// keep their c_str() pointers, and LUNGA comes first because the other two are built from it.
const std::string LUNGA(fio::MAX_LINE + 1, '7');
const std::string LUNGA_DIDASCALIA = "@" + LUNGA;
// Takes the place of the single INGRANAGGI line with three lines, so that the long one falls after
// the GUIDE heading and not in the gear section.
const std::string LUNGA_GUIDE = " INGRANAGGI\n GUIDE\n" + LUNGA;

}  // namespace

class VrlErrors : public VrlTest {};

// Each case loads the good file, marks the gear and guide counts, tries a copy with one fault and
// then checks both the messages and the surviving tables. The ASSERT lines end the whole test,
// later cases included, while the EXPECT lines let the loop go on.
TEST_F(VrlErrors, BadFileGivesItsCodeAndKeepsTheLoadedMechanism) {
  struct Case {
    const char* what;
    // Refers to the golden file before the edit, since each case starts again from an untouched
    // copy.
    int line;
    const char* text;  // null: the file ends after the line
    // The complete text of the first box, compared exactly, blanks included.
    const char* message;
  };
  // Text that cannot be read and a number out of range give the code of the same section: "zz" and
  // 1e39 in a node line both give 6000. Where a line is too plain to find by its own start, the
  // search finds a caption and adds an offset, as with gravity, two lines below its caption. In
  // the gear and guide cases the number in the message is not the position in the file: the long
  // guide line is the third of its replacement, yet 1 is expected.
  const Case cases[] = {
      {"node counts", line_of("        4       0"), "        x       0       0       0",
       " errore LETTURA FILE .VRL  --> 4000 "},
      {"too many nodes", line_of("        4       0"), "      301       0       0       0",
       " errore LETTURA FILE .VRL  --> 4000 "},
      {"current level", line_of("        1"), "        9", " errore LETTURA FILE .VRL  --> 5000 "},
      {"node table", line_of("       3"), "       3      80.0000     zz     4      0      0      0      1",
       " errore LETTURA FILE .VRL  --> 6000 "},
      {"drivers", line_of("         1              0.1"), "         1          abc", " errore LETTURA FILE .VRL  --> 6100 "},
      {"ends in a driver block", line_of("@    Movente No."), nullptr, " FINE FILE NON ATTESO "},
      {"segment", line_of("       0.500000"), "   ?", " errore LETTURA FILE .VRL  --> 13000 "},
      {"shape parameters", line_of("        0.250000"), "    x", " errore LETTURA FILE .VRL  --> 14000 "},
      {"working area", line_of("       -10.0000"), "   a b c d", " errore LETTURA FILE .VRL  --> 16000 "},
      {"jam flag", line_of("            F"), "            X", " errore LETTURA FILE .VRL  --> 17000 "},
      {"gravity", line_of("@          Gx      Gy") + 2, "    g", " errore LETTURA FILE .VRL  --> 20000 "},
      {"mass line", line_of("@     ASTA") + 3, "       2   x", " errore LETTURA FILE .VRL  --> 22000 "},
      {"force count", line_of("              1       1"), "            ?", " errore NELLE LETTURA DEL NUMERO FORZE 1107"},
      {"force fields", line_of("       8"), "      8      2      4     99      0      1",
       " errore LETTURA FILE .VRL  --> 23000 "},
      {"table mode", line_of("        2        3"), "      x", " errore LETTURA FILE .VRL  --> 25000 "},
      {"table point", line_of("  0.1000000E-01"), "  0.01 ?", " Errore NELLE LETTURA DELLA  TABELLE    1105"},
      {"ends in a table", line_of("  0.1000000E-01"), nullptr, " Errore NELLE LETTURA DELLA  TABELLE    1105"},
      // Values the file reads but could not hold again.
      {"level-present flag of 100", line_of("       1             0"), "     100             0             0             0",
       " errore LETTURA FILE .VRL  --> 5000 "},
      {"node coordinate of 1e39", line_of("       3"), "       3      1e39           45.0000        4      0      0      0      1",
       " errore LETTURA FILE .VRL  --> 6000 "},
      {"node coordinate of inf", line_of("       3"), "       3      inf           45.0000        4      0      0      0      1",
       " errore LETTURA FILE .VRL  --> 6000 "},
      {"node coordinate of 1.#INF, as Windows writes infinity", line_of("       3"),
       "       3      1.#INF           45.0000        4      0      0      0      1", " errore LETTURA FILE .VRL  --> 6000 "},
      {"step of -1.#IND, as Windows writes NaN", line_of("         1              0.1"),
       "         1              -1.#IND             1.00000", " errore LETTURA FILE .VRL  --> 6100 "},
      {"coincident node of 1000", line_of("       3"), "       3      80.0000           45.0000        4      0   1000      0      1",
       " errore LETTURA FILE .VRL  --> 6000 "},
      {"step of 1e39", line_of("         1              0.1"), "         1              1e39             1.00000",
       " errore LETTURA FILE .VRL  --> 6100 "},
      {"shape code of 60", line_of("       0.500000"), "       0.500000               3.14159          60",
       " errore LETTURA FILE .VRL  --> 13000 "},
      {"mass of 1e39", line_of("@     ASTA") + 3, "       2         46.2500            37.5000            1e39           0.125000E-01",
       " errore LETTURA FILE .VRL  --> 22000 "},
      {"table period of 1e39", line_of("        2        3"), "        2        1e39", " errore LETTURA FILE .VRL  --> 25000 "},
      {"table point of 1e39", line_of("  0.1000000E-01"), "  0.1000000E-01       1e39",
       " Errore NELLE LETTURA DELLA  TABELLE    1105"},
      // Negative counts, refused at their own section.
      {"negative node count", line_of("        4       0"), "       -1       0       0       0",
       " errore LETTURA FILE .VRL  --> 4000 "},
      {"negative driver count", line_of("         1              0.1"), "        -1              0.100000E-01             1.00000",
       " errore LETTURA FILE .VRL  --> 6100 "},
      {"negative segment count", line_of("@    No.Tratti") + 2, "      -2", " errore LETTURA FILE .VRL  --> 12000 "},
      // The points of a table with a negative count would be read as the lines after it.
      {"negative table count", line_of("      molla.tab") + 1, "          -5", " Errore NELLE LETTURA DELLA  TABELLE    1105"},
      // Lines longer than a line may be, where a step reads, where a caption is passed
      // over, and in the gear and guide sections.
      {"long node line", line_of("       3"), LUNGA.c_str(), " errore LETTURA FILE .VRL  --> 6000 "},
      {"long caption", line_of("@          Gx      Gy"), LUNGA_DIDASCALIA.c_str(), " errore LETTURA FILE .VRL  --> 20000 "},
      {"long table point", line_of("  0.1000000E-01"), LUNGA.c_str(), " Errore NELLE LETTURA DELLA  TABELLE    1105"},
      {"long gear line", line_of(" INGRANAGGI"), LUNGA.c_str(), " ERRORE NEL FILE DI INPUT ALLA RIGA            1"},
      {"long guide line", line_of(" INGRANAGGI"), LUNGA_GUIDE.c_str(), " ERRORE NEL FILE DI INPUT ALLA RIGA            1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A plain search that found nothing gives -1 and stops here, before edited() would use it as
    // an index.
    ASSERT_GT(c.line, 0);
    reset_tables();
    // good.vrl is still there from the case before, and copy_file would fail on it without this
    // option.
    fs::copy_file(golden(), "good.vrl", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(READC21("good.vrl", true));
    // Set after the good read, because a successful read puts these counts back to zero. Being
    // different from what the golden file gives, they show whether the failed read touched them.
    NINGR(1) = 2;  // gears of the loaded mechanism
    NUM_GUIDA(1) = 1;
    platform::script_ui().reset();
    spit("bad.vrl", edited(c.line, c.text));
    EXPECT_FALSE(READC21("bad.vrl", true));
    std::vector<std::string> b = boxes();
    // Exactly two boxes: the numbered error, then the name of the file refused. The check also
    // guards the two indexes below.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], c.message);
    EXPECT_EQ(b[1], "Impossibile caricare bad.vrl");
    // Nothing of the bad file stays: the four-bar writes its file again, gears and
    // guides included.
    EXPECT_EQ(DATAB.LIVELLO, 1);
    EXPECT_EQ(NINGR(1), 2);
    EXPECT_EQ(NUM_GUIDA(1), 1);
    // The golden file has neither gears nor guides, so the marks must go before the save for the
    // texts to be equal.
    NINGR(1) = 0;
    NUM_GUIDA(1) = 0;
    ASSERT_TRUE(SALVA_FILE_VRL("again.vrl"));
    // Comparing the whole text covers the nodes, law, masses and spring table without checking
    // each field.
    EXPECT_EQ(slurp("again.vrl"), slurp(golden()));
  }
}

// Here a single box is expected, without the "Impossibile caricare" one that follows a faulty
// file.
TEST_F(VrlErrors, MissingFileIsRefusedBeforeAnythingChanges) {
  build_fourbar();
  EXPECT_FALSE(READC21("nowhere.vrl", true));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], " Impossibile aprire il file .vrl\nIl file nowhere.vrl non e' stato letto (file inesistente).");
  // Both values come from build_fourbar; a reader that cleared the tables before finding the file
  // missing would lose them.
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 1);
  EXPECT_TRUE(MASSE.INERZIA(1));
}

// The counterpart of the failing cases: there the counts survive, here the old 3 and 2 must become
// zero, so a loaded mechanism is never mixed with the one before it.
TEST_F(VrlErrors, ASuccessfulReadReplacesGearsAndGuides) {
  fs::copy_file(golden(), "good.vrl");
  NINGR(2) = 3;
  NUM_GUIDA(4) = 2;
  ASSERT_TRUE(READC21("good.vrl", true));
  EXPECT_EQ(NINGR(2), 0);
  EXPECT_EQ(NUM_GUIDA(4), 0);
}
