// The whole road: a four-bar analysed, command V on its rocker, key C, the follower
// dialog answered for a rocking roller, Profila, then V out of the cam window. The
// profile file holds one record per diagram record, on the closed form of the rocker.
#include "../diagrams/dfx.h"
#include "../graphics/recorder.h"
#include "../kinematics/kin_fixtures.h"
#include "cams/defced.h"
#include "cams/prof.h"
#include "cams/prof2.h"
#include "diagrams/output1.h"
#include "kinematics/speed.h"

#include <cstdlib>
#include <sstream>

using namespace dfx;

namespace {

constexpr double W = 2.0;
constexpr float TMAX = 1.5f, PASSO = 0.05f;

void analyse() {
  kfx::four_bar();
  const float ciclo = 2 * TMAX;
  LEGINP.TMAX(1) = TMAX;
  LEGINP.PASSO(1) = PASSO;
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TSIN(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = ciclo;
  LEGINP.TFINE(1, 1) = ciclo;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.DAL(1, 4, 1, 1) = float(W * ciclo * 180.0 / PI);
  LEGINP.DAL(3, 4, 1, 1) = float(W);
  LEGINP.DAL(5, 4, 1, 1) = 0.0f;
  int result = -1;
  float toll = 1e-6f;
  int maxit = 30;
  bool interrupted = true, esc = true;
  SPEED(result, toll, maxit, interrupted, esc);
  ASSERT_EQ(result, SPEED_OK);
  CINEMATICA_OK = true;
}

}  // namespace

class CamRoad : public Dir, public ConRegistratore {};

TEST_F(CamRoad, RockerOfAFourBarProfiledFromItsDiagram) {
  DEFCED = Defced{};
  SET_COMMENT("#");
  SET_LARGHEZZA_CONTATTO(1);
  SET_MATERIALI_DEFAULT();
  analyse();
  double cx, cy;
  kfx::four_bar_c(0, cx, cy);
  const double mx = (cx + kfx::FB_G) / 2, my = cy / 2;
  window_at(float(mx), float(my));
  typed_pick('K', 0, float(mx), float(my));  // the middle of the rocker
  keys("C");
  const double T = 80, AT = 0, AB = 120, B = 60, Rr = 10;
  auto& ui = platform::script_ui();
  ui.dialog_set_checked(1287, true);
  ui.dialog_set_text(1266, fio::list_real(float(2 * Rr)));
  ui.dialog_set_text(1289, fio::list_real(float(T)));
  ui.dialog_set_text(1290, fio::list_real(float(AT)));
  ui.dialog_set_text(1291, fio::list_real(float(AB)));
  ui.dialog_set_text(1292, fio::list_real(float(B)));
  ui.dialog_press(1334);
  keys("V");
  ui.box_answers.push_back(platform::IDYES);
  keys("\x1b");  // the viewer ended as with V: out of the pick
  OUTPUT1("V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione");
  EXPECT_EQ(GET_TIPO_CEDENTE(), 3);

  const auto va = records(NOMEVA.str());
  ASSERT_EQ(fio::open(40, "profil." + PID.str(), "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  std::vector<RecordProfilo> p;
  RecordProfilo r{};
  int ios = 0;
  while (LEGGI_RECORD_PROFILO(40, r, ios)) p.push_back(r);
  ASSERT_EQ(p.size(), va.size());
  ASSERT_EQ(p.size(), std::size_t(std::lround(TMAX / PASSO)) + 1);
  // Cam speed: 360 degrees over the analysis time; anticlockwise (the dialog's sense
  // as the store held it).
  const double wd = 360.0 / TMAX, sig = -1;
  const double s0 = kfx::rocker_angle(0);
  auto pitch = [&](double t, double& x, double& y) {
    const double th = wd * t * PI / 180, s = kfx::rocker_angle(W * t) - s0;
    const double f1 = AT * PI / 180 + sig * th, f2 = AB * PI / 180 + s + sig * th;
    x = T * std::cos(f1) + B * std::cos(f2);
    y = T * std::sin(f1) + B * std::sin(f2);
  };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double t = va[i][0];
    EXPECT_NEAR(va[i][1], kfx::rocker_angle(W * t) - s0, 1e-4) << t;
    double x, y, xa, ya, xb, yb;
    const double h = 1e-5;
    pitch(t, x, y);
    pitch(t - h, xa, ya);
    pitch(t + h, xb, yb);
    // The roller's radius from the pitch point along the normal, turned a quarter
    // from the velocity against the cam's sense.
    const double vx = (xb - xa) / (2 * h), vy = (yb - ya) / (2 * h), v = std::hypot(vx, vy);
    const double qx = x + Rr * (-sig * vy / v), qy = y + Rr * (sig * vx / v);
    EXPECT_NEAR(p[i].X, qx, 1e-3) << t;
    EXPECT_NEAR(p[i].Y, qy, 1e-3) << t;
  }
}

namespace {

// Largest distance between consecutive profile points of the profile file.
double passo_punti(std::vector<RecordProfilo>& p) {
  p.clear();
  fio::close(40);
  if (fio::open(40, "profil." + PID.str(), "SEQUENTIAL", "UNFORMATTED", "OLD") != 0) return -1;
  RecordProfilo r{};
  int ios = 0;
  while (LEGGI_RECORD_PROFILO(40, r, ios)) p.push_back(r);
  fio::close(40);
  double d = 0;
  for (std::size_t i = 1; i < p.size(); ++i) d = std::max(d, std::hypot(p[i].X - p[i - 1].X, p[i].Y - p[i - 1].Y));
  return d;
}

bool programma(const char* nome) { return std::system((std::string("command -v ") + nome + " >/dev/null 2>&1").c_str()) == 0; }

}  // namespace

TEST_F(CamRoad, ToolsOfTheRockerCam) {
  DEFCED = Defced{};
  SET_COMMENT("#");
  SET_LARGHEZZA_CONTATTO(1);
  SET_MATERIALI_DEFAULT();
  analyse();
  CINETOSTATICA_OK = true;  // results of the old step
  double cx, cy;
  kfx::four_bar_c(0, cx, cy);
  const double mx = (cx + kfx::FB_G) / 2, my = cy / 2;
  window_at(float(mx), float(my));
  typed_pick('K', 0, float(mx), float(my));
  keys("C");
  auto& ui = platform::script_ui();
  ui.dialog_set_checked(1287, true);
  ui.dialog_set_text(1266, "20");
  ui.dialog_set_text(1289, "80");
  ui.dialog_set_text(1290, "0");
  ui.dialog_set_text(1291, "120");
  ui.dialog_set_text(1292, "60");
  ui.dialog_press(1334);
  // W: the largest distance halved, then the point file.
  keys("W");
  ui.dialog_set_text(1353, "1.0");
  ui.dialog_press(1);
  ui.file_answers.push_back((dir / "rocker.cmm").string());
  // T: the data table; ? with A typed: the box for 90 degrees; P: A4 at 1:1.
  keys("T");
  ui.file_answers.push_back((dir / "Camma.dat").string());
  keys("?A");
  ui.dialog_set_text(1353, "90");
  ui.dialog_press(1);
  ui.box_answers.push_back(platform::IDOK);
  keys("\x1b");
  keys("P");
  ui.dialog_press(1);
  ui.dialog_set_text(1353, "1");
  ui.dialog_press(1);
  ui.file_answers.push_back((dir / "rocker.plt").string());
  keys("V");
  ui.box_answers.push_back(platform::IDYES);
  keys("\x1b");
  OUTPUT1("V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione");
  // The refined step, and points no farther apart than asked (within a few per cent);
  // the kinetostatic results of the old step are no longer valid.
  EXPECT_LT(LEGINP.PASSO(1), PASSO);
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_TRUE(CINEMATICA_OK);
  std::vector<RecordProfilo> p;
  const double d = passo_punti(p);
  EXPECT_LE(d, 1.05);
  EXPECT_GT(d, 0.5);
  EXPECT_EQ(p.size(), std::size_t(std::lround(TMAX / LEGINP.PASSO(1))) + 1);
  // The motion rebuilt from the new analysis: the rocker's angle.
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), p.size());
  const double s0 = kfx::rocker_angle(0);
  for (const auto& r : va) EXPECT_NEAR(r[1], kfx::rocker_angle(W * r[0]) - s0, 1e-4) << r[0];
  // The point file parsed back: header, every profile point once, closing point, end.
  std::ifstream f(dir / "rocker.cmm");
  std::vector<std::string> l;
  for (std::string s; std::getline(f, s);) l.push_back(s);
  ASSERT_EQ(l.size(), p.size() + 3);
  EXPECT_EQ(l[0].substr(0, 5), " 3,A,");
  EXPECT_EQ(l.back(), " 9999.00000000000,9999.00000000000");
  int trovati = 0;
  for (std::size_t i = 1; i + 2 < l.size(); ++i) {
    double x = 0, y = 0;
    char c = 0;
    std::istringstream q(l[i]);
    q >> x >> c >> y;
    for (const RecordProfilo& r : p)
      if (std::fabs(r.X - x) < 1e-9 && std::fabs(r.Y - y) < 1e-9) {
        ++trovati;
        break;
      }
  }
  EXPECT_EQ(trovati, int(p.size()));
  // The data table has a line per profile record.
  std::ifstream t(dir / "Camma.dat");
  int righe = 0;
  for (std::string s; std::getline(t, s);) ++righe;
  EXPECT_EQ(righe, 20 + int(p.size()));  // the rocker block has five value lines
  // The query's box names the first record at or past 90 degrees.
  std::string box;
  for (const auto& s : ui.shown)
    if (s.kind == "box" && s.text.rfind("ANGOLO CAMMA", 0) == 0) box = s.text;
  ASSERT_FALSE(box.empty());
  const double a = std::stod(box.substr(21, 10));
  EXPECT_GE(a, 90 - 0.5 * 240 * LEGINP.PASSO(1));
  EXPECT_LE(a, 90 + 240 * LEGINP.PASSO(1));
  EXPECT_NE(box.find("[gradi]    \nVELOCITA'   CEDENTE"), std::string::npos);
  // The plot file, read by an independent reader when one is installed.
  ASSERT_TRUE(std::filesystem::exists(dir / "rocker.plt"));
  if (programma("hp2xx")) {
    const std::string c = "hp2xx -q -m eps -f " + (dir / "out.eps").string() + " " + (dir / "rocker.plt").string() +
                          " >/dev/null 2>&1";
    EXPECT_EQ(std::system(c.c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(dir / "out.eps"), 1000u);
  }
}

TEST_F(CamRoad, RefinedDriverLawIsTabulatedAgain) {
  // The crank's own law profiled (a rocker follower on a turning driver); W halves the
  // point spacing by tabulating the law again with the finer step.
  DEFCED = Defced{};
  SET_COMMENT("#");
  SET_LARGHEZZA_CONTATTO(1);
  SET_MATERIALI_DEFAULT();
  analyse();
  ALLPOS(false, 1);
  DATISCELTA.FLAGLEGGE = LOGICO(true);
  DATISCELTA.NMOV = 1;
  auto& ui = platform::script_ui();
  ui.dialog_set_checked(1287, true);
  ui.dialog_set_text(1266, "20");
  ui.dialog_set_text(1289, "80");
  ui.dialog_set_text(1290, "0");
  ui.dialog_set_text(1291, "120");
  ui.dialog_set_text(1292, "60");
  ui.dialog_press(1334);
  keys("W");
  ui.dialog_set_text(1353, "2.0");
  ui.dialog_press(1);
  ui.file_answers.push_back("");  // no file
  keys("G");
  ui.box_answers.push_back(platform::IDYES);
  int esito = -1;
  PROF(true, 1, 2, TMAX, UNITINP.NUNIT(1), esito);
  EXPECT_EQ(esito, 2);
  // The step scaled by the answer over the largest distance the dialog showed.
  double dmax = 0;
  for (const auto& dl : ui.dialogs)
    for (const auto& c : dl.at_start)
      if (dl.id == 174 && c.id == 1353) dmax = std::stod(c.text);
  ASSERT_GT(dmax, 2);
  EXPECT_NEAR(LEGINP.PASSO(1), PASSO * 2 / dmax, 1e-5);
  std::vector<RecordProfilo> p;
  passo_punti(p);
  // The law is tabulated to its end time, two turns of the cam.
  EXPECT_EQ(p.size(), std::size_t(std::lround(2 * TMAX / LEGINP.PASSO(1))) + 1);
  // The driver's file holds the new tabulation, one record per profile record.
  fio::rewind(UNITINP.NUNIT(1));
  std::size_t n = 0;
  float m[4];
  while (fio::read_record_into(UNITINP.NUNIT(1), m, sizeof m) == 0) ++n;
  EXPECT_EQ(n, p.size());
}
