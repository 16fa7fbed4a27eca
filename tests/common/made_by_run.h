#pragma once
// A file the run made, as it makes its scratch files: written through a unit where it
// stands, so that the run's record lists it with its identity.
#include <gtest/gtest.h>

#include <string>

#include "platform/units.h"

namespace test_common {

inline void made_by_run(const std::string& name, const std::string& line) {
  constexpr int UNIT = 97;
  ASSERT_EQ(fio::open_in_place(UNIT, name), 0) << name;
  ASSERT_EQ(fio::write_line(UNIT, line), 0) << name;
  ASSERT_EQ(fio::close(UNIT), 0) << name;
}

}  // namespace test_common
