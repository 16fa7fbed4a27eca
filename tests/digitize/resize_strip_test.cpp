// Digitizing after a change of the frame's size: the world window the nodes are drawn
// and picked in is kept, and the strip is drawn and picked with square cells of a
// sixteenth of the graphics window's smaller side at its top right, as D draws it when
// started at that size.
#include <algorithm>

#include "app/ridisegno.h"
#include "dig_fixture.h"
#include "digitize/digstate.h"
#include "graphics/primitives.h"
#include "model/datab.h"

using digfx::DigRun;
using platform::script_keys;

namespace {

constexpr const char* kDigita = " DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO";

class DigResize : public DigRun {};

// The frame made narrower (1024 x 740 to 1000 x 800): a click near the left edge of
// the cell of icon 2 (left column, second row) takes that node kind and places no
// node; in the strip of the world window kept the point lies beyond the strip.
TEST_F(DigResize, AClickOnTheStripAsDrawnAtTheNewSizeTakesItsIcon) {
  start_d();
  int fase = 0, kod = 0, nodi = 0;
  uint64_t seguite = 0;
  ASSERT_TRUE(run([&] {
    if (!shown(kDigita)) return;
    if (fase == 0) {
      seguite = AREA_SEGUITA();
      script_keys().resize(1000, 800);
      fase = 1;
    } else if (fase == 1 && AREA_SEGUITA() != seguite && script_keys().pending() == 0) {
      const GfxStato& g = GFXSTATO;
      const int cella = std::min(g.VRIGHT - g.VLEFT, g.VBOTTOM - g.VTOP) / 16;
      script_keys().click(g.VRIGHT - cella * 19 / 10, g.VTOP + cella * 3 / 2);
      fase = 2;
    } else if (fase == 2) {
      kod = KOD_DIG;
      nodi = DATAB.NNODI(1);
    }
  }));
  EXPECT_EQ(fase, 2);
  EXPECT_EQ(kod, 2);
  EXPECT_EQ(nodi, 1);  // the pending slot only
}

}  // namespace
