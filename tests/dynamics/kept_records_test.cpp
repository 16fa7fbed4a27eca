// Every file the dynamics' run writes, for a slider-crank with a force on its piston,
// a four-bar with masses under gravity and a six-bar with masses under gravity,
// against the files kept in the fixture (digest, size and sampled records and lines).
//
// VARLO_WRITE_RECORDS=PATH writes the fixture anew from the present program.
#include <filesystem>

#include "../common/kept_files.h"
#include "dyn_fixtures.h"
#include "platform/units.h"

namespace {

using namespace dyfx;
namespace fs = std::filesystem;

using DynamicsRecords = DynTest;

TEST_F(DynamicsRecords, FilesMatchTheKeptRecords) {
  test_common::KeptFiles kept(std::string(VARLO_FIXTURES) + "/dynamics_records.txt", PID.str());
  const fs::path top = fs::current_path();
  for (const char* c : {"biella-manovella", "quadrilatero", "sei-membri"}) {
    SCOPED_TRACE(c);
    fx::clear_all();
    RESET_DINAM();
    RESET_DATIFORZE();
    RESET_KIN();
    fio::close_all();
    fs::create_directories(top / c);
    fs::current_path(top / c);
    const std::string m = c;
    if (m == "biella-manovella") slider_crank(PI / 6.0);
    else if (m == "quadrilatero") four_bar(1.2);
    else fx::six_bar();
    ASSERT_TRUE(build());
    for (int k = 1; k <= MASSE.NELEM(DATAB.LIVELLO); ++k)
      link_mass(k, 0.5f + 0.25f * float(k), 0.001f * float(k), 0.5f, 0.1f);
    if (m == "biella-manovella") {
      action(1, 16, 3, 0.8f);               // the piston's mass
      action(2, 1, 3, 0.0f, -5.0f, 0.0f);  // a force on it towards the crank
    } else {
      MASSE.GRAVY(DATAB.LIVELLO) = -float(G);
    }
    ASSERT_EQ(run(0.001f, 1.0f), DIN_FINE);
    fio::close_all();
    kept.check(c, test_common::folder_files());
    fs::current_path(top);
  }
}

}  // namespace
