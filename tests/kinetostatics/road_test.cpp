// The whole road through the scripted user: the program started, the slider-crank with
// a force on its piston read from the archive, command C. The solution file holds the
// driver torque of virtual work at every step.

#include "../app/program_fixture.h"
#include "app/program.h"
#include "cfx.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "laws/defleg.h"

namespace {

using platform::script_keys;
using platform::script_ui;

class StradaC : public program_fx::ProgramTest {
 protected:
  StradaC() : ProgramTest("varlo_cstrada_") {}
};

TEST_F(StradaC, ArchiveSliderCrankThenCommandC) {
  cfx::biella_manovella();
  DEFLEG(1);  // 1 rad/s from the digitized angle
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.05f;
  const float P = 100.0f;
  cfx::azione(1, 1, 3, 0, P, 0.0f);
  NOME_MECCANISMO = "BIELLA";
  TITOLO_LAVORO = "PROVA";
  VWINDO(-20.0f, 240.0f, -60.0f, 120.0f);
  CIN_RICERCA();  // the links whose mass lines the file holds
  const std::string file = (dir_ / "arch" / "biella.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  program_fx::reset_tables();
  RESET_INCOGNITE();
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'C'}) script_keys().key(k);
  script_keys().install();
  EXPECT_FALSE(program_fx::run_program());  // back at the command loop
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_TRUE(CINEMATICA_OK);
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(cfx::testi_mostrati());
  const auto var = cfx::variabili();
  const int T = var.at({"Cm", 1, 0});
  const auto passi = cfx::sol1(INCOGNITE.NINC);
  ASSERT_EQ(passi.size(), 21u);
  const double r = 50, ecc = 10, l = std::hypot(90.0, 30.0), th0 = std::atan2(40.0, 30.0);
  for (const auto& s : passi) {
    const double th = th0 + s.t;
    const double h = r * std::sin(th) - ecc, q = std::sqrt(l * l - h * h);
    const double dxdth = -r * std::sin(th) - h * r * std::cos(th) / q;
    EXPECT_NEAR(s.x[std::size_t(T - 1)], -P * dxdth / 1000.0, 1e-5 * P * r / 1000.0) << s.t;
  }
}

}  // namespace
