// The four result files of whole analyses of the four-bar, the slider-crank and the
// six-bar over 3,600 steps, against the records kept in the fixture: a digest of
// every byte of each file, and every 360th record (and the last) item by item, a
// real allowed to differ by one unit in the last place.
//
// VARLO_WRITE_RECORDS=PATH writes the fixture anew from the present program.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "kin_fixtures.h"
#include "kinematics/speed.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

using namespace kfx;
namespace fs = std::filesystem;

namespace {

constexpr int EVERY = 360;

std::string fixture_path() { return std::string(VARLO_FIXTURES) + "/analysis_records.txt"; }

// The records of a file framed by a 4-byte byte count before and after each.
std::vector<std::string> records_of(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::vector<std::string> out;
  for (;;) {
    uint32_t n = 0, m = 0;
    if (!f.read(reinterpret_cast<char*>(&n), 4)) break;
    std::string r(n, '\0');
    f.read(r.data(), n);
    f.read(reinterpret_cast<char*>(&m), 4);
    EXPECT_EQ(n, m) << name;
    out.push_back(r);
  }
  return out;
}

uint64_t fnv1a(const std::vector<std::string>& recs) {
  uint64_t h = 1469598103934665603ull;
  for (const auto& r : recs)
    for (unsigned char c : r) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string hex(const std::string& r) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (unsigned char c : r) {
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

std::string unhex(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) r += char(std::stoi(s.substr(i, 2), nullptr, 16));
  return r;
}

// The bench's run: the crank at one turn per second, 3,600 steps of 0.001 s.
void analyse(int mech) {
  clear_all();
  fio::close_all();
  if (mech == 0) four_bar();
  if (mech == 1) slider_crank();
  if (mech == 2) six_bar();
  LEGINP.TMAX(1) = 3.6f;
  LEGINP.PASSO(1) = 0.001f;
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TSIN(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.TFINE(1, 1) = 3.601f;
  LEGINP.DAL(1, 4, 1, 1) = 360.0f;
  LEGINP.DAL(3, 4, 1, 1) = float(2 * PI);
  int result = -1;
  float toll = 1e-4f;
  int maxit = 30;
  bool interrupted = false, esc = false;
  // 3,600 steps: the analysis asks whether to go on first.
  platform::script_ui().box_answers.push_back(platform::IDYES);
  SPEED(result, toll, maxit, interrupted, esc);
  ASSERT_EQ(result, SPEED_OK);
  ASSERT_FALSE(interrupted);
}

// Two records alike item by item: integers equal, reals within one unit in the last place.
bool within_one_ulp(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t o = 0; o + 4 <= a.size(); o += 4) {
    int32_t x, y;
    std::memcpy(&x, a.data() + o, 4);
    std::memcpy(&y, b.data() + o, 4);
    if (x == y) continue;
    if ((x < 0) != (y < 0) || std::llabs(int64_t(x) - int64_t(y)) > 1) return false;
  }
  return true;
}

const char* const MECHS[] = {"quadrilatero", "biella-manovella", "sei-membri"};
const char* const FILES[] = {"xy", "sva", "svn", "svg"};

TEST(AnalysisRecords, FilesMatchTheKeptRecords) {
  const fs::path old = fs::current_path();
  const fs::path dir = test_common::enter_temp_dir("varlo_records_");
  RESET_KEYS();
  INIT_SCRATCH_NAMES();
  const FText<15>* names[] = {&NOMEXY, &NOMESVA, &NOMESVN, &NOMESVG};

  // mechanism/file -> digest and count; mechanism/file/record -> bytes
  std::map<std::string, std::pair<uint64_t, std::size_t>> digests;
  std::map<std::string, std::string> kept;
  const char* write = std::getenv("VARLO_WRITE_RECORDS");
  if (!write) {
    std::ifstream f(fixture_path());
    ASSERT_TRUE(f) << fixture_path();
    std::string line;
    while (std::getline(f, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream s(line);
      std::string m, file, what;
      s >> m >> file >> what;
      if (what == "digest") {
        std::string h;
        std::size_t n = 0;
        s >> h >> n;
        digests[m + "/" + file] = {std::stoull(h, nullptr, 16), n};
      } else {
        std::string h;
        s >> h;
        kept[m + "/" + file + "/" + what] = unhex(h);
      }
    }
  }
  std::ostringstream out;
  out << "# Result records of 3,600-step analyses: per mechanism and file the FNV-1a digest\n"
         "# of every record's bytes and the record count, then every "
      << EVERY << "th record and the last, in hex.\n";
  for (int m = 0; m < 3; ++m) {
    analyse(m);
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE(std::string(MECHS[m]) + " " + FILES[f]);
      const auto recs = records_of(names[f]->str());
      ASSERT_EQ(recs.size(), 3601u);
      const std::string key = std::string(MECHS[m]) + "/" + FILES[f];
      std::vector<std::size_t> picks;
      for (std::size_t k = 0; k < recs.size(); k += EVERY) picks.push_back(k);
      picks.push_back(recs.size() - 1);
      if (write) {
        char h[17];
        std::snprintf(h, sizeof h, "%016llx", static_cast<unsigned long long>(fnv1a(recs)));
        out << MECHS[m] << ' ' << FILES[f] << " digest " << h << ' ' << recs.size() << '\n';
        for (std::size_t k : picks) out << MECHS[m] << ' ' << FILES[f] << ' ' << k << ' ' << hex(recs[k]) << '\n';
        continue;
      }
      for (std::size_t k : picks) {
        const auto it = kept.find(key + "/" + std::to_string(k));
        ASSERT_NE(it, kept.end()) << "record " << k;
        EXPECT_TRUE(within_one_ulp(recs[k], it->second)) << "record " << k;
      }
      EXPECT_EQ(digests[key].second, recs.size());
      EXPECT_EQ(digests[key].first, fnv1a(recs)) << "a record differs from the kept ones";
    }
  }
  fio::close_all();
  test_common::leave_temp_dir(old, dir);
  if (write) {
    std::ofstream o(write, std::ios::binary);
    o << out.str();
  }
}

}  // namespace
