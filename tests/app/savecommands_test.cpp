// Every command that writes a file a person keeps, driven as a person would through the
// scripted user, with the disk failing at the seam of the whole-file writes: the old
// file stays byte for byte and the person is told which file and why. A writer that
// goes around the seam is not failed by it, changes the file and fails its row.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/nobody.h"
#include "../model/mech_fixtures.h"
#include "program_fixture.h"
#include "files/asksalva.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

using test_common::slurp;

using test_common::spit;

// The four-bar of the fixtures, driven at its crank, analysed over 1 s.
void four_bar_tables() {
  fx::four_bar();
  DEFLEG(1);
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.05f;
  NOME_MECCANISMO = "QUADRILATERO";
}

const std::string OLD = "contenuto di prima\n";

// One command: the file it writes (in the working folder), the script a person would
// follow, with FILE standing for the file's full name.
struct Command {
  const char* name;
  std::string file;
  std::vector<std::string> script;
  // What the mechanism and the file hold before the run, when not the four-bar and OLD.
  std::function<void(const std::string&)> before = [](const std::string& f) { spit(f, OLD); };
};

// The crank's law read from the law file F, of 21 records over a cycle of 1 s.
void law_from_file(const std::string& f) {
  std::ofstream o(f, std::ios::binary);
  for (int k = 0; k <= 20; ++k) {
    const int32_t n = 16;
    const float r[4] = {0.05f * float(k), 0.1f * float(k), 2.0f, 0.0f};
    o.write(reinterpret_cast<const char*>(&n), 4);
    o.write(reinterpret_cast<const char*>(r), 16);
    o.write(reinterpret_cast<const char*>(&n), 4);
  }
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = f + '\0';
  LEGINP.TCICLO(1, 1) = 1.0f;
}

std::vector<Command> commands() {
  return {
      {"A W", "mech.vrl", {"key A", "key W", "file FILE", "ext Enter", "key G"}},
      {"A M", "mech.mm", {"key A", "key M", "file FILE", "ext Enter", "key G"}},
      {"A T", "mech.t", {"key A", "key T", "file FILE", "key G"}},
      {"O S on a file", "stampa.txt", {"key O", "key S", "key F", "file FILE", "key G"}},
      {"O P", "schema.plt", {"key O", "key P", "dlgpress 1", "file FILE", "dlgtext 1353 10", "dlgpress 1", "key G"}},
      {"Opzioni > Salva meccanismo in .dxf", "schema.dxf", {"menu 1 5", "file FILE"}},
      {"Opzioni > Salva bitmap", "schermo.bmp", {"menu 1 1", "file FILE"}},
      {"Imposta Dir. Archivio", "cfg/varlo/environment", {"menu 3 1", "dlgtext 1025 /altro/archivio", "dlgpress 1"},
       [](const std::string&) {}},
      {"F C, a law read from a file", "legge.swp",
       {"key F", "key C", "dlgtext 1353 1", "dlgpress 1", "dlgtext 1353 2", "dlgpress 1", "key G"},
       law_from_file},
  };
}

class SaveCommands : public program_fx::ProgramTest {
 protected:
  SaveCommands() : ProgramTest("varlo_savecmd_") {}

  // The previous run's mechanism in the working folder, for the program to start on,
  // and the command's file as it was before: its bytes.
  std::string previous_run(const Command& c) {
    four_bar_tables();
    c.before(c.file);
    EXPECT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
    program_fx::reset_tables();
    return slurp(c.file);
  }

  // Runs the program on the command's script; from the first prompt on (start-up done)
  // every whole-file write fails at its close with the errno ERR.
  void run(const Command& c, int err) {
    for (std::string l : c.script) {
      if (auto p = l.find("FILE"); p != std::string::npos) l.replace(p, 4, (dir_ / c.file).string());
      std::string error;
      ASSERT_TRUE(platform::queue_script_line(l, error)) << l << ": " << error;
    }
    bool first = true;
    platform::set_input_hook([&](platform::InputWait w) {
      if (first && err != 0 && w == platform::InputWait::KeyBlocking) {
        first = false;
        fio::inject_fault(fio::Fault::Close, 0, err);
      }
      script_keys().on_wait(int(w));
    });
    program_fx::run_program();
    fio::inject_fault(fio::Fault::None, 0, 0);
    platform::set_input_hook(nullptr);
  }

  // A box that names the file and gives the reason.
  static bool told(const std::string& file, const std::string& reason) {
    for (const auto& s : script_ui().shown)
      if (s.kind == "box" && s.text.find(file) != std::string::npos && s.text.find(reason) != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(SaveCommands, WithoutAFaultEachCommandWritesItsFile) {
  for (const Command& c : commands()) {
    SCOPED_TRACE(c.name);
    fresh();
    INIT_SCRATCH_NAMES();
    const std::string old = previous_run(c);
    run(c, 0);
    EXPECT_NE(slurp(c.file), old);
    EXPECT_GT(fs::file_size(c.file), 0u);
  }
}

TEST_F(SaveCommands, AFullDiskKeepsTheOldFileAndSaysWhichAndWhy) {
  for (const Command& c : commands()) {
    SCOPED_TRACE(c.name);
    fresh();
    INIT_SCRATCH_NAMES();
    const std::string old = previous_run(c);
    run(c, ENOSPC);
    EXPECT_EQ(slurp(c.file), old);
    EXPECT_TRUE(told(c.file, "disco pieno"));
  }
}

// A new file in a folder the person may not write (no write bit: refused to root
// too): nothing is made there, and the box names the file and gives the reason.
TEST_F(SaveCommands, ANewFileInAFolderThatMayNotBeWrittenIsToldWithItsNameAndWhy) {
  for (const char* name : {"A W", "A M", "A T", "O P", "Opzioni > Salva meccanismo in .dxf"}) {
    SCOPED_TRACE(name);
    const auto all = commands();
    Command c = *std::find_if(all.begin(), all.end(), [&](const Command& k) { return k.name == std::string(name); });
    c.file = "sola_lettura/" + c.file;
    c.before = [](const std::string&) {};
    fresh();
    INIT_SCRATCH_NAMES();
    previous_run(c);
    fs::create_directory("sola_lettura");
    fs::permissions("sola_lettura", fs::perms::owner_read | fs::perms::owner_exec);
    run(c, 0);
    EXPECT_TRUE(fs::is_empty("sola_lettura"));
    EXPECT_TRUE(told(c.file, "scrittura non permessa"));
    fs::permissions("sola_lettura", fs::perms::owner_all);
  }
}

// The name the person saves to is another user's symbolic link (a forger's, "nobody")
// to a private file of the person's, and the person answers yes to the file that
// exists: the private file stays byte for byte, and the box names the file and says
// why. The person's own link to it is followed.
TEST_F(SaveCommands, AnotherUsersLinkAtTheNameSavedToIsNotWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  for (bool others : {true, false}) {
    for (const Command& c : commands()) {
      if (c.file.find('/') != std::string::npos) continue;  // the settings, in the person's own folder
      SCOPED_TRACE(testing::Message() << c.name << (others ? ", another user's link" : ", the person's link"));
      fresh();
      INIT_SCRATCH_NAMES();
      const fs::path secret = dir_ / "privato" / c.file;
      fs::remove(c.file);
      fs::remove(secret);
      previous_run(c);
      fs::create_directory("privato");
      fs::permissions("privato", fs::perms::owner_all);
      fs::rename(c.file, secret);
      const std::string old = slurp(secret.string());
      fs::create_symlink(secret, c.file);
      if (others) {
        ASSERT_EQ(::lchown(c.file.c_str(), test_common::NOBODY, test_common::NOBODY), 0);
      }
      run(c, 0);
      EXPECT_TRUE(fs::is_symlink(c.file));
      if (others) {
        EXPECT_EQ(slurp(secret.string()), old);
        EXPECT_TRUE(told(c.file, "il nome e' un collegamento di un altro utente"));
      } else {
        EXPECT_NE(slurp(secret.string()), old);
      }
    }
  }
}

// With a working folder that takes no more bytes, the scratch files of the start-up and
// of every A after it cannot be written: the person is told once in the run.
TEST_F(SaveCommands, AFullWorkingFolderIsToldOnce) {
  four_bar_tables();
  ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
  program_fx::reset_tables();
  for (const char* l : {"key A", "key G", "key A", "key G"}) {
    std::string error;
    ASSERT_TRUE(platform::queue_script_line(l, error));
  }
  // Every write past the files' present size fails as on a full disk (EFBIG).
  struct rlimit before;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit full = before;
  full.rlim_cur = 0;
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
  platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
  program_fx::run_program();
  platform::set_input_hook(nullptr);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  int told = 0;
  for (const auto& b : script_ui().shown)
    if (b.kind == "box" && b.text.find("non e' stato scritto") != std::string::npos) ++told;
  EXPECT_EQ(told, 1);
}

}  // namespace
