#pragma once
// The four-bar of the law editor's road tests: its crank driven by a law of two
// segments of kind 7 (0.5 s each, lifts of pi and 2 pi), analysed over 1 s in steps of
// 0.05 s.
#include "../kinematics/kin_fixtures.h"
#include "../model/mech_fixtures.h"
#include "files/mechname.h"
#include "laws/defleg.h"
#include "laws/leginp.h"

namespace lfx {

inline void four_bar_with_two_segments() {
  double cx, cy;
  kfx::four_bar_c(0.0, cx, cy);
  fx::nodes({{0, 0, 1}, {float(kfx::FB_R), 0, 4, 1}, {float(cx), float(cy), 4, 1}, {float(kfx::FB_G), 0, 1, 1}});
  fx::driver(1, 1, 2);
  DEFLEG(1);
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.NTRAT(1, 1) = 2;
  LEGINP.TCICLO(1, 1) = 1;
  LEGINP.TFINE(1, 1) = 1;
  for (int k = 1; k <= 2; ++k) {
    LEGINP.ISOTTPT(k, 1, 1) = 7;
    LEGINP.TEFG(k, 1, 1) = 0.5f * k;
    LEGINP.HF(k, 1, 1) = float(3.14159265358979) * k;
    for (int m = 1; m <= 3; ++m) LEGINP.DAL(m, k, 1, 1) = float(m + 2);
  }
  LEGINP.TMAX(1) = 1;
  LEGINP.PASSO(1) = 0.05f;
  NOME_MECCANISMO = "QUADRILATERO";
  TITOLO_LAVORO = "PROVA";
}

}  // namespace lfx
