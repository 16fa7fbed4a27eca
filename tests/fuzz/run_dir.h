#pragma once
// The working folder of one run of a fuzz target: made fresh under /tmp and removed
// when the run ends, so that runs leave nothing behind them.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

namespace fuzz_run {

inline std::filesystem::path make_dir(const char* prefix) {
  static char dir[64];
  std::snprintf(dir, sizeof dir, "/tmp/%s-XXXXXX", prefix);
  if (!mkdtemp(dir)) std::abort();
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  });
  return dir;
}

}  // namespace fuzz_run
