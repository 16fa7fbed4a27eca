// The whole road through the scripted user with a carriage on an arc guide: the
// mechanism read from the archive, analysed, the carriage picked in V; the diagram
// file holds the closed form. E keeps the mechanism with its guide for the next start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../app/program_fixture.h"
#include "../diagrams/dfx.h"
#include "app/program.h"
#include "app/state.h"
#include "diagrams/output1.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "graphics/primitives.h"
#include "guide_fixtures.h"
#include "laws/defleg.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

// 1.0 / 0.05 gives 20 steps, hence 21 records with the one at time 0.
constexpr float TMAX = 1.0f, PASSO = 0.05f;
constexpr int CARRELLO = 3;

// Closed form for the carriage: the point 80 from the crank end and 60 from (100, 0). a runs along
// the line joining the two centres, h across it, and the sign of h picks the upper point. For q =
// 0: d = 70, a = 7700 / 140 = 55, h = 58.09, so the point is (85, 58.09).
void carrello(double q, double& x, double& y) {
  const double ax = 30 * std::cos(q), ay = 30 * std::sin(q), dx = 100 - ax, dy = -ay, d = std::hypot(dx, dy);
  const double a = (80.0 * 80 - 60.0 * 60 + d * d) / (2 * d), h = std::sqrt(80.0 * 80 - a * a);
  x = ax + a * dx / d - h * dy / d;
  y = ay + a * dy / d + h * dx / d;
}

// Crank 1-2 of 30, rod 2-3 of 80, carriage 3 on the arc about (100, 0) of radius 60
// from (100, 60) counter-clockwise, its reference node 4; the default law.
void tavole() {
  double cx, cy;
  carrello(0.0, cx, cy);
  // The carriage is placed by the closed form, so the mechanism already closes on the arc at time
  // 0.
  fx::nodes({{0, 0, 1}, {30, 0, 4, 1}, {float(cx), float(cy), 5, 1, 4}, {100, 60, 11}});
  fx::driver(1, 1, 2);
  DEFLEG(1);
  // Duration and step are set after DEFLEG, so that they replace what the default law put there.
  LEGINP.TMAX(1) = TMAX;
  LEGINP.PASSO(1) = PASSO;
  NOME_MECCANISMO = "CARRELLO";
  TITOLO_LAVORO = "GUIDA AD ARCO";
  PAR_TRATTO.ANGOLO_RADIALE = true;
  PAR_TRATTO.XI_ARCO = 100;
  PAR_TRATTO.YI_ARCO = 60;
  PAR_TRATTO.FI_ARCO = float(gfx::PI / 2);
  PAR_TRATTO.R_ARCO = 60;
  PAR_TRATTO.AMP_ARCO = float(gfx::PI / 2);
  PAR_TRATTO.VERSO_ARCO = 1;
  ARCO_CIRC(1);
  NODO_LETTO = 4;
  ++NUM_GUIDA(1);
  GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 1, true);
  // The flag is shared state and is put back, so that later segments do not read their angle as
  // radial.
  PAR_TRATTO.ANGOLO_RADIALE = false;
}

class Strada : public program_fx::ProgramTest {
 protected:
  Strada() : ProgramTest("varlo_guideroad_") {}
};

TEST_F(Strada, ACarriageOnAnArcFromTheArchiveThroughVAndTheNextStart) {
  tavole();
  dfx::window_at(50, 40);
  const std::string file = (dir_ / "arch" / "carrello.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  // The tables are emptied after saving: what the run analyses can only come from the archive
  // file.
  program_fx::reset_tables();
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'V'}) script_keys().key(k);
  double c0x, c0y;
  carrello(0.0, c0x, c0y);
  bool picked = false;
  platform::set_input_hook([&](platform::InputWait w) {
    // The pick waits for V's prompt because the pixel of node 3 can only be worked out in V.
    // picked makes sure that the keys are queued once.
    if (!picked && shown("V > INDICA NODO/ASTA/LEGGE")) {
      picked = true;
      int px = 0, py = 0;
      dfx::band_pixel_in_v(float(c0x), float(c0y), px, py);
      script_keys().move(px, py);
      script_keys().key('K');
      script_keys().key('M');
      script_keys().key('G');
      script_keys().key('E');
      script_ui().box_answers.push_back(platform::IDYES);
    }
    // Every wait must still be passed on to the scripted keys, whether or not the pick was queued.
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  ASSERT_TRUE(picked);
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_FALSE(shown("ERRORE"));

  const auto va = dfx::records(NOMEVA.str());
  // Rounded, since the quotient of two floats need not be exactly 20.
  ASSERT_EQ(va.size(), std::size_t(std::lround(TMAX / PASSO)) + 1);
  for (const auto& r : va) {
    ASSERT_EQ(r.size(), 7u);
    // The recorded time serves as the crank angle, so derivatives by q are the velocities and
    // accelerations. The second difference divides by the square of its step, and the larger h2
    // keeps rounding errors small there.
    const double q = r[0], h1 = 1e-5, h2 = 1e-3;
    double x, y, xp, yp, xm, ym, xpp, ypp, xmm, ymm;
    carrello(q, x, y);
    carrello(q + h1, xp, yp);
    carrello(q - h1, xm, ym);
    carrello(q + h2, xpp, ypp);
    carrello(q - h2, xmm, ymm);
    // Displacements from the starting point, then first and second central differences, x before y
    // in each pair. The tolerances widen with the order of the derivative.
    const double e[6] = {x - c0x, y - c0y, (xp - xm) / (2 * h1), (yp - ym) / (2 * h1),
                         (xpp - 2 * x + xmm) / (h2 * h2), (ypp - 2 * y + ymm) / (h2 * h2)};
    const double tol[6] = {1e-3, 1e-3, 5e-3, 5e-3, 2e-2, 2e-2};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(r[std::size_t(i) + 1], e[i], tol[i]) << "t " << q << " field " << i + 1;
  }
  const auto h = dfx::records(NOMETMP.str());
  ASSERT_EQ(h.size(), 1u);
  int32_t n = 0;
  // The seventh slot holds an integer among floats, so its bits are copied and not converted.
  std::memcpy(&n, &h[0][6], 4);
  EXPECT_EQ(n, CARRELLO);

  // E kept the mechanism with its guide section; the next start reads it back.
  std::ifstream f(dir_ / "-Ultimo-.vrl", std::ios::binary);
  ASSERT_TRUE(f.good());
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_NE(s.str().find(" GUIDE\n LIVEL\n           1\n GUIDA\n"), std::string::npos);
  fresh();
  INIT_SCRATCH_NAMES();
  // Replaces the hook that held references to this test's local variables; the second start needs
  // no extra keys.
  platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
  EXPECT_FALSE(program_fx::run_program());  // waiting at the command loop
  platform::set_input_hook(nullptr);
  // Stops here if no guide came back, because the head pointer is followed next.
  ASSERT_EQ(NUM_GUIDA(1), 1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  EXPECT_EQ(G->NODO_RIF, 4);
  EXPECT_EQ(DATAB.KOD(4, 1), KOD_GUIDA);
  EXPECT_NEAR(G->TRATTO_ORIG->XC, 100, 1e-3);  // the file keeps five decimals
  // A quarter turn of radius 60 is 60 * PI / 2 = 30 * PI long.
  EXPECT_NEAR(G->S_MAX, 30 * gfx::PI, 1e-3);
  EXPECT_EQ(EVIDENZIA_GUIDA(1), 7);
}

}  // namespace
