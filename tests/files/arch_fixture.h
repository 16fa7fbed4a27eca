#pragma once
// Set-up of the binary image, transfer file and archive command tests: the mechanism
// file fixture plus the vector model and law-file tables, and an independent builder
// of framed unformatted records.
#include <cstdint>
#include <cstring>
#include <string>

#include "app/fileio.h"
#include "laws/allpos.h"
#include "model/datac.h"
#include "vrl_fixture.h"

namespace archtest {

using vrltest::fs::path;

// Little-endian items and framed records, written from the record layout alone.
struct Stream {
  std::string bytes;
  std::string rec;
  void i(int32_t v) {
    for (int k = 0; k < 4; ++k) rec += char((uint32_t(v) >> (8 * k)) & 0xFF);
  }
  void r(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    i(int32_t(u));
  }
  void t(const std::string& s, std::size_t n) {
    std::string x = s;
    x.resize(n, ' ');
    rec += x;
  }
  void end() {
    std::string head;
    uint32_t n = uint32_t(rec.size());
    for (int k = 0; k < 4; ++k) head += char((n >> (8 * k)) & 0xFF);
    bytes += head + rec + head;
    rec.clear();
  }
};

// Every table back to its start state.
inline void reset_all() {
  vrltest::reset_tables();
  RESET_DATAC();
  reset_unitinp();
}

class ArchTest : public vrltest::VrlTest {
 protected:
  void SetUp() override {
    VrlTest::SetUp();
    reset_all();
  }
};

}  // namespace archtest
