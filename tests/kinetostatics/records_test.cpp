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

// Every link of the level with a mass, a moment of inertia and its centre off the line.
void masses() {
  for (int k = 1; k <= MASSE.NELEM(1); ++k) {
    MASSE.M(k, 1) = 0.5f + 0.25f * float(k);
    MASSE.MJ(k, 1) = 0.001f * float(k);
    MASSE.XG(k, 1) = 0.5f;
    MASSE.YG(k, 1) = 0.1f;
  }
  MASSE.INERZIA(1) = true;
}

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
    const std::string m = c;
    if (m == "biella-manovella") {
      biella_manovella();
      modello();
      masses();
      azione(1, 1, 3, 0, 100.0f, 0.0f);  // along the slide, on the piston
    } else if (m == "quadrilatero") {
      quadrilatero();
      modello();
      masses();
      MASSE.GRAVY(1) = -9.81f;
    } else {
      nodes({{0, 0, 1},
             {20, 40, 4, 1},
             {80, 60, 4, 1, 0, 5},
             {100, 0, 1, 1},
             {80, 60, 4, 0},
             {140, 90, 4, 1},
             {180, 20, 1, 1}});
      driver(1, 1, 2);
      modello();
      masses();
      MASSE.GRAVY(1) = -9.81f;
    }
    // The six-bar's crank does not turn whole: it is driven over a part of a turn.
    cinematica(m == "sei-membri" ? 1.0 : 10.0, 0.72f, 0.002f);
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
