// The whole road of the cam thrust through the scripted user: the program started, the
// slider-crank with a force on its piston read from the archive, V on the crank's law
// icon, C from its diagram, the rocking roller follower, Profila; in the cam window C
// runs the kinetostatic analysis and the thrust, D saves "Press.dat", G goes back.
#include <cmath>
#include <fstream>
#include <sstream>

#include "../app/program_fixture.h"
#include "../kinetostatics/cfx.h"
#include "follower_fx.h"
#include "app/program.h"
#include "app/valuedlg.h"
#include "cams/defced.h"
#include "cams/prof.h"
#include "cams/prof2.h"
#include "cams/spinta.h"
#include "diagrams/output1.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "kinetostatics/grafforze.h"
#include "laws/defleg.h"
#include "lawedit/posleg.h"
#include "platform/format.h"

namespace {

using platform::script_keys;
using platform::script_ui;

constexpr float P = 100.0f, TMAX = 0.5f, PASSO = 0.05f;
constexpr double RULLO = 10;

class StradaSpinta : public program_fx::ProgramTest {
 protected:
  StradaSpinta() : ProgramTest("varlo_spinta_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    RESET_GRAFFORZE();
    DEFCED = Defced{};
  }
  void TearDown() override {
    // The mechanism, its load, its results and the unknowns stay with this test.
    program_fx::reset_tables();
    RESET_STATE();
    RESET_KIN();
    RESET_DATIFORZE();
    RESET_MASSE();
    RESET_INCOGNITE();
    RESET_GRAFFORZE();
    CARICO_CAMMA = CaricoCamma{};
    DEFCED = Defced{};
    ProgramTest::TearDown();
  }
  // The follower dialog's answers: the roller of radius RULLO, then Profila.
  static void cedente(platform::ScriptUi& ui) { follower_fx::rullo_oscillante(ui, RULLO); }
  // The archive of the slider-crank; with impuntato a four-bar whose crank cannot turn
  // whole (crank 40, coupler 70, rocker 50 on a frame of 100) instead.
  std::string archivio(bool impuntato = false) {
    if (impuntato)
      quadrilatero_impuntato();
    else
      cfx::biella_manovella();
    DEFLEG(1);  // 1 rad/s from the digitized angle
    LEGINP.TMAX(1) = TMAX;
    LEGINP.PASSO(1) = PASSO;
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
  static void answer(const std::string& v) {
    script_ui().dialog_set_text(ID_VALORE, v);
    script_ui().dialog_press(platform::IDOK);
  }
  // At the law diagram's prompt: the crank's law icon picked by its position, then C
  // for the cam command.
  static void scegli_legge_del_movente() {
    ASSERT_TRUE(script_keys().ext("Ctrl+K"));
    answer("0");
    answer(fio::list_real(VSTATO.XC(1)));
    answer(fio::list_real(VSTATO.YC(1)));
    script_keys().key('C');
  }
  // Frame hinges 1 (0,0) and 4 (100,0), the crank 1-2 upright and driven: the crank
  // jams when the coupler and the rocker come into line, about 20 degrees on.
  static void quadrilatero_impuntato() {
    const double bx = 0, by = 40, dx = 100, dy = 0, c = 70, r = 50;
    const double d = std::hypot(dx - bx, dy - by), a = (c * c - r * r + d * d) / (2 * d);
    const double h = std::sqrt(c * c - a * a);
    const double cx = bx + a * (dx - bx) / d - h * (dy - by) / d, cy = by + a * (dy - by) / d + h * (dx - bx) / d;
    cfx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {float(cx), float(cy), 4, 1}, {100, 0, 1, 1}});
    cfx::driver(1, 1, 2);
  }
};

// Driver torque (N*m) at time T under P along the slide, by virtual work.
double coppia(double t) {
  const double r = 50, ecc = 10, l = std::hypot(90.0, 30.0), th = std::atan2(40.0, 30.0) + t;
  const double h = r * std::sin(th) - ecc, q = std::sqrt(l * l - h * h);
  return -P * (-r * std::sin(th) - h * r * std::cos(th) / q) / 1000.0;
}

TEST_F(StradaSpinta, KeysCAndDAfterTheLawDiagram) {
  const std::string file = archivio();
  script_ui().file_answers.push_back(file);
  const std::string press = (dir_ / "Press.dat").string();
  for (char k : {'A', 'R', 'G', 'V'}) script_keys().key(k);
  int fase = 0;
  platform::set_input_hook([&](platform::InputWait w) {
    // The scheme is drawn with its law icons: the crank's icon picked by its position.
    if (fase == 0 && script_keys().pending() == 0 && shown("V > INDICA NODO/ASTA/LEGGE")) {
      fase = 1;
      scegli_legge_del_movente();
      auto& ui = script_ui();
      cedente(ui);
      script_keys().key('C');
      script_keys().key('D');
      ui.file_answers.push_back(press);
      script_keys().key('G');
      ui.box_answers.push_back(platform::IDYES);
    }
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  ASSERT_EQ(fase, 1) << ::testing::PrintToString(cfx::testi_mostrati());
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_TRUE(script_ui().box_answers.empty());
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(cfx::testi_mostrati());

  ASSERT_EQ(fio::open(40, "profil." + PID.str(), "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  std::vector<RecordProfilo> prof;
  RecordProfilo r{};
  int ios = 0;
  while (LEGGI_RECORD_PROFILO(40, r, ios)) prof.push_back(r);
  fio::close(40);
  ASSERT_EQ(prof.size(), std::size_t(std::lround(TMAX / PASSO)) + 1);

  const auto l = cfx::lines(press);
  ASSERT_EQ(l.size(), prof.size() + 1) << ::testing::PrintToString(cfx::testi_mostrati());
  EXPECT_EQ(l[0], "  Alfa_[gradi]  tempo_[s]  Spinta_[N]  Pressione_[MPa]");
  for (std::size_t i = 0; i < prof.size(); ++i) {
    std::istringstream is(l[i + 1]);
    double a, t, s, p;
    ASSERT_TRUE(is >> a >> t >> s >> p) << l[i + 1];
    EXPECT_NEAR(t, i * PASSO, 1e-4);
    EXPECT_NEAR(a, prof[i].TETA, 1e-3);
    const double atteso = std::fabs(coppia(t) * 1000 / prof[i].E) / std::cos(prof[i].PRESS * cfx::PI / 180);
    EXPECT_NEAR(std::fabs(s), atteso, 1e-3 * atteso + 1e-3) << t;
    EXPECT_GT(std::fabs(p), 0) << t;
  }
}

// The main window's picture, pixel for pixel.
std::vector<uint32_t> quadro() {
  std::vector<uint32_t> v;
  platform::surface(platform::UNIT_MAIN).read([&](const uint32_t* px, int w, int h, int stride) {
    for (int y = 0; y < h; ++y) v.insert(v.end(), px + std::ptrdiff_t(y) * stride, px + std::ptrdiff_t(y) * stride + w);
  });
  return v;
}

// Whether the cam window waits at its prompt (its command pop-up is on the bar).
bool al_prompt_camma() {
  for (const platform::Menu& m : platform::menus())
    if (m.title == "Comandi Profilatura") return true;
  return false;
}

// C on a four-bar whose crank jams: the analysis stops at the jam, the stress window
// stays closed and the cam window is drawn again as it was.
TEST_F(StradaSpinta, KeyCAfterAJamLeavesTheStressWindowClosed) {
  const std::string file = archivio(true);
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'V'}) script_keys().key(k);
  int fase = 0;
  bool aperta = false;
  std::vector<uint32_t> prima, dopo;
  platform::set_input_hook([&](platform::InputWait w) {
    aperta = aperta || platform::window_open(platform::UNIT_CAM);
    const bool attesa = w == platform::InputWait::KeyBlocking && script_keys().pending() == 0;
    if (fase == 0 && script_keys().pending() == 0 && shown("V > INDICA NODO/ASTA/LEGGE")) {
      fase = 1;
      scegli_legge_del_movente();
      cedente(script_ui());
    } else if (fase == 1 && attesa && al_prompt_camma()) {
      fase = 2;
      prima = quadro();
      script_keys().key('C');
    } else if (fase == 2 && attesa && al_prompt_camma()) {
      fase = 3;
      dopo = quadro();
      script_keys().key('G');
      script_ui().box_answers.push_back(platform::IDYES);
    }
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  ASSERT_EQ(fase, 3) << ::testing::PrintToString(cfx::testi_mostrati());
  EXPECT_TRUE(shown("IMPUNTATO")) << ::testing::PrintToString(cfx::testi_mostrati());
  EXPECT_TRUE(IMPUNTATO);
  EXPECT_FALSE(aperta);
  EXPECT_FALSE(prima.empty());
  EXPECT_TRUE(prima == dopo);
}

// The cam of the crank's law from the law command (L, P): the position query answers the
// same after C as before, with the thrust added; the motion table and the profile stay
// readable, so Profila after M profiles again.
class StradaLegge : public StradaSpinta {
 protected:
  static constexpr int PASSI = 125;  // over the law's cycle of 2 pi s
  // The box of "? T 0.1" in the cam window, with C first when PRIMA_C; then M, Profila
  // and the window left by G.
  std::string interroga(bool prima_c) {
    const std::string file = archivio();
    script_ui().file_answers.push_back(file);
    for (char k : {'A', 'R', 'G', 'L'}) script_keys().key(k);
    int fase = 0;
    platform::set_input_hook([&](platform::InputWait w) {
      if (fase == 0 && script_keys().pending() == 0 && shown("LEGGE DI MOTO DA modificare")) {
        fase = 1;
        ASSERT_TRUE(script_keys().ext("Ctrl+P"));
        answer("0");
        answer(fio::list_real(POSLEG_STATO.XC(1)));
        answer(fio::list_real(POSLEG_STATO.YC(1)));
        auto& ui = script_ui();
        answer(fio::list_real(PASSO));  // the analysis step and its summary
        ui.box_answers.push_back(platform::IDYES);
        answer(std::to_string(PASSI));  // the step count and its summary
        ui.box_answers.push_back(platform::IDYES);
        cedente(ui);
        if (prima_c) script_keys().key('C');
        script_keys().key('?');
        script_keys().key('T');
        answer("0.1");
        ui.box_answers.push_back(platform::IDOK);  // the values' box
        script_keys().key(27);
        // M: the follower dialog again, Profila on the same tables.
        script_keys().key('M');
        cedente(ui);
        script_keys().key('G');
        ui.box_answers.push_back(platform::IDYES);
      }
      script_keys().on_wait(int(w));
    });
    program_fx::run_program();
    EXPECT_EQ(fase, 1) << ::testing::PrintToString(cfx::testi_mostrati());
    std::string box;
    for (const auto& s : script_ui().shown)
      if (s.kind == "box" && s.text.find("RAGGIO DI CURVATURA") != std::string::npos) box = s.text;
    return box;
  }
  static std::vector<std::string> righe(const std::string& t) {
    std::vector<std::string> v;
    std::istringstream is(t);
    for (std::string l; std::getline(is, l);) v.push_back(l);
    return v;
  }
};

TEST_F(StradaLegge, QueryAfterKeyCAnswersAsBefore) {
  const std::string senza = interroga(false);
  for (const char* e : {"ERRORE LETTURA FILE PROFIL", "LEGGE1.DAT"}) EXPECT_FALSE(shown(e)) << e;
  const auto a = righe(senza);
  ASSERT_EQ(a.size(), 9u) << senza;
  TearDown();
  SetUp();
  const std::string con = interroga(true);
  for (const char* e : {"ERRORE LETTURA FILE PROFIL", "LEGGE1.DAT"})
    EXPECT_FALSE(shown(e)) << e << ::testing::PrintToString(cfx::testi_mostrati());
  ASSERT_TRUE(CINETOSTATICA_OK);
  // Back in the Gestore the level has its own step again, and the analysis that C ran
  // at the cam's step no longer counts as done.
  EXPECT_EQ(LEGINP.PASSO(1), PASSO);
  EXPECT_FALSE(CINEMATICA_OK);
  const auto b = righe(con);
  ASSERT_EQ(b.size(), 9u) << con;
  // Angle, time, radius, pressure angle and the follower's motion as without C.
  for (int i : {0, 1, 2, 3, 6, 7, 8}) EXPECT_EQ(b[i], a[i]) << i;
  // The stress window is open and the thrust is the crank's torque over the follower's
  // arm, along the normal: the profile record of the box gives the arm and the angle.
  ASSERT_EQ(fio::open(40, "profil." + PID.str(), "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  RecordProfilo r{}, trovato{};
  int ios = 0, k = 0, passo = -1;
  const double angolo = std::stod(b[0].substr(21, 10));
  for (; LEGGI_RECORD_PROFILO(40, r, ios); ++k)
    if (std::fabs(r.TETA - angolo) < 5e-4) {
      trovato = r;
      passo = k;
    }
  fio::close(40);
  ASSERT_GT(passo, 0);
  const double t = passo * double(LEGINP.TFINE(1, 1) / float(PASSI));
  EXPECT_NEAR(t, std::stod(b[1].substr(21, 10)), 5e-4);
  const double atteso = std::fabs(coppia(t) * 1000 / trovato.E) / std::cos(trovato.PRESS * cfx::PI / 180);
  EXPECT_NEAR(std::fabs(std::stod(b[4].substr(21, 10))), atteso, 1e-3 * atteso + 1e-3) << con;
  EXPECT_GT(std::fabs(std::stod(b[5].substr(21, 10))), 0) << con;
  for (int i : {4, 5}) EXPECT_EQ(std::stod(a[i].substr(21, 10)), 0) << senza;
}

}  // namespace
