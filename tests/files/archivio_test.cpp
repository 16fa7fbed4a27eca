// The archive command driven by the scripted user.
#include <gtest/gtest.h>

#include <memory>

#include "app/keys.h"
#include "app/scratch.h"
#include "arch_fixture.h"
#include "files/archivio.h"
#include "files/archlist.h"
#include "files/directories.h"
#include "files/image.h"
#include "files/snapshot.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "laws/lawrecord.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"

using namespace archtest;
using vrltest::slurp;
using vrltest::spit;
namespace fs = std::filesystem;

namespace {

class Archivio : public ArchTest {
 protected:
  void SetUp() override {
    ArchTest::SetUp();
    platform::reset_runtime();
    platform::script_keys().reset();
    platform::script_keys().install();
    RESET_KEYS();
    INIT_SCRATCH_NAMES();
    set_dir("");
  }
  void TearDown() override {
    platform::script_keys().reset();
    RESET_KEYS();
    set_dir("");
    ArchTest::TearDown();
  }
  static void set_dir(const std::string& d) {
    std::lock_guard<std::mutex> lock(DIR_MUTEX);
    DIR_ARCH = d + std::string(1, '\0');
  }
  // Runs the command on the keys typed.
  static void run(const std::string& keys) {
    platform::script_keys().text(keys);
    ARCHIVIO();
  }
  static platform::ScriptUi& ui() { return platform::script_ui(); }
  int questions(std::string_view text) const {
    int n = 0;
    for (const auto& s : ui().shown)
      if (s.kind == "box" && s.text == text) ++n;
    return n;
  }
  int file_dialogs() const {
    int n = 0;
    for (const auto& s : ui().shown) n += s.kind == "file";
    return n;
  }
  // A second mechanism, saved as the text file NAME.
  static void save_other(const std::string& name) {
    auto keep = std::make_unique<CopiaMeccanismo>();
    SALVA_COPIA(*keep);
    reset_all();
    NOME_MECCANISMO = "altro";
    DATAB.VERCO(2) = 1;
    DATAB.NNODI(2) = 3;
    DATAB.LIVELLO = 2;
    DATAB.XM(2, 2) = 40.0f;
    DATAB.IPEN(2, 2) = 1;
    DATAB.IPEN(3, 2) = 1;
    DATAB.KOD(1, 2) = 1;
    DATAB.KOD(2, 2) = 4;
    DATAB.KOD(3, 2) = 1;
    DATAB.XM(3, 2) = 80.0f;
    ASSERT_TRUE(SALVA_FILE_VRL(name));
    RIPRISTINA_COPIA(*keep);
  }
  // The start mechanism: the four-bar with masses, a force and its table, velocity
  // data of its segments, gears and guides counted, valid results.
  static void start_mechanism() {
    vrltest::build_fourbar();
    NINGR(1) = 2;
    NUM_GUIDA(1) = 1;
    CINEMATICA_OK = true;
    NOMECORRENTE = "inizio.vrl";
  }
};

const char* const LETTO_CORRENTE = "IL MECCANISMO LETTO DIVENTA IL CORRENTE ?";

}  // namespace

TEST_F(Archivio, NoAtLeavingBringsBackTheWholeMechanism) {
  save_other("altro.vrl");
  start_mechanism();
  auto before = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*before);
  ui().file_answers = {"altro.vrl"};
  ui().box_answers = {platform::IDNO};
  run("RG");
  EXPECT_EQ(questions(LETTO_CORRENTE), 1);
  // Every table as it was, the forces, masses, tables, gears, guides and segment
  // velocities that the read had reset among them, and the results still valid.
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(DATAB.NNODI(2), 0);
  EXPECT_EQ(DATAB.XM(2, 1), 12.5f);
  EXPECT_EQ(NOME_MECCANISMO.trimmed(), "quadrilatero");
  EXPECT_EQ(NOMECORRENTE.trimmed(), "inizio.vrl");
  EXPECT_EQ(NINGR(1), 2);
  EXPECT_EQ(NUM_GUIDA(1), 1);
  EXPECT_TRUE(MASSE.INERZIA(1));
  EXPECT_EQ(MASSE.M(2, 1), 1.2f);
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 1);
  EXPECT_EQ(DATIFORZE.TABELLA(1, 1).NULTIMO, 2);
  EXPECT_EQ(LEGINP.VI_VF(2, 1, 1, 1), 2.5f);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 1);
  EXPECT_EQ(LEGINP.AI_AF(1, 2, 1, 1), -10.0f);
  EXPECT_TRUE(CINEMATICA_OK);
  auto after = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*after);
  EXPECT_EQ(std::memcmp(before->leginp.DAL.data(), after->leginp.DAL.data(), decltype(LEGINP.DAL)::bytes()), 0);
  EXPECT_EQ(std::memcmp(before->datac.MATEST.data(), after->datac.MATEST.data(), decltype(DATAC.MATEST)::bytes()), 0);
}

TEST_F(Archivio, YesAtLeavingKeepsTheMechanismRead) {
  save_other("altro.vrl");
  start_mechanism();
  // Kinetostatic and dynamic results of the mechanism replaced are no results of the
  // one read.
  CINETOSTATICA_OK = true;
  DINAMICA_OK = true;
  ui().file_answers = {"altro.vrl"};
  ui().box_answers = {platform::IDYES};
  run("rg");  // lower case acts as upper case
  EXPECT_EQ(NOME_MECCANISMO.str(), "altro");
  EXPECT_EQ(DATAB.LIVELLO, 2);
  EXPECT_EQ(DATAB.NNODI(2), 3);
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_FALSE(DINAMICA_OK);
  EXPECT_EQ(NINGR(1), 0);
  // The work copy now holds the mechanism read.
  reset_all();
  ASSERT_EQ(READCO(), 0);
  EXPECT_EQ(DATAB.NNODI(2), 3);
  EXPECT_EQ(DATAB.XM(3, 2), 80.0f);
}

TEST_F(Archivio, AReadThatReadsNothingKeepsTheReadFlag) {
  save_other("altro.vrl");
  start_mechanism();
  // R reads; R, D and I are then cancelled; G still asks and No restores.
  ui().file_answers = {"altro.vrl", "", "", ""};
  ui().box_answers = {platform::IDNO};
  run("RRDIG");
  EXPECT_EQ(questions(LETTO_CORRENTE), 1);
  EXPECT_EQ(NOME_MECCANISMO.trimmed(), "quadrilatero");
  EXPECT_EQ(DATAB.NNODI(1), 4);
  // Nothing read at all: no question, nothing restored, the results stay valid but
  // for I, which always clears them.
  ui().reset();
  CINEMATICA_OK = true;
  run("RDG");
  EXPECT_EQ(questions(LETTO_CORRENTE), 0);
  EXPECT_TRUE(CINEMATICA_OK);
  run("IG");
  EXPECT_FALSE(CINEMATICA_OK);
}

TEST_F(Archivio, BinaryFormSavedAndReadBack) {
  start_mechanism();
  LEGINP.ISOTTP(1, 1) = 2;  // a law read from a file, carried by the archive
  LEGINP.FILEIN(1, 1) = "legge.dat";
  fio::open(4, "legge.dat", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  for (int k = 0; k < 3; ++k) write_law_record(4, 0.1f * float(k), float(k), 0, 0);
  fio::close(4);
  const std::string law = slurp("legge.dat");
  fs::create_directory("arch");
  set_dir("arch");
  ui().file_answers = {"arch/bin.mm"};
  run("MG");
  ASSERT_TRUE(fs::exists("arch/bin.mm"));
  EXPECT_EQ(NOME_MECCANISMO.str(), "bin");
  EXPECT_EQ(NOMECORRENTE.str(), "arch/bin.mm");
  // The title is offered as it is held; the scripted user confirms it.
  EXPECT_EQ(TITOLO_LAVORO.str().substr(0, 18), "prova di scrittura");
  EXPECT_EQ(TITOLO_LAVORO(61), '\0');
  int u = 0;

  // Another mechanism in memory; D reads the file and resets what the image lacks.
  fs::remove("legge.dat");
  save_other("x.vrl");
  DATAB.XM(2, 1) = 99.0f;
  ui().reset();
  ui().file_answers = {"arch/bin.mm"};
  ui().box_answers = {platform::IDYES};
  run("DG");
  EXPECT_EQ(questions(LETTO_CORRENTE), 1);
  EXPECT_EQ(DATAB.XM(2, 1), 12.5f);
  EXPECT_EQ(NOME_MECCANISMO.str(), "bin");
  EXPECT_EQ(slurp("legge.dat"), law);
  EXPECT_FALSE(MASSE.INERZIA(1));
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 0);
  EXPECT_EQ(NINGR(1), 0);
  EXPECT_EQ(NUM_GUIDA(1), 0);
  EXPECT_EQ(LEGINP.VI_VF(2, 1, 1, 1), 0.0f);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 0);
  EXPECT_FALSE(CINEMATICA_OK);

  // The older form is the fallback for a name whose "*.mm" is missing (without
  // drivers the two forms are the same bytes).
  LEGINP.NINP(1) = 0;
  ASSERT_EQ(WRITC2("arch/vecchio.m", false, u), 0);
  ui().reset();
  ui().file_answers = {"arch/VECCHIO.mm", "arch/nessuno.mm"};
  ui().box_answers = {platform::IDYES};
  DATAB.XM(2, 1) = 7.0f;
  run("DDG");
  EXPECT_EQ(DATAB.XM(2, 1), 12.5f);
  EXPECT_EQ(questions("MECCANISMO NON ESISTENTE"), 1);
}

TEST_F(Archivio, DamagedBinaryFileKeepsTheMechanism) {
  start_mechanism();
  spit("rotto.mm", "not an image at all");
  ui().file_answers = {"rotto.mm"};
  run("DG");
  EXPECT_EQ(questions(MSG_IMG_LETTURA), 1);
  EXPECT_EQ(questions(LETTO_CORRENTE), 0);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_TRUE(MASSE.INERZIA(1));
  EXPECT_EQ(NINGR(1), 2);
  EXPECT_TRUE(CINEMATICA_OK);
}

TEST_F(Archivio, DeleteRemovesExactlyTheChosenFile) {
  start_mechanism();
  for (const char* n : {"x1.vrl", "x2.vrl", "x*.vrl", "solo.m"}) spit(n, "x");
  ui().file_answers = {"x*.vrl", "x1.vrl", "solo.vrl", "manca.vrl"};
  ui().box_answers = {platform::IDYES, platform::IDNO, platform::IDYES};
  run("CCCCG");
  EXPECT_FALSE(fs::exists("x*.vrl"));
  EXPECT_TRUE(fs::exists("x1.vrl"));  // answered No
  EXPECT_TRUE(fs::exists("x2.vrl"));
  EXPECT_FALSE(fs::exists("solo.m"));  // the older form of a missing "*.vrl"
  EXPECT_EQ(questions(" cancello il sist art. :x*" + std::string(13, ' ') + " ?"), 1);
  EXPECT_EQ(questions(" file non esistente"), 1);
}

TEST_F(Archivio, ShortMenuServesOnlyWhatNeedsNoMechanism) {
  ui().file_answers = {"a.vrl", "b.mm", "c.t"};
  run("WMZTHG");
  EXPECT_EQ(file_dialogs(), 0);
  ASSERT_EQ(ui().shown.size() >= 1, true);
  bool help = false;
  for (const auto& s : ui().shown)
    if (s.kind == "box" && s.caption == "- Comandi Archivio -") {
      help = true;
      EXPECT_EQ(s.text, std::string("Tasti Abilitati:\n") + MENU_ARCHIVIO_RIDOTTO);
    }
  EXPECT_TRUE(help);
}

TEST_F(Archivio, ExtendedListInPagesOfFifteenWithoutAShell) {
  const std::string dir = "arch dir & 'q\" $(x)";
  fs::create_directory(dir);
  set_dir(dir);
  // A text file and a binary one with their titles; other mechanism files by name.
  start_mechanism();
  TITOLO_LAVORO = "titolo del testo";
  ASSERT_TRUE(SALVA_FILE_VRL(dir + "/aaa.vrl"));
  TITOLO_LAVORO = "titolo binario";
  int u = 0;
  ASSERT_EQ(WRITC2(dir + "/aab.MM", false, u), 0);
  for (int k = 0; k < 28; ++k) spit(dir + "/m" + std::to_string(100 + k) + (k % 2 ? ".m" : ".vrl"), "");
  spit(dir + "/non_elencato.txt", "");
  const std::string lungo = std::string(160, 'z') + ".vrl";
  spit(dir + "/" + lungo, "");

  struct Case {
    int files;  // mechanism files in the directory
    std::vector<int> answers;
    int pages;
  } cases[] = {{31, {}, 3}, {30, {}, 2}, {31, {platform::IDCANCEL}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    if (c.files == 30) fs::remove(dir + "/" + lungo);
    if (c.files == 31 && !fs::exists(dir + "/" + lungo)) spit(dir + "/" + lungo, "");
    ui().reset();
    ui().box_answers.assign(c.answers.begin(), c.answers.end());
    run("EEG");
    std::vector<std::string> pages;
    for (const auto& s : ui().shown)
      if (s.kind == "box") pages.push_back(s.text);
    ASSERT_EQ(int(pages.size()), c.pages);
    const std::string head = " ELENCO MECCANISMI MEMORIZZATI : \n      \n  NOME                  TITOLO \n      \n";
    EXPECT_EQ(pages[0].substr(0, head.size()), head);
    std::vector<std::string> l = vrltest::lines_of(pages[0].substr(head.size()));
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], ("  aaa.vrl" + std::string(15, ' ') + "titolo del testo").append(149 - 40, ' '));
    EXPECT_EQ(l[1].substr(0, 38), "  aab.MM" + std::string(16, ' ') + "titolo binario");
    EXPECT_EQ(l[2].substr(0, 12), "  m100.vrl  ");
    if (c.pages == 3) {
      EXPECT_EQ(vrltest::lines_of(pages[2]).size(), 4u + 1u + 2u);
      EXPECT_NE(pages[2].find("  " + std::string(147, 'z') + "\n"), std::string::npos);
    }
    const std::string tail = "  \n .... premere OK per continuare ";
    for (const std::string& p : pages) EXPECT_EQ(p.substr(p.size() - tail.size()), tail);
  }
  // The print form hands the same scratch file to the print service, untouched.
  EXPECT_TRUE(fs::exists(NOMETMP.str()));
  fs::remove(NOMETMP.str());
}

TEST_F(Archivio, SaveKeepsNameAndTitleAndWritesNoNul) {
  // A file saved before: its name line ends in a NUL, its title holds one in column 63.
  std::vector<std::string> v = vrltest::lines_of(slurp(vrltest::golden()));
  for (auto& l : v) {
    if (l.rfind("     quadrilatero", 0) == 0) l = "     QUADRILATERO" + std::string(1, '\0') + std::string(32, ' ');
    if (l.rfind("  prova di scrittura", 0) == 0) {
      l = "  Quadrilatero di prova";
      l.resize(62, ' ');
      l += '\0';
    }
  }
  spit("vecchio.vrl", vrltest::join(v));
  ASSERT_TRUE(READC21("vecchio.vrl", true));
  EXPECT_EQ(NOME_MECCANISMO.str(), "QUADRILATERO");
  fs::create_directory("arch");
  set_dir("arch");
  ui().file_answers = {"arch/QUADRILATERO.vrl"};
  run("WG");  // the title question accepted as it is offered
  const std::string saved = slurp("arch/QUADRILATERO.vrl");
  ASSERT_FALSE(saved.empty());
  for (char c : saved) EXPECT_TRUE(static_cast<unsigned char>(c) >= 32 || c == '\n' || c == '\r') << int(c);
  vrltest::reset_tables();
  ASSERT_TRUE(READC21("arch/QUADRILATERO.vrl", true));
  EXPECT_EQ(NOME_MECCANISMO.trimmed(), "QUADRILATERO");
  EXPECT_EQ(TITOLO_LAVORO.trimmed(), "Quadrilatero di prova");
}
