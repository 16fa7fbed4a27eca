// A mechanism file that is refused changes no file on disk: the law files it carries
// are written only once the whole file has been accepted.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/keys.h"
#include "app/scratch.h"
#include "arch_fixture.h"
#include "files/archivio.h"
#include "files/directories.h"
#include "files/image.h"
#include "files/transfer.h"
#include "files/vrlfields.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "laws/lawrecord.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"

using namespace archtest;
using vrltest::join;
using vrltest::lines_of;
using vrltest::slurp;
using vrltest::spit;
namespace fs = std::filesystem;

namespace {

// Every file of the working folder and its bytes.
std::map<std::string, std::string> folder() {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::recursive_directory_iterator("."))
    if (e.is_regular_file()) m[e.path().string()] = slurp(e.path());
  return m;
}

// The law block line of one record, as the writer puts it.
std::string block_line(float t, float s, float v, float a) {
  std::string l;
  for (float x : {t, s, v, a}) VRL_LISTA(l, x);
  return l;
}

// The text file TEXT with its law block line FROM replaced by TO.
std::string with_block_line(const std::string& text, const std::string& from, const std::string& to) {
  std::vector<std::string> v = lines_of(text);
  for (auto& l : v)
    if (l == from) l = to;
  return join(v);
}

// A guide section whose tenth line is no guide data.
const char* const GUIDE_ROTTE =
    " GUIDE\n LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 4\n! a\n! b\n RETTA\n non sono numeri\n";

class RefusedRead : public ArchTest {
 protected:
  void SetUp() override {
    ArchTest::SetUp();
    platform::reset_runtime();
    platform::script_keys().reset();
    platform::script_keys().install();
    RESET_KEYS();
    INIT_SCRATCH_NAMES();
    std::lock_guard<std::mutex> lock(DIR_MUTEX);
    DIR_ARCH = std::string(1, '\0');
  }
  void TearDown() override {
    platform::script_keys().reset();
    RESET_KEYS();
    ArchTest::TearDown();
  }
  static platform::ScriptUi& ui() { return platform::script_ui(); }
  static void run(const std::string& keys) {
    platform::script_keys().text(keys);
    ARCHIVIO();
  }
  // The four-bar with a law read from "legge.swp", whose one record is given.
  static void fourbar_with_law(float t, float s, float v, float a) {
    vrltest::build_fourbar();
    LEGINP.ISOTTP(1, 1) = 2;
    LEGINP.FILEIN(1, 1) = "legge.swp";
    fio::open(4, "legge.swp", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
    write_law_record(4, t, s, v, a);
    fio::close(4);
  }
  bool shown(std::string_view start) const {
    for (const auto& s : boxes())
      if (s.rfind(start, 0) == 0) return true;
    return false;
  }
};

}  // namespace

TEST_F(RefusedRead, ARefusedTextFileLeavesTheLawFilesOfTheMechanismHeld) {
  // The mechanism held, read from its own file: law "0.5 1 2 3".
  fourbar_with_law(0.5f, 1, 2, 3);
  ASSERT_TRUE(SALVA_FILE_VRL("tenuto.vrl"));
  const std::string tenuto = slurp("tenuto.vrl");
  const std::string held_line = block_line(0.5f, 1, 2, 3);
  ASSERT_NE(tenuto.find("\n" + held_line + "\n"), std::string::npos);
  reset_all();
  ASSERT_TRUE(READC21("tenuto.vrl", true));
  // A second file: law "0.5 9.0 9.0 9.0", refused at its guide section.
  spit("altro.vrl", with_block_line(tenuto, held_line, "  0.5 9.0 9.0 9.0") + GUIDE_ROTTE);
  run("G");  // the command's own work copy, so that the folder is compared after it
  const auto before = folder();
  ui().file_answers = {"altro.vrl"};
  run("RG");
  EXPECT_TRUE(shown(" ERRORE NEL FILE DI INPUT ALLA RIGA           10")) << ::testing::PrintToString(boxes());
  EXPECT_EQ(folder(), before);
  EXPECT_EQ(LEGINP.FILEIN(1, 1).str(), "legge.swp");
  // Saving the mechanism held writes its own law (under the name saved).
  ui().reset();
  ui().file_answers = {"salvato.vrl"};
  run("WG");
  const std::string salvato = slurp("salvato.vrl");
  EXPECT_NE(salvato.find("\n" + held_line + "\n"), std::string::npos);
  EXPECT_EQ(salvato.find("9.000000"), std::string::npos);

  // The same file accepted (without its broken guides) writes its law file.
  spit("buono.vrl", with_block_line(tenuto, held_line, "  0.5 9.0 9.0 9.0"));
  ASSERT_TRUE(READC21("buono.vrl", true));
  fio::open(4, "legge.swp", "SEQUENTIAL", "UNFORMATTED", "OLD");
  LawRecord r;
  ASSERT_EQ(read_law_record(4, r), 0);
  EXPECT_EQ(r.s, 9.0f);
  fio::close(4);
}

TEST_F(RefusedRead, EveryRefusedFormWritesNoFile) {
  // Each form saved with law "0.5 9 9 9", then cut short so that its reader refuses
  // it; the files on disk hold the mechanism of law "0.5 1 2 3".
  struct Case {
    const char* what;
    const char* file;
    const char* keys;
  } cases[] = {
      {"text file", "m.vrl", "RG"},
      {"binary image", "m.mm", "DG"},
      {"older binary form", "vecchio.m", "DG"},
      {"transfer file", "m.t", "IG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_all();
    fourbar_with_law(0.5f, 9, 9, 9);
    int u = 0;
    const std::string f = c.file;
    if (f == "m.vrl") {
      ASSERT_TRUE(SALVA_FILE_VRL(f));
    } else if (f == "m.mm") {
      ASSERT_TRUE(SALVA_FILE(f, 0));
    } else if (f == "vecchio.m") {
      ASSERT_EQ(WRITC2(f, true, u), 0);
      WRITE_LDM(u);
    } else {
      ASSERT_EQ(WRITC2ASC(f, true, u), 0);
      JCLOSE(u, "test");
    }
    const std::string whole = slurp(f);
    spit(f, whole.substr(0, whole.size() / 2));
    reset_all();
    fourbar_with_law(0.5f, 1, 2, 3);
    run("G");
    const auto before = folder();
    ui().reset();
    ui().file_answers = {f == "vecchio.m" ? "vecchio.mm" : f};
    run(c.keys);
    EXPECT_FALSE(boxes().empty());
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(DATAB.NNODI(1), 4);
    fs::remove(f);
  }
}
