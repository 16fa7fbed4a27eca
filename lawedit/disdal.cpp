/*
 * Draws title, axes and time labels on a new page, then lets INTDA1 add the curve and ask for
 * confirmation.
 */
#include "lawedit/disdal.h"

#include <string>

#include "graphics/primitives.h"
#include "lawedit/accdiagram.h"
#include "platform/format.h"

namespace {
std::string z(std::string s) { return s + '\0'; }
}  // namespace

void DISDAL(const float* D, float TS, float TE, int ITRAT, float HT, char& ANSWER) {
  SWINDO(0, 1, 0, 1);
  NEWPAG();
  MOVABS(0.3f, 0.33f);
  SYMBOL(20, 7, z("DIAGRAMMA ACCELERAZIONI " + fio::fmt_i(ITRAT, 2) + " ^ TRATTO"));
  INK(6);
  MOVABS(0.068f, 0.737f);
  DRWABS(0.928f, 0.737f);
  FRECCIA(0.928f, 0.737f, 0.02f, 0.0f);
  MOVABS(0.146f, 0.359f);
  DRWABS(0.146f, 0.993f);
  FRECCIA(0.146f, 0.993f, 0.02f, 90.0f);
  MOVABS(0.146f, 0.705f);
  SYMBOL(10, 6, z(fio::fmt_f(TS, 7, 2)));
  MOVABS(0.846f, 0.705f);
  SYMBOL(10, 6, z(fio::fmt_f(TE, 7, 2)));
  MOVABS(0.5f, 0.705f);
  SYMBOL(10, 6, z("[sec]"));
  INK(3);
  // The curve starts where the axes cross, at (0.146, 0.737). Its width of 0.7 ends it at 0.846,
  // where the TE label begins.
  INTDA1(TE - TS, 0.146f, HT, 0.737f, D[0], D[1], D[2], D[3], D[4], D[5], D[6], true, ANSWER);
}
