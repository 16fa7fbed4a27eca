// What killed runs leave behind is removed by a later run, and only that: the files of
// a live run and every name not made by the program itself stay.
#include "platform/leftovers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../common/gone_process.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

void put(const fs::path& p) { std::ofstream(p) << "x"; }

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> s;
  for (const auto& e : fs::directory_iterator(dir)) s.insert(e.path().filename().string());
  return s;
}

}  // namespace

TEST(Leftovers, ADeadRunsTemporariesAndScratchFilesGoAndNothingElse) {
  const std::string dead = std::to_string(test_common::gone_pid());
  const std::string live = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool goes;
  } cases[] = {
      // Temporaries of saves, beside the file saved, and the temporary of a temporary.
      {"~old.vrl." + dead + ".3.tmp", true},
      {"~legge.swp." + dead + ".0.tmp", true},
      {"~~legge.swp." + dead + ".0.tmp." + dead + ".1.tmp", true},
      {"~a." + dead + ".12345.tmp", true},
      // Scratch files of the run, each prefix; the drivers' laws 01 to 40.
      {"TRAS." + dead, true},      {"va." + dead, true},      {"xy." + dead, true},
      {"sva." + dead, true},       {"svn." + dead, true},     {"svg." + dead, true},
      {"leg." + dead, true},       {"tmp." + dead, true},     {"stam." + dead, true},
      {"camma." + dead, true},     {"spinta." + dead, true},  {"press." + dead, true},
      {"dati." + dead, true},      {"pbie." + dead, true},    {"incid." + dead, true},
      {"fcb." + dead, true},       {"_sca_." + dead, true},   {"varlo." + dead, true},
      {"INGR." + dead, true},      {"temp." + dead, true},    {"Tmpfile." + dead, true},
      {"Stamfor." + dead, true},   {"il01." + dead, true},    {"il40." + dead, true},
      // The same of a run that lives.
      {"~old.vrl." + live + ".3.tmp", false},
      {"TRAS." + live, false},
      {"il07." + live, false},
      // What a person may keep, though it carries a dead run's number.
      {"exec" + dead + ".dbg", false},
      {"clos" + dead + ".tmp", false},
      {"vlaw" + dead + ".swp", false},
      {"simu" + dead + ".pos", false},
      // Look-alikes: another case, another prefix, other digits, parts missing.
      {"tras." + dead, false},
      {"Tras." + dead, false},
      {"xyz." + dead, false},
      {"my.xy." + dead, false},
      {"xy." + dead + ".bak", false},
      {"xy." + dead + "a", false},
      {"xy.0" + dead, false},
      {"xy.", false},
      {"xy.0", false},
      {"il00." + dead, false},
      {"il41." + dead, false},
      {"il1." + dead, false},
      {"old.vrl." + dead + ".3.tmp", false},
      {"~old.vrl." + dead + ".3.TMP", false},
      {"~old.vrl." + dead + ".tmp", false},
      {"~old.vrl." + dead + ".x.tmp", false},
      {"~" + dead + ".3.tmp", false},
      {"~." + dead + ".3.tmp", false},
      {"~old.vrl.0" + dead + ".3.tmp", false},
      {"~old.vrl.99999999999.3.tmp", false},
      {"notes." + dead, false},
      {"varlo.lck", false},
  };
  // The working folder loses the dead run's temporaries and scratch files; a folder it
  // only saves into (the archive) loses its temporaries alone: there a name like
  // "dati.2019" is a person's own.
  for (const bool working : {true, false}) {
    SCOPED_TRACE(working ? "working folder" : "a folder saved into");
    const fs::path dir = working ? "lavoro" : "archivio";
    fs::create_directory(dir);
    std::set<std::string> kept;
    std::size_t goes = 0;
    for (const Case& c : cases) {
      put(dir / c.name);
      const bool go = c.goes && (working || c.name.starts_with('~'));
      if (go) ++goes;
      else kept.insert(c.name);
    }
    EXPECT_EQ(platform::remove_leftovers(dir.string(), working), int(goes));
    EXPECT_EQ(names_in(dir), kept);
    // A second look finds nothing more to remove.
    EXPECT_EQ(platform::remove_leftovers(dir.string(), working), 0);
  }
}

TEST(Leftovers, AFolderOrALinkByADeadRunsNameStays) {
  const std::string dead = std::to_string(test_common::gone_pid());
  fs::create_directory("xy." + dead);
  put("xy." + dead + "/dentro");
  put("legge.swp");
  fs::create_symlink("legge.swp", "TRAS." + dead);
  fs::create_symlink("legge.swp", "~legge.swp." + dead + ".0.tmp");
  const std::set<std::string> before = names_in(".");
  EXPECT_EQ(platform::remove_leftovers(".", true), 0);
  EXPECT_EQ(names_in("."), before);
  EXPECT_TRUE(fs::exists("xy." + dead + "/dentro"));
}

TEST(Leftovers, TheProcessNumberIsReadOnlyFromTheProgramsOwnNames) {
  struct Case {
    const char* name;
    int pid;
  } cases[] = {
      {"~old.vrl.4321.3.tmp", 4321}, {"~~x.tmp.12.0.tmp.34.1.tmp", 34}, {"TRAS.77", 77}, {"il12.5", 5},
      {"~old.vrl.4321.tmp", 0},      {"TRAS.", 0},                       {"TRAS.-5", 0}, {"TRAS.0", 0},
      {"TRAS.2147483648", 0},        {"TRAS.2147483647", 2147483647},    {"xy.1 ", 0},   {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::leftover_pid(c.name), c.pid) << c.name;
}

// A folder the run saves into, chosen in a file dialog, loses what killed runs left
// there at the run's first save into it, and only their temporaries.
TEST(Leftovers, TheFirstSaveIntoAFolderRemovesTheTemporariesKilledRunsLeftThere) {
  const std::string dead = std::to_string(test_common::gone_pid());
  const std::string live = std::to_string(::getpid());
  const fs::path dir = fs::absolute("scelta");
  fs::create_directory(dir);
  const std::vector<std::string> stay = {"~old.vrl." + live + ".3.tmp", "dati." + dead, "old.vrl"};
  for (const std::string& n : stay) put(dir / n);
  put(dir / ("~old.vrl." + dead + ".3.tmp"));
  ASSERT_EQ(fio::write_file((dir / "old.vrl").string(), "nuovo\n"), 0);
  EXPECT_EQ(names_in(dir), std::set<std::string>(stay.begin(), stay.end()));
  // Later saves there do not look again.
  put(dir / ("~old.vrl." + dead + ".4.tmp"));
  ASSERT_EQ(fio::write_file((dir / "old.vrl").string(), "ancora\n"), 0);
  EXPECT_TRUE(fs::exists(dir / ("~old.vrl." + dead + ".4.tmp")));
}
