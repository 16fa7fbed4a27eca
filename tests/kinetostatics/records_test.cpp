// Every file the kinetostatic command writes, for a slider-crank with a force on its
// piston, a four-bar with masses and gravity and a six-bar with masses, against the
// files kept in the fixture (digest, size and sampled lines).
//
// VARLO_WRITE_RECORDS=PATH writes the fixture anew from the present program.
#include "../common/kept_files.h"
#include "cfx.h"

using namespace cfx;

namespace {

using CinetoRecords = Cin;

TEST_F(CinetoRecords, FilesMatchTheKeptRecords) {
  test_common::KeptFiles kept(std::string(VARLO_FIXTURES) + "/cineto_records.txt", PID.str());
  const fs::path top = fs::current_path();
  for (const char* c : {"biella-manovella", "quadrilatero", "sei-membri"}) {
    SCOPED_TRACE(c);
    // Every table back to its start for the next case; the folder where the test
    // began is kept for the tear-down.
    const fs::path start = old;
    SetUp();
    old = start;
    fs::create_directories(top / c);
    fs::current_path(top / c);
    meccanismo_dei_record(c);
    const auto before = test_common::folder_files();
    CINETO();
    ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
    fio::close_all();
    std::map<std::string, std::string> written;
    for (const auto& [name, bytes] : test_common::folder_files()) {
      const auto b = before.find(name);
      if (b == before.end() || b->second != bytes) written[name] = bytes;
    }
    kept.check(c, written);
    fs::current_path(top);
  }
}

}  // namespace
