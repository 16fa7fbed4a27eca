#pragma once
// The test's own fresh directory under the system temporary directory: made current
// for the test, removed after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_common {

// PREFIX, the process id, "_" and the test's name: emptied, created and made current.
inline std::filesystem::path enter_temp_dir(const std::string& prefix) {
  namespace fs = std::filesystem;
  // A parameterised test's name holds "/": the folder is one level all the same.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const fs::path dir = fs::temp_directory_path() / (prefix + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::current_path(dir);
  return dir;
}

// Back to OLD, and DIR removed.
inline void leave_temp_dir(const std::filesystem::path& old, const std::filesystem::path& dir) {
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}

}  // namespace test_common
