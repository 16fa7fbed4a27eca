#pragma once
// The working folder of one run of a fuzz target: made fresh in memory (/dev/shm) where
// the machine has it, else under /tmp, and removed when the run ends or a finding ends
// it, so that runs leave nothing behind them and the files of every input touch no disk.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace fuzz_run {

inline char* dir() {
  static char d[64];
  return d;
}

inline void remove_dir() {
  std::error_code ec;
  if (*dir()) std::filesystem::remove_all(dir(), ec);
}

inline std::filesystem::path make_dir(const char* prefix) {
  const char* root = ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
  std::snprintf(dir(), 64, "%s/%s-XXXXXX", root, prefix);
  if (!mkdtemp(dir())) std::abort();
  std::atexit(remove_dir);
  return dir();
}

}  // namespace fuzz_run
