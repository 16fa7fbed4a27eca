#pragma once
// Shared set-up of the law tests: clean tables, level 1, a driver with one segment.
#include <gtest/gtest.h>

#include "app/state.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/script/script_ui.h"

inline void reset_law_tables() {
  reset_leginp();
  RESET_DATAB();
  RESET_STATE();
  platform::script_ui().reset();
}

// Segment I of driver J on level 1.
inline void set_segment(int J, int I, int shape, float tefg, float hf,
                        std::initializer_list<float> dal = {}) {
  LEGINP.ISOTTPT(I, J, 1) = shape;
  LEGINP.TEFG(I, J, 1) = tefg;
  LEGINP.HF(I, J, 1) = hf;
  int k = 1;
  for (float d : dal) LEGINP.DAL(k++, I, J, 1) = d;
  if (LEGINP.NTRAT(J, 1) < I) LEGINP.NTRAT(J, 1) = I;
}

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "laws/lawrecord.h"
#include "platform/units.h"

// Runs each test in a fresh working directory with clean tables.
class LawFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() /
           ("varlo_laws_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    fio::close_all();
    reset_law_tables();
  }
  void TearDown() override {
    fio::close_all();
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path old_, dir_;
};

// Every record of a law table open on UNIT, from its start.
inline std::vector<LawRecord> read_all(int unit) {
  fio::rewind(unit);
  std::vector<LawRecord> out;
  LawRecord r;
  while (read_law_record(unit, r) == 0) out.push_back(r);
  fio::rewind(unit);
  return out;
}
