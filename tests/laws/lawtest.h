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
