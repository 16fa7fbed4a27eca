#include "lawedit/posleg.h"

#include <cmath>

#include "app/cursor.h"
#include "graphics/primitives.h"
#include "laws/cooinp.h"
#include "laws/leginp.h"
#include "model/datab.h"

void POSLEG(std::string_view PROMPT, int& LEGGE, char& KEY) {
  const int L = DATAB.LIVELLO;
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  const float r = (y2 - y1) / 60.0f;
  FArray<float, Dim<1, 40>> xc, yc;
  for (int i = 1; i <= LEGINP.NINP(L); ++i) {
    COOINP(i, xc(i), yc(i), r);
    INK(static_cast<int16_t>(LEGINP.ISOTTP(i, L)));
    CERCHI(xc(i), yc(i), r, 0.0f, 6.2831855f, 20);
  }
  float x = (x1 + x2) / 2, y = (y1 + y2) / 2;
  VCURSR(1, PROMPT, x, y, KEY);
  LEGGE = 0;
  if (KEY == 27) return;
  for (int i = 1; i <= LEGINP.NINP(L); ++i)
    if (std::fabs(xc(i) - x) <= r && std::fabs(yc(i) - y) <= r) {
      LEGGE = i;
      return;
    }
}
