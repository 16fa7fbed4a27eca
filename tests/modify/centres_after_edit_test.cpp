// Centres of mass after a node is moved by the modification: held by the same rule as
// after a read, so that a save and reload give back the fractions held, bit for bit,
// and the analysis finds the same centres.
#include <cstring>
#include <random>
#include <string>

#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "forces/barycentre.h"
#include "forces/centres.h"
#include "forces/datiforze.h"
#include "forces/inerzia.h"
#include "forces/masse.h"
#include "kinetostatics/ricerca.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "modify/undo.h"
#include "platform/ui.h"
#include "road_fx.h"

namespace {

using platform::script_keys;
using platform::script_ui;
using roadfx::ModRoad;

struct Centre {
  float xg, yg;  // the fractions held
  float x, y;    // the point the analysis finds at the initial positions
};

Centre centre(int k) {
  Centre c{MASSE.XG(k, 1), MASSE.YG(k, 1), 0, 0};
  for (int i = 1; i <= DATAB.NNODI(1); ++i) {
    DATAB.XSOL(i) = DATAB.XM(i, 1);
    DATAB.YSOL(i) = DATAB.YM(i, 1);
  }
  GETBARABSXY(k, c.x, c.y, true);
  return c;
}

bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Random four-bars whose centres are set through SETBARL, read from the archive, then
// one edit of the modification: X moves node 3 alone by up to 3 mm, or N puts the
// origin on node 2 and the axis at an angle, mirrored; G goes back to the main menu.
TEST_F(ModRoad, CentresAfterAnEditReadBackAsHeld) {
  std::mt19937 rng(66);
  std::uniform_real_distribution<float> poco(-5.0f, 5.0f), spostamento(-3.0f, 3.0f), lungo(0.1f, 0.9f),
      largo(-0.4f, 0.4f), angolo(-180.0f, 180.0f);
  const int quadrilateri = 25;
  int cambiati = 0;  // centres the edit left unheld, by the rule of the writer
  for (int q = 0; q < 2 * quadrilateri; ++q) {
    const bool sposta = q < quadrilateri;
    SCOPED_TRACE(std::string(sposta ? "X" : "N") + ", four-bar " + std::to_string(q));
    fresh();
    RESET_UNDO();
    PRIMO_PICK = true;
    fx::nodes({{poco(rng), poco(rng), 1},
               {40 + poco(rng), poco(rng), 4, 1},
               {40 + roadfx::A4 + poco(rng), roadfx::H4 + poco(rng), 4, 1},
               {100 + poco(rng), poco(rng), 1, 1}});
    roadfx::movente_e_nomi();
    CIN_RICERCA();
    DEF_IN();
    INITBAR();
    DATIFORZE.TOTFORZE(1) = 0;
    MASSE.INERZIA(1) = true;
    ASSERT_EQ(MASSE.NELEM(1), 3);
    for (int k = 1; k <= 3; ++k) {
      // A point along the link and off it, of a link from node k to node k + 1.
      const float t = lungo(rng), s = largo(rng);
      const float x1 = DATAB.XM(k, 1), y1 = DATAB.YM(k, 1);
      const float dx = DATAB.XM(k + 1, 1) - x1, dy = DATAB.YM(k + 1, 1) - y1;
      SETBARL(k, x1 + t * dx - s * dy, y1 + t * dy + s * dx, 1);
    }
    SWINDO(0, 1, 0, 1);
    VWINDO(-50, 200, -75, 150);
    ASSERT_TRUE(SALVA_FILE_VRL(file_));
    program_fx::reset_tables();
    script_ui().file_answers.push_back(file_);
    keys("ARG");
    keys("M");
    const float dx = spostamento(rng), dy = spostamento(rng), gradi = angolo(rng);
    float x3 = 0, y3 = 0;
    step(" M >", [&] {
      x3 = DATAB.XM(3, 1);
      y3 = DATAB.YM(3, 1);
      if (sposta) {
        punta(x3, y3);
        keys("XA");
        script_ui().dialog_set_text(1359, std::to_string(dx));
        script_ui().dialog_set_text(1360, std::to_string(dy));
        script_ui().dialog_press(platform::IDOK);
      } else {
        punta(DATAB.XM(2, 1), DATAB.YM(2, 1));
        keys("N");
        script_ui().dialog_press(platform::IDOK);  // scale 1
        script_keys().key('A');
        script_ui().dialog_set_text(1353, std::to_string(gradi));
        script_ui().dialog_press(platform::IDOK);
        script_keys().key('X');
      }
    });
    step(" M >", [] { keys("G"); });
    ASSERT_TRUE(run());
    if (sposta) {
      ASSERT_NEAR(DATAB.XM(3, 1), x3 + dx, 1e-3f);
      ASSERT_NEAR(DATAB.YM(3, 1), y3 + dy, 1e-3f);
    } else {
      ASSERT_NEAR(DATAB.XM(2, 1), 0.0f, 1e-3f);
      ASSERT_NEAR(DATAB.YM(2, 1), 0.0f, 1e-3f);
    }
    Centre held[4];
    for (int k = 1; k <= 3; ++k) {
      held[k] = centre(k);
      std::string tx, ty;
      cambiati += !BARICENTRO_SCRITTO(k, 1, tx, ty);
    }
    ASSERT_TRUE(SALVA_FILE_VRL("dopo.vrl"));
    // A save now, and the backup the command wrote on its way back, read again.
    for (const char* f : {"dopo.vrl", "-Backup-.vrl"}) {
      SCOPED_TRACE(f);
      program_fx::reset_tables();
      ASSERT_TRUE(READC21(f, true));
      for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("link " + std::to_string(k));
        const Centre c = centre(k);
        EXPECT_TRUE(same(c.xg, held[k].xg) && same(c.yg, held[k].yg))
            << c.xg << " " << c.yg << " held " << held[k].xg << " " << held[k].yg;
        EXPECT_TRUE(same(c.x, held[k].x) && same(c.y, held[k].y));
      }
    }
  }
  EXPECT_EQ(cambiati, 0);
}

}  // namespace
