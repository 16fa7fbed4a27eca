// The base-cycle menu: the opening question and the kinds, a law read from a text
// table into its swap file, the synchronisation time, the completion of the law and
// what it leaves behind.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../common/file_text.h"
#include "../common/made_by_run.h"
#include "../model/mech_fixtures.h"
#include "app/fileio.h"
#include "app/scratch.h"
#include "app/state.h"
#include "lawedit/mainle1.h"
#include "platform/format.h"
#include "lawedit_fixture.h"

namespace {

using platform::IDNO;
using platform::IDOK;
using platform::IDYES;
using platform::script_keys;
using platform::script_ui;

// Raw bytes of a file of 24-byte records, read without the program's own readers.
std::vector<std::array<float, 4>> records(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::array<float, 4>> r;
  for (std::size_t k = 0; k + 24 <= b.size(); k += 24) {
    int32_t n1 = 0, n2 = 0;
    std::memcpy(&n1, &b[k], 4);
    std::memcpy(&n2, &b[k + 20], 4);
    EXPECT_EQ(n1, 16);
    EXPECT_EQ(n2, 16);
    std::array<float, 4> v{};
    std::memcpy(v.data(), &b[k + 4], 16);
    r.push_back(v);
  }
  EXPECT_EQ(b.size() % 24, 0u);
  return r;
}

struct Mainle1 : lefx::LawEdit {
  void SetUp() override {
    LawEdit::SetUp();
    fx::nodes({{0, 0, 1}, {100, 0, 4, 1}});
    fx::driver(1, 2, 2, 1, 0, 1, 1);
    LEGINP.ISOTTP(1, 1) = 1;
  }
  static void val(const std::string& v) {
    script_ui().dialog_set_text(1353, v);
    script_ui().dialog_press(1);
  }
  static void yes_to_change() { script_ui().dialog_press(1); }
  static void table(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string path(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
  // Runs the menu on a scratch unit; REDRAW comes back.
  bool run() {
    const int u = GETUNIT();
    int ierr = 0;
    JOPEN(u, "scratch.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "t");
    bool redraw = false;
    MAINLE1(1, u, redraw);
    JCLOSE(u, "t");
    return redraw;
  }
  // Kind 2 with the table NAME and the synchronisation time TSIN; no diagrams.
  void read_table(const std::string& name, const std::string& tsin = "0") {
    yes_to_change();
    val("2");
    script_ui().file_answers.push_back(path(name));
    val(tsin);
    script_ui().box_answers = {IDNO, IDNO};
  }
  std::string filein() const { return LEGINP.FILEIN(1, 1).str(); }
};

TEST_F(Mainle1, TableBecomesTheSwapFile) {
  table("t.txt", "0 0 0 0\r\n0.01, 1.5, 2, 3\r\n0.02 2\r\n 4 6 and more\r\n");
  read_table("t.txt");
  CINEMATICA_OK = true;
  run();
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 2);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 0.02f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 0.02f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 0.02f);
  EXPECT_FALSE(CINEMATICA_OK);
  const auto r = records(filein());
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1], (std::array<float, 4>{0.01f, 1.5f, 2, 3}));
  EXPECT_EQ(r[2], (std::array<float, 4>{0.02f, 2, 4, 6}));
  EXPECT_EQ(count_shown("file", ""), 1);
}

TEST_F(Mainle1, TableStartingLaterAndItsFullScale) {
  table("t.txt", "0.5 -7 0 0\n0.75 3 1 0\n1.0 2 0 0\n");
  yes_to_change();
  val("2");
  script_ui().file_answers.push_back(path("t.txt"));
  val("0.5");
  script_ui().box_answers = {IDYES, IDOK, IDNO};
  EXPECT_TRUE(run());
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.25f);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0.5f);
  // The question shows the time of the last line.
  EXPECT_NE(lefx::control(script_ui().dialogs.back(), 1352, false)->text.find(" Tempo di ciclo   =     1.0000 [ sec ] "),
            std::string::npos);
  bool scala = false;
  for (const auto& w : reg.scritte) scala |= w.testo.find(" Fondo scala Spost.=    7.0000") == 0;
  EXPECT_TRUE(scala);
  EXPECT_FALSE(ISOPEN_U(4));
}

TEST_F(Mainle1, SynchronisationWithinTheCycle) {
  table("t.txt", "0 0 0 0\n0.01 1 0 0\n0.02 2 0 0\n");
  yes_to_change();
  val("2");
  script_ui().file_answers.push_back(path("t.txt"));
  val("-1");
  val("0.03");
  val("0.02");
  script_ui().box_answers = {IDNO, IDNO};
  run();
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0.02f);
  EXPECT_EQ(script_ui().dialogs.size(), 5u);
}

TEST_F(Mainle1, ReloadOnlyForATableLaw) {
  yes_to_change();
  val("5");
  script_ui().dialog_press(2);
  run();
  EXPECT_EQ(count_shown("box", "E' possibile aggiornare solo leggi lette da file"), 1);
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 1);
  // "5" on a table law asks the file and the replacement.
  table("t.txt", "0 0 0 0\n1 1 0 0\n");
  read_table("t.txt");
  run();
  const std::string first = filein();
  yes_to_change();
  val("5");
  script_ui().file_answers.push_back(path("t.txt"));
  val("0");
  script_ui().box_answers = {IDYES, IDNO, IDNO};
  run();
  EXPECT_EQ(count_shown("box", "Attenzione il file in memoria: " + first), 1);
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 2);
  EXPECT_NE(filein(), first);
}

TEST_F(Mainle1, NoChangeLeavesEverything) {
  LEGINP.TFINE(1, 1) = 5;
  script_ui().dialog_press(2);
  run();
  yes_to_change();
  script_ui().dialog_press(2);  // the kinds: cancel
  run();
  yes_to_change();
  val("0");
  run();
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 5.0f);
  EXPECT_EQ(script_ui().dialogs.size(), 5u);
}

// The tabulation the run made goes: a person's file of its name, which the run did not
// make, stays byte for byte.
TEST_F(Mainle1, NoDiagramsStillDeletesTheTabulation) {
  UNITINP.NOMEFILE(1) = std::string("il01.tab");
  test_common::made_by_run("il01.tab", "x");
  table("t.txt", "0 0 0 0\n1 1 0 0\n");
  read_table("t.txt");
  CINEMATICA_OK = true;
  EXPECT_FALSE(run());
  EXPECT_FALSE(std::filesystem::exists("il01.tab"));
  EXPECT_FALSE(CINEMATICA_OK);
}

TEST_F(Mainle1, APersonsFileOfTheTabulationsNameStays) {
  UNITINP.NOMEFILE(1) = std::string("il01.tab");
  table("il01.tab", "of the person");
  table("t.txt", "0 0 0 0\n1 1 0 0\n");
  read_table("t.txt");
  EXPECT_FALSE(run());
  EXPECT_EQ(test_common::slurp("il01.tab"), "of the person");
}

TEST_F(Mainle1, ConstantVelocityOnASegmentedLaw) {
  lefx::segmented(1, 2, {{1, 1.0f, 10.0f}, {1, 2.0f, 20.0f}});
  for (int k = 1; k <= 2; ++k) {
    LEGINP.VI_VF(1, k, 1, 1) = 3;
    LEGINP.VI_VF(2, k, 1, 1) = 4;
    LEGINP.TYPELEG(k, 1, 1) = 1;
  }
  // Cancelled input: the segmented law stays whole.
  yes_to_change();
  val("3");
  script_ui().dialog_press(2);
  script_ui().box_answers = {IDNO, IDNO};
  run();
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 1);
  EXPECT_FLOAT_EQ(LEGINP.VI_VF(2, 2, 1, 1), 4.0f);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 1);
  // Completed: the end conditions of the segments are cleared.
  yes_to_change();
  val("3");
  val("100");
  script_keys().key('C');
  script_keys().key('V');
  val("50");
  script_ui().box_answers = {IDNO, IDNO};
  run();
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 3);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 2.0f);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(LEGINP.VI_VF(1, k, 1, 1), 0.0f);
    EXPECT_EQ(LEGINP.VI_VF(2, k, 1, 1), 0.0f);
    EXPECT_EQ(LEGINP.TYPELEG(k, 1, 1), 0);
  }
}

TEST_F(Mainle1, OneCycleWhenTheCountIsNotPositive) {
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.TINIZ(1, 1) = 0.5f;
  table("t.txt", "0 0 0 0\n1 1 0 0\n2 2 0 0\n");
  read_table("t.txt");
  run();
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 2.5f);
}

// A swap file never replaces a file the program did not make, and two tables whose
// names are alike get files of their own.
TEST_F(Mainle1, SwapFilesHaveNamesOfTheirOwn) {
  table("-Backup-.vrl", "BACKUP");
  table("-Backup-.vrl.txt", "0 0 0 0\n1 1 0 0\n");
  read_table("-Backup-.vrl.txt");
  run();
  std::ifstream b("-Backup-.vrl");
  std::string s;
  b >> s;
  EXPECT_EQ(s, "BACKUP");
  const std::string a = filein();
  EXPECT_EQ(a.substr(0, 4), "vlaw");
  table("abcdefghijklmnopqrstuvwxyz1.txt", "0 0 0 0\n1 5 0 0\n");
  table("abcdefghijklmnopqrstuvwxyz2.txt", "0 0 0 0\n1 9 0 0\n");
  read_table("abcdefghijklmnopqrstuvwxyz1.txt");
  script_ui().box_answers.push_front(IDYES);  // the table in memory is replaced
  run();
  const std::string n1 = filein();
  fx::driver(2, 2, 2, 1);
  read_table("abcdefghijklmnopqrstuvwxyz2.txt");
  const int u = GETUNIT();
  int ierr = 0;
  JOPEN(u, "scratch.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "t");
  bool redraw = false;
  MAINLE1(2, u, redraw);
  JCLOSE(u, "t");
  const std::string n2 = LEGINP.FILEIN(2, 1).str();
  EXPECT_NE(n1, n2);
  EXPECT_NE(a, n1);
  EXPECT_FLOAT_EQ(records(n1)[1][1], 5.0f);
  EXPECT_FLOAT_EQ(records(n2)[1][1], 9.0f);
}

// A swap name at which a link stands, even one whose file is missing (someone else's
// link into a folder of the person's), is taken: the table gets the next free number.
TEST_F(Mainle1, ASwapNameWhereALinkStandsIsTaken) {
  std::filesystem::create_symlink("cartella-mancante/segreto", "vlaw0001.swp");
  EXPECT_EQ(NUOVO_FILE_SCAMBIO(), "vlaw0002.swp");
  EXPECT_TRUE(std::filesystem::is_symlink("vlaw0001.swp"));
}

TEST_F(Mainle1, UnusableTablesAreRefused) {
  LEGINP.PASSO(1) = 0.1f;
  LEGINP.TCICLO(1, 1) = 1;
  struct Caso {
    const char* text;
    const char* message;
  };
  for (const Caso& c : {Caso{"0 0 0 0\n", "servono almeno due righe"}, Caso{"", "servono almeno due righe"},
                        Caso{"0 0 0 0\n1 0 0 0\n1 0 0 0\n", "tempi crescenti"},
                        Caso{"0 0 0 0\nTEMPO 1 0 0\n", "Errore nella lettura del file .txt"},
                        // Values and steps a mechanism file could not hold.
                        Caso{"-1e39 0 0 0\n1 0 0 0\n", "valore fuori campo alla riga 1"},
                        Caso{"0 0 0 0\n1 1e39 0 0\n", "valore fuori campo alla riga 2"},
                        Caso{"-3e38 0 0 0\n3e38 0 0 0\n", "troppi passi d'analisi"},
                        Caso{"0 0 0 0\n1e-30 0 0 0\n1 0 0 0\n", "troppi passi d'analisi"}}) {
    script_ui().reset();
    table("t.txt", c.text);
    yes_to_change();
    val("2");
    script_ui().file_answers.push_back(path("t.txt"));
    script_ui().box_answers = {IDOK};
    script_ui().dialog_press(2);  // the opening question again: no
    run();
    EXPECT_EQ(count_shown("box", c.message), 1) << c.text;
    EXPECT_EQ(LEGINP.ISOTTP(1, 1), 1);
    EXPECT_EQ(filein(), "");
    EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.1f);
    EXPECT_FALSE(std::filesystem::exists("vlaw0001.swp"));
  }
}

TEST_F(Mainle1, CancelledSynchronisationKeepsTheOldLaw) {
  LEGINP.PASSO(1) = 0.1f;
  LEGINP.TCICLO(1, 1) = 1;
  table("t.txt", "0 0 0 0\n0.5 1 0 0\n");
  yes_to_change();
  val("2");
  script_ui().file_answers.push_back(path("t.txt"));
  script_ui().dialog_press(2);
  script_ui().box_answers = {IDNO, IDNO};
  run();
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 1);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.1f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 1.0f);
  EXPECT_EQ(filein(), "");
  EXPECT_FALSE(std::filesystem::exists("vlaw0001.swp"));
}

}  // namespace
