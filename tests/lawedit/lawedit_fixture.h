#pragma once
// Shared set-up of the law-editing tests: a fresh working directory, clean tables,
// level 1, the scripted user with empty queues, and a recorder of the drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "../common/tempdir.h"
#include "../graphics/recorder.h"
#include "app/cursor.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "app/state.h"
#include "diagrams/datiscelta.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/ui.h"
#include "platform/units.h"

namespace lefx {

inline void reset_tables() {
  fio::close_all();
  reset_leginp();
  reset_unitinp();
  RESET_DATAB();
  RESET_STATE();
  reset_gfxstato();
  platform::script_ui().reset();
  platform::script_keys().reset();
  MENU_STRING = "";
  RESET_DATISCELTA();
  PRIMO_PICK = true;
}

class LawEdit : public ::testing::Test, public ConRegistratore {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    dir_ = test_common::enter_temp_dir("varlo_lawedit_");
    reset_tables();
    platform::reset_runtime();
    RESET_KEYS();
    platform::script_keys().install();
    INIT_SCRATCH_NAMES();
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
  }
  void TearDown() override {
    platform::set_input_hook(nullptr);
    reset_tables();
    platform::reset_runtime();
    test_common::leave_temp_dir(old_, dir_);
  }
  // Shown texts of one kind ("box", "console", "dialog").
  int count_shown(std::string_view kind, std::string_view part) const {
    int n = 0;
    for (const auto& s : platform::script_ui().shown)
      if (s.kind == kind && s.text.find(part) != std::string::npos) ++n;
    return n;
  }
  const platform::Shown* last_box() const {
    const auto& v = platform::script_ui().shown;
    for (auto it = v.rbegin(); it != v.rend(); ++it)
      if (it->kind == "box") return &*it;
    return nullptr;
  }
  std::filesystem::path old_, dir_;
};

// Driver I of level 1 with a segmented law of the given segments (shape, end time,
// end lift).
struct Seg {
  int shape;
  float tefg, hf;
};
inline void segmented(int I, int itipo, std::initializer_list<Seg> segs) {
  if (LEGINP.NINP(1) < I) LEGINP.NINP(1) = I;
  LEGINP.ITIPO(I, 1) = itipo;
  LEGINP.ISOTTP(I, 1) = 1;
  LEGINP.NCICLI(I, 1) = 1;
  int k = 0;
  for (const Seg& s : segs) {
    ++k;
    LEGINP.ISOTTPT(k, I, 1) = s.shape;
    LEGINP.TEFG(k, I, 1) = s.tefg;
    LEGINP.HF(k, I, 1) = s.hf;
  }
  LEGINP.NTRAT(I, 1) = k;
  LEGINP.TCICLO(I, 1) = k ? LEGINP.TEFG(k, I, 1) : 0;
  LEGINP.TFINE(I, 1) = LEGINP.TCICLO(I, 1);
}

// A control of a dialog as it was at its start (AT_END false) or at its end.
inline const platform::Control* control(const platform::DialogShown& d, int id, bool at_end = false) {
  for (const auto& c : at_end ? d.at_end : d.at_start)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace lefx
