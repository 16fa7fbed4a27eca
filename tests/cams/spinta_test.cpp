// Thrust and Hertz contact pressure against the textbook line contact, on profiles
// computed or written here and force files written as the kinetostatic viewer does.
#include <cmath>
#include <fstream>

#include "app/scratch.h"
#include "app/textutil.h"
#include <sstream>
#include "cams/prof.h"
#include "cams/prof2.h"
#include "cams/spinta.h"
#include "cfx.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/units.h"

using namespace cfx;

namespace {

// Checks the thrust and contact pressure that WRITEFILESFORZEPRESSIONI derives from a profile on
// unit UP and from force files in the working directory. The Spinta fixture resets the global
// stores and sets the cam speed that ties the rows of both inputs to the same times. A case then
// fixes the follower kind, writes profile and forces, runs the calculation and parses the text
// tables it leaves. The remaining tests cover stops partway, settings refused at the outset and
// the copy saved for the user.
constexpr int UM = 31, UP = U_PROFILO;

// One profile record without its point. The order of the members matters because righe fills them
// by position.
struct Riga {
  float teta, press, rho, psi;
  double e, rot, mu;
};

// A profile file of hand-written records (point on the x axis at radius 40).
void profilo(const std::vector<Riga>& r) {
  ASSERT_EQ(fio::open(UP, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  fio::Record rec;
  for (const Riga& x : r) {
    // One record buffer serves all rows; without clearing, each row would also carry the fields of
    // those before it.
    rec.clear();
    rec.put(x.teta);
    // The point is put as doubles while the neighbouring angles and the radius are floats; widths
    // and order have to match what the reader of the profile expects. The unit is left open after
    // the last record, and callers pass it on without rewinding.
    rec.put(40.0);
    rec.put(0.0);
    rec.put(x.press);
    rec.put(x.rho);
    rec.put(x.psi);
    rec.put(x.e);
    rec.put(x.rot);
    rec.put(x.mu);
    rec.write(UP);
  }
}

// A constant force v on n text lines of time and value, starting at time 0.
void forze(const std::string& name, int n, float dt, float v) {
  std::ofstream f(name);
  for (int i = 0; i < n; ++i) f << " " << i * dt << " " << v << "\n";
}

std::vector<std::vector<float>> tabella(const std::string& name) {
  std::ifstream f(name);
  std::vector<std::vector<float>> out;
  std::string l;
  while (std::getline(f, l)) {
    std::istringstream s(l);
    std::vector<float> v;
    // Reading stops at the first word that is not a number, so a heading line gives an empty row
    // and is dropped below.
    float x;
    while (s >> x) v.push_back(x);
    if (!v.empty()) out.push_back(v);
  }
  return out;
}

// Textbook line contact: p = sqrt(F' E* / (pi R')).
double hertz(double F, double w, double E1, double nu1, double E2, double nu2, double rho, double r) {
  const double Es = 1 / ((1 - nu1 * nu1) / E1 + (1 - nu2 * nu2) / E2);
  const double Rp = 1 / (1 / rho + (r > 0 ? 1 / r : 0));
  return std::sqrt(F / w * Es / (PI * Rp));
}

}  // namespace

class Spinta : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    // The stores are global, so materials, width, load and step are set afresh for each test.
    RESET_DATAB();
    DATAB.LIVELLO = 1;
    LEGINP.PASSO(1) = 0.1f;
    CARICO_CAMMA = CaricoCamma{};
    SET_MATERIALI_DEFAULT();
    SET_LARGHEZZA_CONTATTO(10);
    SET_OMEGA(RAD(90));  // 90 degrees a second: row i at 9 i degrees and 0.1 i s
  }
  // At 90 degrees a second, 9 degrees take 0.1 s, so row i agrees with line i of a force file
  // written with dt = 0.1.
  std::vector<Riga> righe(int n, float press = 0) {
    std::vector<Riga> r;
    for (int i = 0; i < n; ++i) r.push_back({9.0f * i, press, 40, 0, 0, 0, 0});
    return r;
  }
};

TEST_F(Spinta, HertzOfARestProfileAgainstTheTextbook) {
  // Translating roller D 20, T 50 at rest: the profile is the circle of radius 40.
  SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 0});
  SET_TIPO_CEDENTE(1);
  SET_VERSO_ROTAZ(true);
  // Eleven records over 90 degrees are again 9 degrees apart, in step with the force files below.
  scrivi_tabella("moto.bin", 11, 90, 90, [](double) { return Moto{0, 0, 0}; });
  ASSERT_EQ(fio::open(UM, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  ASSERT_EQ(fio::open(UP, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  EstremiProfilo est;
  int s = -1;
  PROF2(1, 0, 0, 50, 0, 0, 90, s, UM, UP, est, 90);
  ASSERT_EQ(s, 0);
  forze("relx.dat", 11, 0.1f, -1000);
  // A force across the stroke, which must not enter the thrust: combined with 1000 N it would give
  // 1000.0245 and miss the 0.01 tolerance used below.
  forze("rely.dat", 11, 0.1f, 7);
  WRITEFILESFORZEPRESSIONI(UP);
  // The material store holds Poisson numbers, hence 1 / 3.3. E* is about 113880 N/mm2, R' = 1 /
  // (1/40 + 1/10) = 8 mm and the load 100 N/mm, so p = sqrt(100 * 113880 / (8 pi)), about 673.1.
  const double want = hertz(1000, 10, 206845, 1 / 3.3, 206845, 1 / 3.3, 40, 10);
  EXPECT_NEAR(want, 673.1, 0.05);
  const auto p = tabella(NOMEPRESS.trimmed());
  const auto d = tabella(NOMEDATI.trimmed());
  ASSERT_EQ(p.size(), 11u);
  ASSERT_EQ(d.size(), 11u);
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_NEAR(std::fabs(p[i][1]), want, 0.05);
    EXPECT_NEAR(p[i][0], 0.1 * i, 1e-5);
    EXPECT_NEAR(std::fabs(d[i][2]), 1000, 1e-2);  // S
    EXPECT_NEAR(d[i][0], 9.0 * i, 1e-3);          // cam angle
  }
  float smax = 0, pmax = 0;
  GET_SPINTAPRESSMAX(smax, pmax);
  // The rows are compared by absolute value, but the stored maxima have to be positive.
  EXPECT_NEAR(smax, 1000, 1e-2);
  EXPECT_NEAR(pmax, want, 0.05);
  // The scratch table's heading.
  std::ifstream f(NOMEDATI.trimmed());
  std::string h;
  std::getline(f, h);
  EXPECT_EQ(h, "  alfa_[gradi]    tempo_[s]    Spinta_[N]    Pressione_[N/mm^2]    SpintaX_[N]    SpintaY_[N]    "
               "Larghezza_contatto_[mm]    ");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Spinta, FollowerKindsAndTheirSpecialCases) {
  struct Caso {
    int kind;
    float R, forza;  // roller or face offset; force line value
    float press;
    double e;
    float S, p;  // expected abs values
    int box;
  };
  const double p_flat = hertz(100, 10, 206845, 1 / 3.3, 206845, 1 / 3.3, 40, 0);
  // 0.5236 rad is the 30 degree pressure angle of the third case: the thrust rises to about 1154.7
  // N and the pressure to about 723 N/mm2.
  const double p_roll = hertz(1000 / std::cos(0.5236), 10, 206845, 1 / 3.3, 206845, 1 / 3.3, 40, 10);
  const Caso casi[] = {
      {2, 0, -100, 0, 0, 100, float(p_flat), 0},                         // flat face: 1/r = 0
      {1, 0, -1000, 0, 0, 1000, 0, 1},                                   // roller radius 0: p 0, one box
      {1, 10, -1000, 30, 0, float(1000 / std::cos(0.5235988)), float(p_roll), 0},  // S = Tt / cos
      {3, 10, 5, 0, 50, 100, 0, 0},                                      // torque 5 N m at e 50: 100 N
      {4, 0, 5, 30, 50, 100, 0, 0},                                      // rocking flat: Tn = Tt
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.kind * 100 + c.box);
    platform::script_ui().reset();
    // Each case opens the profile unit again, so what the previous one left open is closed first.
    fio::close_all();
    SET_TIPO_CEDENTE(c.kind);
    // Only roller followers need stored dimensions here; the store takes the diameter, hence 2 *
    // R.
    if (c.kind == 1) SET_INPUTDATI_CEDENTE(1, std::vector<float>{2 * c.R, 50, 0, 0});
    if (c.kind == 3) SET_INPUTDATI_CEDENTE(3, std::vector<float>{2 * c.R, 100, 0, 0, 60});
    std::vector<Riga> r = righe(3, c.press);
    for (Riga& x : r) x.e = c.e;
    profilo(r);
    // Rocking followers take their load as a torque from mom.dat, translating ones as a force from
    // relx.dat. The torque is in N m and e in mm, so 5 N m is 5000 N mm, and over 50 mm that is
    // 100 N.
    forze(c.kind >= 3 ? "mom.dat" : "relx.dat", 3, 0.1f, c.forza);
    forze("rely.dat", 3, 0.1f, 0);
    WRITEFILESFORZEPRESSIONI(UP);
    const auto d = tabella(NOMEDATI.trimmed());
    ASSERT_EQ(d.size(), 3u);
    EXPECT_NEAR(std::fabs(d[0][2]), c.S, 0.05);
    // The rocking cases give no expected pressure; the 0 in their rows is not compared.
    if (c.kind <= 2) {
      EXPECT_NEAR(std::fabs(d[0][3]), c.p, 0.05);
    }
    EXPECT_NEAR(d[0][6], c.e, 1e-4);
    const auto b = boxes();
    // The roller of zero radius produces three rows but a single box, and its thrust is still
    // written.
    ASSERT_EQ(int(b.size()), c.box);
    if (c.box) {
      EXPECT_EQ(b[0], "il raggio rotella è nullo\nNon posso calcolare la pressione");
    }
  }
}

TEST_F(Spinta, AThrustTowardsTheCamIsNegativeAndSoIsItsPressure) {
  SET_TIPO_CEDENTE(2);
  // The follower moves along the normal (mu = psi): a push on it (relx < 0) presses the cam.
  profilo(righe(2));
  forze("relx.dat", 2, 0.1f, -100);
  forze("rely.dat", 2, 0.1f, 0);
  WRITEFILESFORZEPRESSIONI(UP);
  const auto d = tabella(NOMEDATI.trimmed());
  ASSERT_EQ(d.size(), 2u);
  EXPECT_LT(d[0][2], 0);
  EXPECT_LT(d[0][3], 0);
  // SX, SY: -cos(psi - rot) S, -sin(psi - rot) S.
  EXPECT_NEAR(d[0][4], 100, 1e-3);
  // Here psi - rot is 0 and S is -100, so the X component is +100 and the Y component 0.
  EXPECT_NEAR(d[0][5], 0, 1e-3);
  float smax = 0, pmax = 0;
  GET_SPINTAPRESSMAX(smax, pmax);
  // The maxima are taken by size, so a negative thrust still gives positive ones.
  EXPECT_GT(smax, 0);
  EXPECT_GT(pmax, 0);
}

TEST_F(Spinta, StopsKeepTheEarlierRowsAndTheStoredMaxima) {
  SET_TIPO_CEDENTE(2);
  SET_SPINTAPRESSMAX(-1, -2);
  struct Caso {
    std::vector<Riga> r;
    int nforze;
    float dt;
    const char* msg;  // nullptr: no message
    std::size_t rows;
    bool stored;
  };
  std::vector<Riga> novanta = righe(4);
  // At 90 degrees the cosine that divides the thrust is zero; the two rows before it stay.
  novanta[2].press = 90;
  std::vector<Riga> piatto = righe(3);
  // A zero radius of curvature would be divided by, so only the first row is written.
  piatto[1].rho = 0;
  const Caso casi[] = {
      {novanta, 4, 0.1f, "Err -> angolo di pressione = 90\nSospendo il calcolo", 2, false},
      {piatto, 3, 0.1f, "Errore: raggio di curvatura nullo\nSospendo il calcolo", 1, false},
      {righe(5), 3, 0.1f, nullptr, 3, false},  // force files end first: maxima kept
      {righe(3), 5, 0.1f, nullptr, 3, true},   // profile ends first: maxima stored
      {righe(3), 3, 0.2f, "I tempi del profilo e delle forze non corrispondono\nSospendo il calcolo", 1, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.rows);
    platform::script_ui().reset();
    fio::close_all();
    // Marker values that no real maximum can equal, set again for each case because a completed
    // run replaces them.
    SET_SPINTAPRESSMAX(-1, -2);
    profilo(c.r);
    forze("relx.dat", c.nforze, c.dt, -100);
    forze("rely.dat", c.nforze, c.dt, 0);
    WRITEFILESFORZEPRESSIONI(UP);
    // Both files keep the rows worked out before the stop. In the last case the times agree at 0,
    // but the second row has 0.1 s against 0.2 s, so one row is left.
    EXPECT_EQ(tabella(NOMESPINTA.trimmed()).size(), c.rows);
    EXPECT_EQ(tabella(NOMEDATI.trimmed()).size(), c.rows);
    const auto b = boxes();
    if (c.msg) {
      ASSERT_EQ(b.size(), 1u);
      EXPECT_EQ(b[0], c.msg);
    } else {
      EXPECT_TRUE(b.empty());
    }
    float smax = 0, pmax = 0;
    GET_SPINTAPRESSMAX(smax, pmax);
    // The maxima change only when the profile is read to its end; any earlier stop leaves the
    // marker in place.
    EXPECT_EQ(smax == -1.0f, !c.stored);
  }
}

TEST_F(Spinta, RefusedSettingsWriteNothing) {
  SET_TIPO_CEDENTE(2);
  // Modulus and Poisson faults share this one message, whichever of the two bodies is at fault.
  const std::string mat = std::string("Errore nella definizione dei materiali\nalmeno uno dei coefficienti di ") +
                          "Elasticita' o di Poisson e' nullo\nSospendo il calcolo";
  struct Caso {
    // m1 and m2 are Poisson numbers, the inverse of the ratio: 3.3 means about 0.303. A number of
    // exactly 1 is refused too, since 1 - nu^2 would be zero.
    float E1, E2, m1, m2, w;
    std::string msg;
  };
  const Caso casi[] = {
      {0, 206845, 3.3f, 3.3f, 10, mat},
      {-206845, 206845, 3.3f, 3.3f, 10, mat},  // a negative modulus is no modulus
      {206845, 206845, 0.5f, 3.3f, 10, mat},   // a Poisson number below 1
      {206845, 206845, 3.3f, 1, 10, mat},
      {206845, 206845, 3.3f, 3.3f, 0, "Errore: larghezza del contato nulla\nSospendo il calcolo"},
  };
  // The inputs are good and written once, so the settings alone cause each refusal.
  profilo(righe(2));
  forze("relx.dat", 2, 0.1f, -100);
  forze("rely.dat", 2, 0.1f, 0);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.msg + " " + std::to_string(c.E1) + " " + std::to_string(c.w));
    platform::script_ui().reset();
    SET_MATERIALI_CEDCAM(c.E1, c.E2, c.m1, c.m2);
    DEFCED.LARGHEZZA_CONTATTO = c.w;  // as a follower file may hold it
    WRITEFILESFORZEPRESSIONI(UP);
    const auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], c.msg);
    // The refusal comes before any output is opened; not even an empty thrust file may appear.
    EXPECT_FALSE(std::filesystem::exists(NOMESPINTA.trimmed()));
  }
  // A missing force file is named.
  platform::script_ui().reset();
  SET_MATERIALI_DEFAULT();
  // The last case left the width at 0. Width and materials are made valid again so that only the
  // missing file can stop the run.
  SET_LARGHEZZA_CONTATTO(10);
  std::filesystem::remove("rely.dat");
  WRITEFILESFORZEPRESSIONI(UP);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], "Impossibile aprire il file rely.dat");
}

TEST_F(Spinta, PressDatCopiesFourColumns) {
  SET_TIPO_CEDENTE(2);
  profilo(righe(3));
  forze("relx.dat", 3, 0.1f, -100);
  forze("rely.dat", 3, 0.1f, 0);
  WRITEFILESFORZEPRESSIONI(UP);
  auto& ui = platform::script_ui();
  // One answer is queued for the file dialog. The first save uses it up, so the second call below
  // finds none and counts as cancelled.
  ui.file_answers.push_back((dir / "Press.dat").string());
  SAVEPRESSIONISPINTA();
  std::ifstream f(dir / "Press.dat");
  std::string h;
  std::getline(f, h);
  EXPECT_EQ(h, "  Alfa_[gradi]  tempo_[s]  Spinta_[N]  Pressione_[MPa]");
  const auto t = tabella((dir / "Press.dat").string());
  const auto d = tabella(NOMEDATI.trimmed());
  ASSERT_EQ(t.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(t[i].size(), 4u);
    // The first four columns must agree with the scratch table; the tolerance grows with the value
    // to allow for the digits lost in printing.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(t[i][k], d[i][k], 1e-3 * (1 + std::fabs(d[i][k])));
  }
  // Cancelled: nothing happens.
  std::filesystem::remove(dir / "Press.dat");
  SAVEPRESSIONISPINTA();
  EXPECT_FALSE(std::filesystem::exists(dir / "Press.dat"));
}
