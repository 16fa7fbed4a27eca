// The program's scratch files, driven through the scripted user. The fixed-name ones
// ("sol.dat", "forze.dat", "Var.tmp" and the rest): each use rewrites them whoever wrote
// them last, so C and N O in a folder holding an earlier version's files write what
// they write in an empty folder; no start removes them; and a command whose file cannot
// be written stops with the box that names it. Those named with the run's tag: a
// person's file of such a name stays.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/nobody.h"
#include "../common/record_lines.h"
#include "../dynamics/dyn_fixtures.h"
#include "app/scratchnames.h"
#include "dynamics/dynstate.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/incognite.h"
#include "laws/defleg.h"
#include "platform/os.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"

namespace {

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;
using test_common::slurp;
using test_common::spit;

// A command as a person gives it after the start: its keys and the dialog lines.
struct Command {
  const char* name;
  std::vector<std::string> script;
};

const Command C = {"C", {"key A", "key R", "key G", "key C"}};
const Command V = {"V", {"key A", "key R", "key G", "key V"}};
const Command E = {"E", {"key E"}};  // no mechanism: no question
// N O with 2 rad/s at the driver, a step of 0.01 s over 0.1 s, the rest as offered.
const Command NO = {"N O",
                    {"key A", "key R", "key G", "key N", "key O", "dlgtext 1353 2", "dlgpress 1", "dlgtext 1353 0.01",
                     "dlgpress 1", "dlgtext 1353 0.1", "dlgpress 1", "dlgpress 1", "dlgpress 1"}};

// The earlier version's files as such a folder holds them: any content.
const std::map<std::string, std::string> EARLIER = {{"sol.dat", std::string(91708, 's')},
                                                   {"sol1.dat", " 0.1000000\n 12.50000\n"},
                                                   {"Var.tmp", "Numero di elementi->  9\n"},
                                                   {"forze.dat", "forze di prima\n"}};

class SharedScratch : public dyfx::DynTest {
 protected:
  void SetUp() override {
    DynTest::SetUp();
    // The four-bar with masses and gravity in the archive, the tables then cleared.
    dyfx::four_bar(1.0);
    fx::link_list();
    DEFLEG(1);
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.05f;
    MASSE.INERZIA(1) = true;
    for (int k = 1; k <= 3; ++k) dyfx::link_mass(k, 1.0f, 1e-3f);
    MASSE.GRAVY(1) = -float(dyfx::G);
    NOME_MECCANISMO = "QUADRILATERO";
    TITOLO_LAVORO = "CONDIVISI";
    file_ = (dir_ / "arch" / "quadrilatero.vrl").string();
    ASSERT_TRUE(SALVA_FILE_VRL(file_));
  }
  void TearDown() override {
    fs::current_path(dir_);
    DynTest::TearDown();
  }

  // A working folder of its own for a case, entered.
  void folder(const std::string& name) {
    fs::current_path(dir_);
    fs::create_directory(name);
    fs::current_path(dir_ / name);
  }
  // The program started in the present folder on COMMAND (none: the start alone),
  // until the script runs out.
  void run(const Command* command, std::function<void()> at_start = {}) {
    fresh();
    program_fx::reset_tables();
    RESET_DINAM();
    RESET_INCOGNITE();
    if (command) {
      script_ui().file_answers.push_back(file_);
      for (const std::string& l : command->script) {
        std::string error;
        ASSERT_TRUE(platform::queue_script_line(l, error)) << l << ": " << error;
      }
    }
    bool started = false;
    platform::set_input_hook([&](platform::InputWait w) {
      if (!started && at_start) at_start();
      started = true;
      script_keys().on_wait(int(w));
    });
    program_fx::run_program();
    platform::set_input_hook(nullptr);
  }
  // The fixed-name files in the present folder, with their bytes.
  static std::map<std::string, std::string> shared_files() {
    std::map<std::string, std::string> r;
    for (std::string_view n : SHARED_SCRATCH)
      if (fs::is_regular_file(n)) r[std::string(n)] = slurp(n);
    return r;
  }
  // Names and sizes, for a failure to show.
  static std::string sizes(const std::map<std::string, std::string>& files) {
    std::string t;
    for (const auto& [name, bytes] : files) t += name + " " + std::to_string(bytes.size()) + "; ";
    return t;
  }
  static std::string texts() {
    std::string t;
    for (const auto& s : script_ui().shown) t += s.kind + ": " + s.text + "\n";
    return t;
  }
  static bool box(const std::string& text) {
    for (const auto& s : script_ui().shown)
      if (s.kind == "box" && s.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::string file_;
};

// In a folder where the earlier version left its files (all four, or only sol1.dat), C
// and N O write byte for byte what they write in an empty folder, with no box; the next
// start keeps what they wrote.
TEST_F(SharedScratch, EarlierFilesAreRewrittenAsInAnEmptyFolderAndAStartKeepsThem) {
  struct Before {
    const char* what;
    std::vector<std::string> files;  // of EARLIER
  };
  const Before befores[] = {{"the earlier version's four files", {"sol.dat", "sol1.dat", "Var.tmp", "forze.dat"}},
                            {"only sol1.dat", {"sol1.dat"}}};
  int k = 0;
  for (const Command* c : {&C, &NO}) {
    SCOPED_TRACE(c->name);
    folder("vuota" + std::to_string(k));
    run(c);
    const auto written = shared_files();
    ASSERT_TRUE(c == &C ? CINETOSTATICA_OK : DINAMICA_OK) << texts();
    ASSERT_GT(written.at(c == &C ? "sol.dat" : "forze.dat").size(), 1000u);
    for (const Before& b : befores) {
      SCOPED_TRACE(b.what);
      folder("prima" + std::to_string(k++));
      for (const std::string& f : b.files) spit(f, EARLIER.at(f));
      run(c);
      EXPECT_TRUE(c == &C ? CINETOSTATICA_OK : DINAMICA_OK) << texts();
      auto now = shared_files();
      // A file this command does not write stays as it was.
      for (const std::string& f : b.files)
        if (!written.count(f)) {
          EXPECT_TRUE(now[f] == EARLIER.at(f)) << f;
          now.erase(f);
        }
      EXPECT_TRUE(now == written) << sizes(now) << "against " << sizes(written);
      run(nullptr);
      now = shared_files();
      for (const std::string& f : b.files)
        if (!written.count(f)) now.erase(f);
      EXPECT_TRUE(now == written) << "after the next start: " << sizes(now) << "against " << sizes(written);
    }
  }
}

// A start in a folder whose record, as the run before this version left it, lists the
// fixed-name files it wrote last: the start keeps them byte for byte, sol.dat among them.
TEST_F(SharedScratch, AStartKeepsTheFilesAnEarlierRecordLists) {
  folder("elencati");
  std::string record = "4242\n";
  for (const auto& [name, bytes] : EARLIER) {
    spit(name, bytes);
    const std::string p = (fs::current_path() / name).string();
    record += test_common::record_line('S', test_common::listed_file(p), p);
  }
  spit(std::string(platform::os::WORKING_FOLDER_LOCK), record);
  run(nullptr);
  for (const auto& [name, bytes] : EARLIER) EXPECT_TRUE(slurp(name) == bytes) << name;
}

// A fixed-name file the command cannot write (a folder of its name, a file the person
// may not write) stops the command with the box that names the file and says why: no
// results are taken for good, and no file of the command is left cut or stale.
TEST_F(SharedScratch, AFileThatCannotBeWrittenStopsTheCommandWithItsBox) {
  struct Case {
    const Command* command;
    const char* file;
    bool folder;  // else a read-only file of the earlier version
    const char* reason;
  };
  const Case cases[] = {
      {&C, "Var.tmp", true, "il nome e' quello di una cartella"},
      {&C, "Var.tmp", false, "scrittura non permessa"},
      {&C, "sol.dat", false, "scrittura non permessa"},
      {&NO, "forze.dat", true, "il nome e' quello di una cartella"},
      {&NO, "forze.dat", false, "scrittura non permessa"},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command->name) + ": " + c.file + (c.folder ? " a folder" : " read-only"));
    folder("caso" + std::to_string(k++));
    if (c.folder) {
      fs::create_directory(c.file);
    } else {
      spit(c.file, EARLIER.at(c.file));
      ::chmod(c.file, 0444);
    }
    run(c.command);
    EXPECT_TRUE(box("Il file " + std::string(c.file) + " non e' stato scritto (" + c.reason)) << texts();
    EXPECT_FALSE(CINETOSTATICA_OK);
    EXPECT_FALSE(DINAMICA_OK);
    if (!c.folder) {
      EXPECT_TRUE(slurp(c.file) == EARLIER.at(c.file));
    }
    // The other results of the command: not made, or empty; never a part of a run.
    for (const auto& [name, bytes] : shared_files())
      if (name != c.file && (name == "sol.dat" || name == "sol1.dat" || name == "forze.dat")) {
        EXPECT_EQ(bytes.size(), 0u) << name;
      }
    if (!c.folder) ::chmod(c.file, 0644);
  }
}

// Another user's symbolic links (a forger's, "nobody") at every name the program writes
// without its tag, each to a private file of the person's: C, N O, V and E change none
// of them, the start says the log cannot be written, and C and N O stop with the box
// that names the file and says why.
TEST_F(SharedScratch, AnotherUsersLinksAtTheProgramsNamesLeaveThePersonsFilesAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  std::vector<std::string> names(std::begin(SHARED_SCRATCH), std::end(SHARED_SCRATCH));
  for (const char* n : {"log.dbg", "-Ultimo-.vrl", "-Backup-.vrl", "-ultimo-.cam"}) names.push_back(n);
  int k = 0;
  for (const Command* c : {&C, &NO, &V, &E}) {
    SCOPED_TRACE(c->name);
    folder("collegamenti" + std::to_string(k++));
    fs::create_directory("privato");
    fs::permissions("privato", fs::perms::owner_all);
    std::map<std::string, std::string> secrets;
    for (const std::string& n : names) {
      const fs::path secret = fs::absolute("privato") / n;
      secrets[n] = "di B soltanto: " + n + "\n";
      spit(secret.string(), secrets[n]);
      fs::create_symlink(secret, n);
      ASSERT_EQ(::lchown(n.c_str(), test_common::NOBODY, test_common::NOBODY), 0);
    }
    run(c);
    for (const auto& [n, bytes] : secrets) EXPECT_EQ(slurp((fs::path("privato") / n).string()), bytes) << n;
    EXPECT_TRUE(box("Il file log.dbg non e' stato scritto (il nome e' un collegamento di un altro utente)")) << texts();
    if (c == &C || c == &NO) {
      EXPECT_TRUE(box("il nome e' un collegamento di un altro utente")) << texts();
    }
  }
}

// A file of the person's that is also named as a result file (ln appunti.txt sol.dat):
// C and N O write their results under that name alone, and the person's file keeps
// its bytes.
TEST_F(SharedScratch, APersonsFileWithAResultsNameKeepsItsBytes) {
  int k = 0;
  for (const auto& [c, name] : {std::pair{&C, "sol.dat"}, std::pair{&NO, "forze.dat"}}) {
    SCOPED_TRACE(c->name);
    folder("secondo" + std::to_string(k++));
    spit("appunti.txt", "appunti della persona\n");
    fs::create_hard_link("appunti.txt", name);
    run(c);
    EXPECT_TRUE(c == &C ? CINETOSTATICA_OK : DINAMICA_OK) << texts();
    EXPECT_EQ(slurp("appunti.txt"), "appunti della persona\n");
    EXPECT_GT(slurp(name).size(), 1000u);
  }
}

// A person's files named with the run's tag, put there while the run lives (the tag is
// in its lock file), stay byte for byte through the commands that make and remove
// files of those names: the cycle file of the laws ("fcb."), made and removed by the
// kinematic analysis of V and C (which then says it cannot tabulate the laws), and the
// report of the units left open that E writes.
TEST_F(SharedScratch, APersonsFilesNamedWithTheRunsTagStay) {
  int k = 0;
  for (const Command* c : {&C, &V, &E}) {
    SCOPED_TRACE(c->name);
    folder("tag" + std::to_string(k++));
    std::vector<std::string> theirs;
    run(c, [&] {
      theirs = {"fcb." + PID.str(), "clos" + PID.str() + ".tmp"};
      for (const std::string& f : theirs) spit(f, "of the person: " + f);
    });
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(platform::exit_requested(), c == &E) << texts();
    for (const std::string& f : theirs) EXPECT_EQ(slurp(f), "of the person: " + f) << f;
  }
}

// In a working folder the person may not write, the run's own files of V (the cycle
// file of the laws) and of O S (the report's spool) cannot be made: the box names the
// file and says why. The run is an ordinary user's in a process of its own: as root it
// drops to "nobody" first (root would make the files all the same).
TEST_F(SharedScratch, AFolderThatMayNotBeWrittenIsToldWithTheFilesNameAndWhy) {
  const Command OS = {"O S", {"key A", "key R", "key G", "key O", "key S"}};
  const struct {
    const Command* command;
    const char* prefix;  // of the tagged file
    const char* box;     // the writer's own line, before the file's name
  } cases[] = {
      {&V, "fcb.", "Impossibile aprire il file "},
      {&OS, "stam.", "Impossibile aprire il file di stampa "},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command->name);
    folder("sola_lettura" + std::to_string(k++));
    ASSERT_EQ(::chmod(".", 0555), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!test_common::as_ordinary_user()) ::_exit(2);
      run(c.command);
      const std::string file = c.prefix + PID.str();
      // Every box of a file that could not be opened says why, the first one too.
      bool every = true;
      for (const auto& b : script_ui().shown)
        if (b.kind == "box" && (b.text.find("APERTURA FILE") != std::string::npos ||
                                b.text.find("Impossibile aprire") != std::string::npos))
          every = every && b.text.find("non e' stato scritto (") != std::string::npos;
      if (every && box(c.box + file + "\nIl file " + file + " non e' stato scritto (scrittura non permessa")) ::_exit(0);
      std::fprintf(stderr, "%s", texts().c_str());
      ::_exit(1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(".", 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no box with the file's name and why, 2: could not become \"nobody\"";
    EXPECT_TRUE(fs::is_empty(".")) << "made in a folder that may not be written";
  }
}

}  // namespace
