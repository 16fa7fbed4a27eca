#pragma once
// The folder a benchmark works in: made under the temporary directory with the
// process number in its name, so that runs at the same time never share their files,
// made current, and removed with all it holds at the end.
#include <filesystem>
#include <string>

#include "platform/units.h"
#include "app/scratch.h"
#include "platform/os.h"

struct BenchDir {
  std::filesystem::path old, dir;
  explicit BenchDir(const char* name) : old(std::filesystem::current_path()) {
    std::string nome = name;
    nome += '.';
    nome += std::to_string(platform::os::process_id());
    dir = std::filesystem::temp_directory_path() / nome;
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    INIT_SCRATCH_NAMES();
  }
  ~BenchDir() {
    fio::close_all();
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
};
