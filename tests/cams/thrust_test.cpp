// Keys C and D of the cam window on the results of a real kinetostatic analysis: a
// slider-crank loaded on its piston, the crank driver's law profiled for a rocking roller
// follower. The driver torque is known by virtual work, the thrust is that torque over the
// contact arm of each profile record, the pressure is the textbook line contact.
#include "../diagrams/dfx.h"
#include "../graphics/recorder.h"
#include "../kinetostatics/cfx.h"
#include "follower_fx.h"
#include "cams/defced.h"
#include "cams/prof.h"
#include "cams/prof2.h"
#include "cams/spinta.h"
#include "diagrams/grafcin.h"
#include "kinetostatics/grafforze.h"
#include "kinetostatics/incognite.h"

using namespace dfx;

namespace {

constexpr double OMEGA = 0.2;  // rad/s: the crank turns 0.6 rad, the rocker's swing
constexpr float TMAX = 3.0f, PASSO = 0.1f, P = 100.0f;
constexpr double RULLO = 10, LARGHEZZA = 10;

// Driver torque (N*m) of the slider-crank at crank time T under P along the slide.
double coppia(double t) {
  const double r = 50, ecc = 10, l = std::hypot(90.0, 30.0), th = std::atan2(40.0, 30.0) + OMEGA * t;
  const double h = r * std::sin(th) - ecc, q = std::sqrt(l * l - h * h);
  return -P * (-r * std::sin(th) - h * r * std::cos(th) / q) / 1000.0;
}

std::vector<std::vector<double>> tabella(const std::string& name, std::size_t skip) {
  std::vector<std::vector<double>> t;
  const auto l = cfx::lines(name);
  for (std::size_t i = skip; i < l.size(); ++i) {
    std::istringstream is(l[i]);
    std::vector<double> v;
    for (double x; is >> x;) v.push_back(x);
    t.push_back(v);
  }
  return t;
}

}  // namespace

class CamThrust : public Dir, public ConRegistratore {
 protected:
  void SetUp() override {
    Dir::SetUp();
    RESET_DATIFORZE();
    RESET_MASSE();
    RESET_INCOGNITE();
    RESET_GRAFFORZE();
    CARICO_CAMMA = CaricoCamma{};
    DEFCED = Defced{};
  }
  void TearDown() override {
    // The mechanism, its load, its results and the unknowns stay with this test.
    RESET_STATE();
    RESET_KIN();
    RESET_DATAB();
    RESET_DATAC();
    reset_leginp();
    reset_unitinp();
    RESET_DATISCELTA();
    RESET_DATIFORZE();
    RESET_MASSE();
    RESET_INCOGNITE();
    RESET_GRAFFORZE();
    CARICO_CAMMA = CaricoCamma{};
    Dir::TearDown();
  }
};

TEST_F(CamThrust, KeysCAndDOnTheSliderCrankDriverTorque) {
  cfx::biella_manovella();
  bool ok = false;
  EQUAUT(ok);
  ASSERT_TRUE(ok);
  CIN_RICERCA();
  cfx::azione(1, 1, 3, 0, P, 0.0f);  // along the slide, on the piston
  LEGINP.TMAX(1) = TMAX;
  LEGINP.PASSO(1) = PASSO;
  const float tc = TMAX;  // one cycle over the analysis, the law tabulated that long
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TCICLO(1, 1) = tc;
  LEGINP.TFINE(1, 1) = TMAX;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.DAL(1, 4, 1, 1) = float(OMEGA * tc * 180.0 / cfx::PI);
  LEGINP.DAL(3, 4, 1, 1) = float(OMEGA);
  int result = -1, maxit = 30;
  float toll = 1e-7f;
  bool interrupted = true, esc = true;
  SPEED(result, toll, maxit, interrupted, esc);
  ASSERT_EQ(result, SPEED_OK);
  CINEMATICA_OK = true;
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(shown());
  // The numbering is lost (another level's set-up would change it): the cam must number
  // the unknowns again as the analysis did.
  INCOGNITE.SIS_R.fill(0);
  INCOGNITE.SIS_I.fill(0);
  INCOGNITE.NINC = 0;

  SET_COMMENT("#");
  SET_LARGHEZZA_CONTATTO(float(LARGHEZZA));
  SET_MATERIALI_DEFAULT();
  ALLPOS(false, 1);
  DATISCELTA.FLAGLEGGE = LOGICO(true);
  DATISCELTA.NMOV = 1;
  auto& ui = platform::script_ui();
  follower_fx::rullo_oscillante(ui, RULLO);
  keys("C");
  keys("D");
  ui.file_answers.push_back((dir / "Press.dat").string());
  keys("G");
  ui.box_answers.push_back(platform::IDYES);
  int esito = -1;
  PROF(true, 1, 2, TMAX, UNITINP.NUNIT(1), esito);
  EXPECT_EQ(esito, 2);
  ASSERT_TRUE(CINETOSTATICA_OK);

  // The profile records, for the arm and the angles of every row.
  ASSERT_EQ(fio::open(40, "profil." + PID.str(), "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  std::vector<RecordProfilo> prof;
  RecordProfilo r{};
  int ios = 0;
  while (LEGGI_RECORD_PROFILO(40, r, ios)) prof.push_back(r);
  fio::close(40);
  const auto dati = tabella(NOMEDATI.trimmed(), 1);
  ASSERT_EQ(prof.size(), std::size_t(std::lround(TMAX / PASSO)) + 1);
  ASSERT_EQ(dati.size(), prof.size()) << ::testing::PrintToString(shown());

  // Materials: 1/E* = sum (1 - nu^2)/E, nu = 1/m.
  float E1, E2, m1, m2;
  GET_MATERIALI_CEDCAM(E1, E2, m1, m2);
  const double inv_e = (1 - 1.0 / (double(m1) * m1)) / E1 + (1 - 1.0 / (double(m2) * m2)) / E2;
  double smax = 0, pmax = 0;
  for (std::size_t i = 0; i < dati.size(); ++i) {
    const auto& d = dati[i];
    ASSERT_EQ(d.size(), 7u);
    const double t = d[1];
    EXPECT_NEAR(t, i * PASSO, 1e-4);
    EXPECT_NEAR(d[0], prof[i].TETA, 1e-3);
    // Thrust along the rocker: the torque (N*m) over the arm (mm); normal to the profile
    // through the pressure angle.
    const double tt = coppia(t) * 1000 / prof[i].E;
    const double s = std::fabs(tt) / std::cos(prof[i].PRESS * cfx::PI / 180);
    EXPECT_NEAR(std::fabs(d[2]), s, 1e-3 * s + 1e-3) << t;
    const double rr = std::fabs(1 / double(prof[i].RHO) + 1 / RULLO);
    const double p = std::sqrt(s / LARGHEZZA / (cfx::PI * inv_e) * rr);
    EXPECT_NEAR(std::fabs(d[3]), p, 2e-3 * p) << t;
    EXPECT_EQ(d[2] < 0, d[3] < 0) << t;
    smax = std::max(smax, s);
    pmax = std::max(pmax, p);
  }
  ASSERT_GT(smax, 10.0);  // a real load, not zeros
  float sm = 0, pm = 0;
  GET_SPINTAPRESSMAX(sm, pm);
  EXPECT_NEAR(sm, smax, 1e-3 * smax);
  EXPECT_NEAR(pm, pmax, 2e-3 * pmax);

  // The stress diagrams' time range is the analysis'.
  float t0 = -1, t1 = -1;
  GET_T_MINMAX(t0, t1);
  EXPECT_EQ(t0, 0.0f);
  EXPECT_NEAR(t1, TMAX, 1e-5);

  // D: angle, time, thrust and pressure of every row.
  const auto l = cfx::lines((dir / "Press.dat").string());
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0], "  Alfa_[gradi]  tempo_[s]  Spinta_[N]  Pressione_[MPa]");
  const auto press = tabella((dir / "Press.dat").string(), 1);
  ASSERT_EQ(press.size(), dati.size());
  for (std::size_t i = 0; i < press.size(); ++i) {
    ASSERT_EQ(press[i].size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(press[i][k], dati[i][k], 1e-4 * (1 + std::fabs(dati[i][k])));
  }
}
