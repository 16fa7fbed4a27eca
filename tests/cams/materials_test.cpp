// The materials file of the program directory and the buttons it fills.
#include <fstream>

#include "platform/format.h"

#include "cfx.h"

using namespace cfx;

namespace {

// Writes a materials file, loads it and checks both the button table DEFCED and the values put in
// use. Loading has two stages: LOADFILEMATERIALI fills the table, then SET_MATERIALI_DEFAULT
// copies the default button, or the built-in values when there are no buttons, to where in_uso
// reads them. The tests that look only at the table skip the second stage. DEFCED is global and
// survives from one load to the next, which the tests of refused and repeated files rely on.
struct Uso {
  float ecam, eced, mcam, mced, p;
};
Uso in_uso() {
  Uso u{};
  GET_MATERIALI_CEDCAM(u.ecam, u.eced, u.mcam, u.mced);
  GET_PRESSLIMITE(u.p);
  return u;
}

}  // namespace

class Materials : public Dir {
 protected:
  // Binary mode keeps the line endings and control characters exactly as the tests spell them.
  void file(const std::string& text) {
    std::ofstream f(dir / "varlo.mtr", std::ios::binary);
    f << text;
  }
  // The order matters: the default button is known only after the file has been read.
  void load() {
    LOADFILEMATERIALI();
    SET_MATERIALI_DEFAULT();
  }
  // The length is given explicitly because a name shorter than 20 characters carries a NUL
  // followed by blanks, and a plain conversion would stop at the NUL.
  std::string name(int i) {
    char n[20];
    GET_BUTT_NAME(i, n);
    return std::string(n, 20);
  }
};

TEST_F(Materials, MissingFileGivesTheBuiltInValuesAndCreatesNothing) {
  load();
  const Uso u = in_uso();
  EXPECT_EQ(u.ecam, 206845.0f);
  EXPECT_EQ(u.eced, 206845.0f);
  EXPECT_EQ(u.mcam, 3.3f);
  EXPECT_EQ(u.mced, 3.3f);
  EXPECT_EQ(u.p, 500.0f);
  EXPECT_EQ(DEFCED.NUM_BUTT, 0);
  EXPECT_FALSE(fs::exists(dir / "varlo.mtr"));
}

TEST_F(Materials, ButtonsWithCommentsCaseAndCrLf) {
  // Keywords match in either case, blank and comment lines between a keyword and its value are
  // skipped, and the number ends at a comma or a slash: "  210000, ignored" gives 210000. Each
  // @BUTTONNAME opens a new button, to which the following values belong.
  file("; materials\r\n"
       "@ButtonName\r\n"
       "   Acciaio-Acciaio  \r\n"
       "@MODULOELASTCAMMA\r\n"
       "\r\n"
       "; between keyword and value\r\n"
       "  210000, ignored\r\n"
       "@moduloelastcedente\r\n"
       "200000 / x\r\n"
       "@MODULOPOISSONCAMMA\r\n"
       "3.3\r\n"
       "@MODULOPOISSONCEDENTE\r\n"
       "3.2\r\n"
       "@PLIMITE\r\n"
       "900\r\n"
       "@BUTTONNAME\r\n"
       "Ghisa\r\n"
       "@PLIMITE 700\r\n"
       "@PLIMITE\r\n"
       "abc\r\n"
       "@DEFAULTBUTTON\r\n"
       "1\r\n");
  load();
  EXPECT_EQ(DEFCED.NUM_BUTT, 2);
  EXPECT_EQ(DEFCED.DEFAULT_BUTT, 1);
  // Blanks on both sides are trimmed. The 15 letters, the NUL and 4 blanks make up the 20
  // characters.
  EXPECT_EQ(name(1), std::string("Acciaio-Acciaio") + '\0' + "    ");
  EXPECT_EQ(name(2).substr(0, 6), std::string("Ghisa") + '\0');
  const Uso u = in_uso();
  EXPECT_EQ(u.ecam, 210000.0f);
  EXPECT_EQ(u.eced, 200000.0f);
  EXPECT_EQ(u.mcam, 3.3f);
  EXPECT_EQ(u.mced, 3.2f);
  EXPECT_EQ(u.p, 900.0f);
  // A value on the keyword line is lost, a value that is not a number leaves 0.
  EXPECT_EQ(DEFCED.MATERIALI(2).P_LIM, 0.0f);
  // Index 7 is past the buttons, and the call must leave the caller's text as it was.
  std::string n = "unchanged           ";
  GET_BUTT_NAME(7, n);
  EXPECT_EQ(n, "unchanged           ");
}

TEST_F(Materials, CountsAndDefaults) {
  struct Case {
    int buttons;
    std::string tail;
    int num, def;
    float p;  // pressure limit in use
  };
  // Button i gets pressure limit i, so the limit in use tells which button was chosen: 2 means
  // button 2. With no buttons the limit is the built-in 500.
  const Case cases[] = {
      {7, "", 6, 1, 1},                     // seven names: six buttons, button 1 by default
      {3, "@DEFAULTBUTTON\n5\n", 3, 1, 1},  // past the buttons: the first
      {3, "@DEFAULTBUTTON\n2\n", 3, 2, 2},
      {3, "@DEFAULTBUTTON\n9\n", 3, 1, 1},  // out of range: ignored
      {0, "@DEFAULTBUTTON\n2\n", 0, 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    std::string t;
    for (int i = 1; i <= c.buttons; ++i)
      t += "@BUTTONNAME\nM" + std::to_string(i) + "\n@PLIMITE\n" + std::to_string(i) + "\n";
    file(t + c.tail);
    load();
    EXPECT_EQ(DEFCED.NUM_BUTT, c.num);
    EXPECT_EQ(DEFCED.DEFAULT_BUTT, c.def);
    EXPECT_EQ(DEFCED.CUR_BUTT, c.buttons);  // the cursor counts every name read, past the sixth too
    EXPECT_EQ(in_uso().p, c.p);
  }
  // The first case put 6 in this slot, so a zero shows that a load clears what earlier files left
  // in the table.
  EXPECT_EQ(DEFCED.MATERIALI(6).P_LIM, 0.0f);  // the last file had no button
}

TEST_F(Materials, NameLineTakenByTheNextKeyword) {
  // The line after @BUTTONNAME is the name whatever it contains. Here it swallows @PLIMITE, so 300
  // has no keyword before it and is dropped, while the modulus that follows is still read.
  file("@BUTTONNAME\n@PLIMITE\n300\n@MODULOELASTCAMMA\n1000\n");
  load();
  EXPECT_EQ(name(1).substr(0, 9), std::string("@PLIMITE") + '\0');
  EXPECT_EQ(DEFCED.MATERIALI(1).P_LIM, 0.0f);
  EXPECT_EQ(DEFCED.MATERIALI(1).E_CAM, 1000.0f);
  EXPECT_EQ(in_uso().p, 0.0f);  // the default button has no limit
}

TEST_F(Materials, KeywordAtTheEndWithoutValueIsIgnored) {
  // The second @PLIMITE finds only a comment before the end of the file, so the 400 already read
  // is not replaced by zero.
  file("@BUTTONNAME\nA\n@PLIMITE\n400\n@PLIMITE\n; only a comment\n");
  load();
  EXPECT_EQ(DEFCED.MATERIALI(1).P_LIM, 400.0f);
}

TEST_F(Materials, AValueBeyondAFourByteRealRefusesTheFile) {
  file("@BUTTONNAME\nA\n@PLIMITE\n400\n");
  load();
  ASSERT_EQ(DEFCED.NUM_BUTT, 1);
  for (const char* valore : {"1e39", "-1e39", "NaN", "-nan", "inf", "+Infinity", "INF, x", "1.#INF", "-1.#INF",
                             "-1.#IND", "1.#QNAN", "1.#SNAN", "1.#INF00 x", "-1.#IND00"}) {
    platform::script_ui().reset();
    // Two names come before the bad value, so a reader that filled the table as it went would show
    // two buttons. The count of 1 below proves that the table changes only if the whole file is
    // accepted. The spellings cover both the standard and the "1.#" forms of infinity and NaN,
    // some with text after them.
    file(std::string("@BUTTONNAME\nB\n@BUTTONNAME\nC\n@MODULOELASTCAMMA\n") + valore + "\n");
    LOADFILEMATERIALI();
    EXPECT_EQ(boxes().size(), 1u) << valore;
    // The buttons of the file read before.
    EXPECT_EQ(DEFCED.NUM_BUTT, 1) << valore;
    EXPECT_EQ(DEFCED.DEFAULT_BUTT, 1) << valore;
    EXPECT_EQ(name(1).substr(0, 2), std::string("A") + '\0') << valore;
    EXPECT_EQ(DEFCED.MATERIALI(1).P_LIM, 400.0f) << valore;
    EXPECT_EQ(DEFCED.MATERIALI(2).E_CAM, 0.0f) << valore;
  }
}

TEST_F(Materials, ButtonsWrittenBackReadAsThemselves) {
  // Each button written back in the file's own form, read, and written again: both
  // writes are the same, and so is every button held.
  auto written = [] {
    std::string t;
    for (int i = 1; i <= DEFCED.NUM_BUTT; ++i) {
      const MaterialeButt& b = DEFCED.MATERIALI(i);
      std::string n(b.NOME.view());
      // Drops the NUL and the padding after it, so that only the name proper goes into the file.
      n = n.substr(0, n.find('\0'));
      t += "@BUTTONNAME\n" + n + "\n@MODULOELASTCAMMA\n" + fio::list_real_exact(b.E_CAM) + "\n";
    }
    return t;
  };
  const std::string lungo(79, 'x');
  struct Case {
    const char* what;
    std::string name_line;
    // The line is cut at 80 characters first and trimmed afterwards. 70 letters, 20 blanks and a
    // "y" become 70 letters and 10 blanks, then 70 letters. Trimming before the cut would leave
    // blanks at the end that the next read would remove.
    std::string held;  // the name held, up to its NUL
  } cases[] = {
      {"80th character a blank", lungo + " y", lungo},
      {"80th character a carriage return", lungo + "\ry", lungo},
      {"blanks before the cut", std::string(70, 'x') + std::string(20, ' ') + "y", std::string(70, 'x')},
      {"80 characters", lungo + "zy", lungo + "z"},
      {"carriage returns at the end", "Bronzo \r\r", "Bronzo"},
      {"a control character, then a NUL", std::string("FA\x04\0li", 6), "FA\x04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    file("@BUTTONNAME\n" + c.name_line + "\n@MODULOELASTCAMMA\n123456.7\n");
    LOADFILEMATERIALI();
    ASSERT_EQ(DEFCED.NUM_BUTT, 1);
    std::string held(DEFCED.MATERIALI(1).NOME.view());
    EXPECT_EQ(held.substr(0, held.find('\0')), c.held);
    const auto before = DEFCED.MATERIALI(1);
    // Taken before the file is replaced, because written() reads the live table and the next load
    // refills it.
    const std::string uno = written();
    file(uno);
    LOADFILEMATERIALI();
    EXPECT_EQ(written(), uno);
    EXPECT_EQ(DEFCED.MATERIALI(1).NOME.view(), before.NOME.view());
    EXPECT_EQ(DEFCED.MATERIALI(1).E_CAM, before.E_CAM);
  }
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Materials, SevenNamesWrittenBackReadAsTheSixKept) {
  // The six buttons kept, written back, read as the same buttons and the same counts.
  std::string t;
  for (int i = 1; i <= 7; ++i) t += "@BUTTONNAME\nM" + std::to_string(i) + "\n@PLIMITE\n" + std::to_string(i) + "\n";
  file(t);
  LOADFILEMATERIALI();
  // A full copy, since the second load overwrites the table. CUR_BUTT is not compared below: it
  // counts the names read, 7 the first time and 6 the second.
  const Defced first = DEFCED;
  file(t.substr(0, t.find("@BUTTONNAME\nM7")));
  LOADFILEMATERIALI();
  EXPECT_EQ(DEFCED.NUM_BUTT, first.NUM_BUTT);
  EXPECT_EQ(DEFCED.DEFAULT_BUTT, first.DEFAULT_BUTT);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(DEFCED.MATERIALI(i).NOME.view(), first.MATERIALI(i).NOME.view()) << i;
    EXPECT_EQ(DEFCED.MATERIALI(i).P_LIM, first.MATERIALI(i).P_LIM) << i;
  }
  EXPECT_TRUE(boxes().empty());
}
