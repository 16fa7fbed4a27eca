// The whole road of command K through the scripted user: the program started, the
// slider-crank with a constant force on its piston read from the archive, C, then K:
// the frame hinge of the crank picked twice (the frame's reaction), its table saved,
// a value query at a typed time, then the crank-rod hinge on the crank in polar form.
#include <cmath>
#include <fstream>
#include <sstream>

#include "../app/program_fixture.h"
#include "app/program.h"
#include "app/valuedlg.h"
#include "cfx.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "graphics/device.h"
#include "kinetostatics/grafforze.h"
#include "laws/defleg.h"
#include "platform/format.h"
#include "platform/surface.h"

namespace {

using platform::script_keys;
using platform::script_ui;

class StradaK : public program_fx::ProgramTest {
 protected:
  StradaK() : ProgramTest("varlo_kstrada_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    RESET_GRAFFORZE();
    PRIMO_PICK = true;
  }
  static void click_world(float x, float y) {
    int vx = 0, vy = 0;
    gfx::device().world_to_view(x, y, vx, vy);
    script_keys().click(vx + GFXSTATO.VLEFT, vy + GFXSTATO.VTOP);
  }
  static void answer(const std::string& v) {
    script_ui().dialog_set_text(ID_VALORE, v);
    script_ui().dialog_press(platform::IDOK);
  }
  // The slider-crank with the piston force P in the archive; the program about to start.
  std::string archivio(float P) {
    cfx::biella_manovella();
    DEFLEG(1);  // 1 rad/s from the digitized angle
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.1f;
    cfx::azione(1, 1, 3, 0, P, 0.0f);
    NOME_MECCANISMO = "BIELLA";
    TITOLO_LAVORO = "PROVA";
    VWINDO(-20.0f, 240.0f, -60.0f, 120.0f);
    CIN_RICERCA();
    const std::string file = (dir_ / "arch" / "biella.vrl").string();
    EXPECT_TRUE(SALVA_FILE_VRL(file));
    program_fx::reset_tables();
    RESET_INCOGNITE();
    return file;
  }
  static std::vector<std::vector<double>> righe(const std::string& nome, std::string& testa) {
    std::ifstream f(nome);
    std::getline(f, testa);
    std::vector<std::vector<double>> v;
    for (std::string s; std::getline(f, s);) {
      std::istringstream is(s);
      std::vector<double> r;
      for (double x; is >> x;) r.push_back(x);
      v.push_back(r);
    }
    return v;
  }
};

// Closed form of the offset slider-crank: direction crank tip -> piston.
struct U {
  double ux, uy, th;
};
U direzione(double t) {
  const double r = 50, ecc = 10, l = std::hypot(90.0, 30.0), th0 = std::atan2(40.0, 30.0);
  const double th = th0 + t;
  const double h = r * std::sin(th) - ecc, q = std::sqrt(l * l - h * h);
  return {q, -h, th};
}

TEST_F(StradaK, FrameReactionTableQueryAndPolarFiles) {
  const float P = 100.0f;
  const std::string file = archivio(P);
  script_ui().file_answers.push_back(file);
  const std::string out = (dir_ / "Output.dat").string();
  for (char k : {'A', 'R', 'G', 'C', 'K'}) script_keys().key(k);
  int fase = 0;
  platform::set_input_hook([&](platform::InputWait w) {
    if (fase == 0 && script_keys().pending() == 0 && shown("Puntare Asta/Nodo/Ingranaggio")) {
      fase = 1;
      // The crank's frame hinge, twice: the frame's reaction, no menu.
      click_world(0, 0);
      click_world(0, 0);
      // The table saved.
      script_keys().key('R');
      script_ui().file_answers.push_back(out);
      // A value query at 0.35 s, then Escape.
      script_keys().key('?');
      script_keys().key('T');
      answer("0.35");
      script_keys().ext("Esc");
      // The crank-rod hinge on the crank, polar components; back to the loop.
      script_keys().key('K');
      click_world(30, 40);
      click_world(15, 20);
      script_keys().key('P');
      script_keys().key('G');
    }
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  ASSERT_EQ(fase, 1) << ::testing::PrintToString(cfx::testi_mostrati());
  EXPECT_EQ(script_keys().pending(), 0u);
  ASSERT_TRUE(CINETOSTATICA_OK);
  EXPECT_EQ(GETTIPOGRAF(), 9);
  // The table of the frame's reaction: (t, P, P uy/ux, 0).
  std::string testa;
  const auto tab = righe(out, testa);
  EXPECT_EQ(testa, "Tempo    Componente_X    Componente_Y    Momento");
  ASSERT_EQ(tab.size(), 11u);
  for (const auto& r : tab) {
    ASSERT_EQ(r.size(), 4u);
    const U u = direzione(r[0]);
    EXPECT_NEAR(r[1], P, 1e-4 * P) << r[0];
    EXPECT_NEAR(r[2], P * u.uy / u.ux, 1e-4 * P) << r[0];
    EXPECT_EQ(r[3], 0);
  }
  // The query's box: the time and the values interpolated between 0.3 and 0.4 s.
  const double y35 = 0.5 * (tab[3][2] + tab[4][2]), x35 = 0.5 * (tab[3][1] + tab[4][1]);
  const std::string atteso = "tempo =    0.350\nFORZA X [N]= " + fio::fmt_f(x35, 15, 3) +
                             "\nFORZA Y [N]= " + fio::fmt_f(y35, 15, 3) + "\nModulo  [N]= " +
                             fio::fmt_f(std::hypot(x35, y35), 15, 3);
  EXPECT_TRUE(shown(atteso)) << atteso << "\n" << ::testing::PrintToString(cfx::testi_mostrati());
  // The polar files of the reaction the crank receives from the rod: the rod's thrust,
  // P along the slide, which the massless crank hands on to the frame whole.
  const auto modul = cfx::lines("modul.dat"), anoma = cfx::lines("anoma.dat");
  ASSERT_EQ(modul.size(), 11u);
  ASSERT_EQ(anoma.size(), 11u);
  for (std::size_t k = 0; k < modul.size(); ++k) {
    double t, m, t2, a;
    std::istringstream(modul[k]) >> t >> m;
    std::istringstream(anoma[k]) >> t2 >> a;
    const U u = direzione(t);
    const double fx = P, fy = P * u.uy / u.ux;
    EXPECT_NEAR(m, std::hypot(fx, fy), 1e-4 * P) << t;
    EXPECT_NEAR(a, std::atan2(fy, fx) * 180 / cfx::PI, 1e-3) << t;
  }
}

TEST_F(StradaK, InvalidResultsRunTheAnalysisFirst) {
  const std::string file = archivio(100.0f);
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'K'}) script_keys().key(k);
  script_keys().install();
  bool visto = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!visto && shown("Puntare Asta/Nodo/Ingranaggio")) {
      visto = true;
      EXPECT_TRUE(CINETOSTATICA_OK);
      script_keys().ext("Esc");
      script_keys().key('G');
    }
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  EXPECT_TRUE(visto);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "sol1.dat"));
  EXPECT_FALSE(shown("non ancora disponibile"));
}

// The four-bar with a mass on every link, frame hinges on y = 0: K draws its scheme in
// the top band with the margins of the main view, and a click on the crank where it is
// drawn picks it.
TEST_F(StradaK, SchemeInsideItsBandAndTheCrankPickedWhereDrawn) {
  cfx::quadrilatero();
  DEFLEG(1);
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.1f;
  NOME_MECCANISMO = "QUADRI";
  TITOLO_LAVORO = "PROVA";
  VWINDO(-20.0f, 240.0f, -60.0f, 200.0f);
  CIN_RICERCA();
  for (int k = 1; k <= MASSE.NELEM(1); ++k) MASSE.M(k, 1) = 1.0f;
  MASSE.INERZIA(1) = true;
  const std::string file = (dir_ / "arch" / "quadri.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  program_fx::reset_tables();
  RESET_INCOGNITE();
  RESET_MASSE();

  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'C', 'K'}) script_keys().key(k);
  int fase = 0, alto = 1 << 30, basso = -1, sinistra = 1 << 30, destra = -1, vicino = 99;
  int banda_alto = 0, banda_basso = 0, banda_sinistra = 0, banda_destra = 0;
  platform::set_input_hook([&](platform::InputWait w) {
    if (fase == 0 && script_keys().pending() == 0 && shown("Puntare Asta/Nodo/Ingranaggio")) {
      fase = 1;
      banda_alto = GFXSTATO.VTOP;
      banda_basso = GFXSTATO.VBOTTOM;
      banda_sinistra = GFXSTATO.VLEFT;
      banda_destra = GFXSTATO.VRIGHT;
      // The drawn pixels of the band, read off the image, leaving out the colours of
      // the band's border and of the box in its top-left corner.
      const platform::Surface& img = platform::surface(platform::UNIT_MAIN);
      const int fondo = img.bk_color(), bordo = img.get_pixel(0, (banda_basso - banda_alto) / 2),
                riquadro = img.get_pixel(3, 3);
      int cx = 0, cy = 0;
      gfx::device().world_to_view(0, 20, cx, cy);  // half-way up the crank
      for (int y = GFXSTATO.VTOP; y <= GFXSTATO.VBOTTOM; ++y)
        for (int x = GFXSTATO.VLEFT; x <= GFXSTATO.VRIGHT; ++x) {
          const int c = img.get_pixel(x - GFXSTATO.VLEFT, y - GFXSTATO.VTOP);
          if (c < 0 || c == fondo || c == bordo || c == riquadro) continue;
          alto = std::min(alto, y);
          basso = std::max(basso, y);
          sinistra = std::min(sinistra, x);
          destra = std::max(destra, x);
          if (std::abs(y - GFXSTATO.VTOP - cy) <= 1)
            vicino = std::min(vicino, std::abs(x - GFXSTATO.VLEFT - cx));
        }
      click_world(0, 20);
      script_keys().key('G');
    }
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  ASSERT_EQ(fase, 1) << ::testing::PrintToString(cfx::testi_mostrati());
  ASSERT_TRUE(CINETOSTATICA_OK);
  // The frame hinges with their symbols, the coupler above: all inside
  // the band, a tenth of its height clear of its top and bottom.
  const int margine = (banda_basso - banda_alto) / 10;
  ASSERT_GT(basso, alto);
  EXPECT_GE(alto - banda_alto, margine) << alto << " " << basso;
  EXPECT_GE(banda_basso - basso, margine) << alto << " " << basso;
  EXPECT_GT(sinistra, banda_sinistra);
  EXPECT_LT(destra, banda_destra);
  // The crank is drawn where the pick looks for it, and the pick found its torque.
  EXPECT_LE(vicino, 1);
  EXPECT_EQ(GETTIPOGRAF(), 3);
  int manovella = 0;
  for (int k = 1; k <= MASSE.NELEM(1); ++k)
    if (MASSE.NP(k) == 2) manovella = k;
  EXPECT_EQ(GRAFFORZE.ASTA_GRAF, manovella);
}

}  // namespace
