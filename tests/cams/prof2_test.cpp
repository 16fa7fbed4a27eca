// The cam profile of the four follower kinds against closed forms, from motion tables
// written here: a harmonic rise, then a rest.
#include <cmath>
#include <limits>

#include "app/textutil.h"
#include "cams/prof2.h"
#include "cfx.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"

using namespace cfx;

namespace {

// Feeds PROF2 motion tables with a known law and compares each profile record with geometry worked
// out independently in double precision. The Profile fixture carries a case through: it stores the
// follower in the global cam settings, writes the table, opens both units, runs PROF2 and reads
// the records back. Follower kind, sense of rotation and dimensions are global state, so they must
// be set before the coefficients are fetched and PROF2 is called. Three tests go beyond closed
// forms: a cam that cannot be made, an infinite radius and an empty table. The last test compares
// two runs of PROF2 with each other.
constexpr int UM = 31, UP = 8;
constexpr double TOLMM = 1e-3, TOLDEG = 1e-3;

struct Punto {
  double x, y;
};
Punto versore(double a) { return {std::cos(a), std::sin(a)}; }
// Signed: positive when b lies anticlockwise of a. The rocking tests use it for the sign of a
// curvature and, with a unit vector as a, for the distance of a point from a line.
double cross(Punto a, Punto b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// The results stay in members because run uses ASSERT macros, which need a void function. A failed
// ASSERT there leaves only run, not the test, so the test bodies check stato themselves.
class Profile : public Dir {
 protected:
  EstremiProfilo est;
  std::vector<RecordProfilo> recs;
  // Neither 0 nor 1, the two outcomes tested, so a first run that stops before PROF2 cannot pass
  // for a success.
  int stato = -1;
  // Store the follower, write the table, run the profile and read it back.
  template <class F>
  void run(int kind, std::vector<float> in, float verso, int n, double th_end, double wd, F law) {
    // The order matters: kind, dimensions and sense go into the store first, and GET_OLD_COMMON
    // and GET_COEFF_P below take PROF2's arguments from it.
    SET_INPUTDATI_CEDENTE(kind, in);
    SET_TIPO_CEDENTE(kind);
    DEFCED.VERSO_ROTAZ = verso;
    scrivi_tabella("moto.bin", n, th_end, wd, law);
    ASSERT_EQ(fio::open(UM, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
    ASSERT_EQ(fio::open(UP, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
    float R, T, AT, E, ANG, V;
    GET_OLD_COMMON(kind, R, T, AT, E, ANG, V);
    int kt, kp, kb;
    GET_COEFF_P(kt, kp, kb);
    PROF2(kt, kp, kb, T, AT, E, ANG, stato, UM, UP, est, float(wd));
    // PROF2 leaves the unit after the last record it wrote; reading has to start again from the
    // first.
    fio::rewind(UP);
    recs.clear();
    RecordProfilo r{};
    int ios = 0;
    while (LEGGI_RECORD_PROFILO(UP, r, ios)) recs.push_back(r);
    // The read loop ends on a fault as well as at the end of the file; only the end-of-file code
    // shows that all records were read.
    EXPECT_EQ(ios, fio::IOS_EOF);
    // Both units are released so that the next run of a loop can open the same numbers and names.
    fio::close(UM);
    fio::close(UP);
  }
};

TEST_F(Profile, TranslatingRollerAgainstTheClosedForm) {
  // Lengths are in mm, AT in degrees, BETA in radians. The store takes the roller's diameter,
  // hence 2 * Rr in the call below.
  const double T = 50, Rr = 10, H = 20, BETA = PI / 2, AT = 30;
  for (double E : {0.0, 8.0, -10.0})
    for (float sig : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << "E " << E << " sigma " << sig);
      auto law = [&](double th) { return armonica(th, H, BETA); };
      run(1, {float(2 * Rr), float(T), float(AT), float(E)}, sig, 121, 180, 60, law);
      ASSERT_EQ(stato, 0);
      ASSERT_EQ(recs.size(), 121u);
      double rmin = 1e9, rmax = -1e9;
      for (int i = 0; i < 121; ++i) {
        const RecordProfilo& r = recs[i];
        const double th = angolo(i, 121, 180);
        const Moto m = law(th);
        // The cam is held still and the follower turned round it, so the stroke direction starts
        // at AT and moves by sig * th.
        const double f1 = AT * PI / 180 + sig * th;
        const Punto e1 = versore(f1), n1 = versore(f1 + PI / 2);
        const Punto P{(T + m.s) * e1.x + E * n1.x, (T + m.s) * e1.y + E * n1.y};
        // Differentiating P by th gives q along the stroke and sig (T + s) across it, so the
        // pressure angle has the tangent |q| / (T + s). On the rest with E = 8 that is 8 / 70,
        // about 6.5 degrees.
        const double q = m.s1 - sig * E;
        // Profile point: the roller's radius from the pitch point, towards the cam.
        EXPECT_NEAR(std::hypot(r.X - P.x, r.Y - P.y), Rr, TOLMM) << i;
        // Two points lie Rr from P along the normal; this picks the inner one, which the distance
        // check alone would not do.
        EXPECT_LT(std::hypot(r.X, r.Y), std::hypot(P.x, P.y)) << i;
        EXPECT_NEAR(r.PRESS, std::atan(std::fabs(q) / (T + m.s)) * 180 / PI, TOLDEG) << i;
        // Radius of curvature of the pitch curve, less the roller's radius. On the rest with E =
        // 0, q is 0 and T + s is 70, so it gives 70 - 10 = 60.
        const double rho = std::pow(q * q + (T + m.s) * (T + m.s), 1.5) /
                               (q * (2 * m.s1 - sig * E) + (T + m.s) * (T + m.s - m.s2)) -
                           Rr;
        EXPECT_NEAR(r.RHO, rho, 2e-3 * std::max(1.0, std::fabs(rho))) << i;
        EXPECT_NEAR(r.TETA, 180.0 * i / 120, 1e-3);
        rmin = std::min(rmin, double(r.RHO));
        rmax = std::max(rmax, double(r.RHO));
      }
      // The stored extremes have been through ARROTO, so the same rounding is applied to the
      // record extremes before the exact comparison.
      float a = float(rmax), b = float(rmin);
      ARROTO(a);
      ARROTO(b);
      EXPECT_EQ(est.RMAX, a);
      EXPECT_EQ(est.RMIN, b);
      EXPECT_FLOAT_EQ(est.TETA1, 0);
      EXPECT_NEAR(est.TETA2, 180, 1e-3);
    }
}

TEST_F(Profile, RestOfATranslatingRollerIsACircle) {
  for (float sig : {1.0f, -1.0f}) {
    // With T = 50 and a roller of diameter 20, the contact stays 50 - 10 = 40 from the cam's axis.
    // The 37 records are 10 degrees apart.
    run(1, {20, 50, 0, 0}, sig, 37, 360, 90, [](double) { return Moto{0, 0, 0}; });
    ASSERT_EQ(stato, 0);
    ASSERT_EQ(recs.size(), 37u);
    EXPECT_NEAR(recs[0].X, 40, TOLMM);
    EXPECT_NEAR(recs[0].Y, 0, TOLMM);
    // Both values are the same direction, from the profile point back to the axis; the sign
    // follows the sense of rotation.
    EXPECT_NEAR(recs[0].PSI, sig > 0 ? 180 : -180, TOLDEG);
    for (const RecordProfilo& r : recs) {
      EXPECT_NEAR(std::hypot(r.X, r.Y), 40, TOLMM);
      EXPECT_NEAR(r.PRESS, 0, TOLDEG);
      EXPECT_NEAR(r.RHO, 40, TOLMM);
    }
    EXPECT_EQ(est.RMIN, 40.0f);
    EXPECT_EQ(est.RMAX, 40.0f);
    EXPECT_EQ(est.SMAX, 0.0f);
    EXPECT_NEAR(est.XMAX, 40, TOLMM);
    // The extremes of X are met on records, because the 10 degree step lands on both 0 and 180
    // degrees.
    EXPECT_NEAR(est.XMIN, -40, TOLMM);
  }
}

TEST_F(Profile, TranslatingFlatFace) {
  // The rise is s = 10 (1 - cos th), so s + s'' is 10 throughout it and the radius of curvature T
  // + s + s'' is 50.
  const double T = 40, H = 20, BETA = PI, AT = 25;
  auto law = [&](double th) { return armonica(th, H, BETA); };
  for (float sig : {1.0f, -1.0f}) {
    SCOPED_TRACE(sig);
    // Face at right angles to the stroke: on the rise the profile is the circle of
    // radius 50 about -10 e(AT), the pressure angle 0.
    run(2, {float(AT + 90), float(T), float(AT)}, sig, 91, 180, 45, law);
    ASSERT_EQ(stato, 0);
    const Punto c{-10 * std::cos(AT * PI / 180), -10 * std::sin(AT * PI / 180)};
    for (int i = 0; i < 91; ++i) {
      const RecordProfilo& r = recs[i];
      const Moto m = law(angolo(i, 91, 180));
      // The contact slides along the face by the derivative of the stroke: 10 mm at 90 degrees, to
      // the side given by the sense.
      EXPECT_NEAR(r.E, sig * m.s1, TOLMM) << i;
      EXPECT_NEAR(r.PRESS, 0, TOLDEG) << i;
      EXPECT_NEAR(r.RHO, T + m.s + m.s2, 1e-2) << i;  // 50 on the rise
      // The last record, at 180 degrees, sits where the rise ends and is left out of the circle
      // check.
      if (i < 90) {
        EXPECT_NEAR(std::hypot(r.X - c.x, r.Y - c.y), 50, TOLMM) << i;
      }
    }
    // A face tilted 20 degrees more: the pressure angle is 20 degrees throughout.
    run(2, {float(AT + 110), float(T), float(AT)}, sig, 91, 180, 45, law);
    ASSERT_EQ(stato, 0);
    // The face keeps its angle to the stroke, so its normal does too and the pressure angle does
    // not depend on the cam angle.
    for (const RecordProfilo& r : recs) EXPECT_NEAR(r.PRESS, 20, TOLDEG);
  }
}

TEST_F(Profile, RockingRollerAgainstThePitchCurve) {
  // T and AT place the rocker's pivot, B is the arm, AB the arm's starting angle in degrees, and H
  // the swing in radians.
  const double T = 80, B = 50, Rr = 10, AB = 120, AT = 10, H = 0.3, BETA = PI / 2;
  auto law = [&](double th) { return armonica(th, H, BETA); };
  for (float sig : {1.0f, -1.0f}) {
    SCOPED_TRACE(sig);
    run(3, {float(2 * Rr), float(T), float(AT), float(AB), float(B)}, sig, 121, 180, 30, law);
    ASSERT_EQ(stato, 0);
    ASSERT_EQ(recs.size(), 121u);
    for (int i = 0; i < 121; ++i) {
      const RecordProfilo& r = recs[i];
      const double th = angolo(i, 121, 180);
      const Moto m = law(th);
      const double f1 = AT * PI / 180 + sig * th, f2 = AB * PI / 180 + m.s + sig * th;
      const Punto P{T * std::cos(f1) + B * std::cos(f2), T * std::sin(f1) + B * std::sin(f2)};
      // Rate of f2 per radian of cam: the rocker's own motion plus the turning of the frame. P1
      // and P2 below are the first and second derivatives of P by th.
      const double w2 = m.s1 + sig;
      const Punto P1{-T * sig * std::sin(f1) - B * w2 * std::sin(f2), T * sig * std::cos(f1) + B * w2 * std::cos(f2)};
      const Punto P2{-T * std::cos(f1) - B * w2 * w2 * std::cos(f2) - B * m.s2 * std::sin(f2),
                     -T * std::sin(f1) - B * w2 * w2 * std::sin(f2) + B * m.s2 * std::cos(f2)};
      // With sig = -1 the pitch curve is traced clockwise and the cross product changes sign; the
      // factor sig restores a positive radius for a convex cam.
      const double rho = sig * std::pow(std::hypot(P1.x, P1.y), 3) / cross(P1, P2) - Rr;
      // Angle between the arm and the line from cam axis to pivot. The term sig * th is in both f1
      // and f2, so it cancels.
      const double lam = AB * PI / 180 + m.s - AT * PI / 180;
      // Ratio of the pitch point's velocity across the arm to that along it. At the start lam is
      // 110 degrees, giving 22.6 / 75.2 and a pressure angle of about 16.8 degrees.
      const double press = std::atan(std::fabs(B * (1 + sig * m.s1) + T * std::cos(lam)) /
                                     std::fabs(T * std::sin(lam)));
      EXPECT_NEAR(std::hypot(r.X - P.x, r.Y - P.y), Rr, TOLMM) << i;
      EXPECT_NEAR(r.PRESS, press * 180 / PI, TOLDEG) << i;
      EXPECT_NEAR(r.RHO, rho, 2e-3 * std::max(1.0, std::fabs(rho))) << i;
    }
  }
}

TEST_F(Profile, RockingFlatFaceWithOffset) {
  const double T = 90, D = 6, AB = 100, AT = 0, H = 0.25, BETA = PI;
  auto law = [&](double th) { return armonica(th, H, BETA); };
  for (float sig : {1.0f, -1.0f}) {
    SCOPED_TRACE(sig);
    run(4, {float(D), float(T), float(AT), float(AB)}, sig, 91, 180, 20, law);
    ASSERT_EQ(stato, 0);
    for (int i = 0; i < 91; ++i) {
      const RecordProfilo& r = recs[i];
      const double th = angolo(i, 91, 180);
      const Moto m = law(th);
      const double f1 = AT * PI / 180 + sig * th, f2 = AB * PI / 180 + m.s + sig * th;
      // The point of the rocker line that has no velocity across the line relative to the cam. At
      // the start it is -90 cos(100 degrees), about 15.6 mm, for both senses. The derivative m.s1
      // is at most 0.125 here, so the divisor stays away from zero.
      const double e = -sig * T * std::cos(f1 - f2) / (m.s1 + sig);
      EXPECT_NEAR(r.E, e, TOLMM) << i;
      // The contact lies D off the rocker line, at the foot e from the pivot.
      const Punto piv{T * std::cos(f1), T * std::sin(f1)}, u = versore(f2);
      const Punto d{r.X - piv.x, r.Y - piv.y};
      EXPECT_NEAR(std::fabs(cross(u, d)), D, TOLMM) << i;
      EXPECT_NEAR(d.x * u.x + d.y * u.y, e, TOLMM) << i;
      EXPECT_NEAR(r.PRESS, std::atan(D / std::fabs(e)) * 180 / PI, TOLDEG) << i;
    }
  }
}

TEST_F(Profile, FlatFaceTurningWithTheCamCannotBeMade) {
  // A rocking flat whose rotation cancels the cam's: kb v + ω = 0 on the second record.
  const double wd = 30, w = wd * PI / 180;
  // Five records over 40 degrees are 10 degrees, or 0.175 rad, apart, so only the second falls in
  // the window. There s' = -1 with sig = 1 makes s' + sig zero, and the contact has no finite
  // position.
  run(4, {0, 90, 0, 100}, 1.0f, 5, 40, wd, [&](double th) {
    return th > 0.1 && th < 0.2 ? Moto{0.1, -1, 0} : Moto{0, 0, 0};
  });
  (void)w;
  EXPECT_EQ(stato, 1);
  ASSERT_FALSE(boxes().empty());
  EXPECT_NE(boxes().back().find("NON E' POSSIBILE REALIZZARE LA CAMMA"), std::string::npos);
  EXPECT_EQ(recs.size(), 1u);  // the records before the fault stay
  // A cam that does not turn.
  platform::script_ui().reset();
  run(2, {90, 40, 0}, 1.0f, 5, 40, 0.0, [](double) { return Moto{0, 0, 0}; });
  EXPECT_EQ(stato, 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].find("NON E' POSSIBILE REALIZZARE LA CAMMA"), std::string::npos);
}

TEST_F(Profile, StraightPitchCurveHasAnInfiniteRadiusKeptOutOfTheExtremes) {
  // A roller at rest whose acceleration cancels the centripetal term on one record:
  // the normal acceleration of the pitch point is zero there.
  float wd = 0.5f / 0.017453292f;
  while (RAD(wd) != 0.5f) wd = std::nextafter(wd, 100.0f);
  // The centripetal term T w^2 at 0.5 rad/s, 12.5 mm/s2. The speed has to convert to exactly 0.5,
  // since any remainder would leave a huge but finite radius.
  const float a = 50.0f * 0.25f;
  {
    // Records hold time, position, velocity and acceleration. They are written directly so that
    // the middle one carries this acceleration to the last bit.
    std::ofstream f("moto.bin", std::ios::binary);
    put(f, {0, 0, 0, 0});
    put(f, {1, 0, 0, a});
    put(f, {2, 0, 0, 0});
  }
  SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 0});
  SET_TIPO_CEDENTE(1);
  DEFCED.VERSO_ROTAZ = 1;
  ASSERT_EQ(fio::open(UM, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  ASSERT_EQ(fio::open(UP, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  PROF2(1, 0, 0, 50, 0, 0, 90, stato, UM, UP, est, wd);
  ASSERT_EQ(stato, 0);
  fio::rewind(UP);
  RecordProfilo r{};
  int ios = 0;
  std::vector<float> rho;
  while (LEGGI_RECORD_PROFILO(UP, r, ios)) rho.push_back(r.RHO);
  // The infinite radius does not stop the run: its record is written and the one after it follows.
  ASSERT_EQ(rho.size(), 3u);
  EXPECT_NEAR(rho[0], 40, TOLMM);
  EXPECT_TRUE(std::isinf(rho[1]));
  EXPECT_FALSE(std::isnan(rho[1]));
  // Only the two ordinary records count here, each with 50 - 10 = 40; the infinite one would
  // otherwise be the maximum.
  EXPECT_EQ(est.RMAX, 40.0f);
  EXPECT_EQ(est.RMIN, 40.0f);
  EXPECT_EQ(est.AMAX, 15.0f);  // 12.5 tidied
}

TEST_F(Profile, EmptyTableEndsAtOnce) {
  // With no records in the table, the end of file at the first read is a normal end, not an error.
  // The profile file must still be readable as an empty one.
  run(1, {20, 50, 0, 0}, 1.0f, 0, 0, 10, [](double) { return Moto{0, 0, 0}; });
  EXPECT_EQ(stato, 0);
  EXPECT_TRUE(recs.empty());
}

// A linear driver's law tabulated at a step that divides none of its moving segments
// (a rest, a cycloidal rise of 20 mm, a rest, a harmonic return over a 1 s turn of the
// cam, as refined by the cam window's W): the profile from that table is the profile
// of the law itself at the same instants, within the interpolation of the table.
TEST_F(Profile, ProfileOfATabulatedLawFollowsTheLaw) {
  reset_leginp();
  RESET_DATAB();
  reset_unitinp();
  const float passo = 0.0015749f;
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = passo;
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.ITIPO(1, 1) = 2;
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = 1;
  LEGINP.TFINE(1, 1) = 1.0f;
  // Fills segment i of the driver's cycle: its form, end time, end position and factors. DAL
  // counts from 1, hence k + 1. NTRAT is set to i, so the calls must run upwards and the last one
  // leaves the segment count at 4.
  auto segmento = [](int i, int forma, float fine, float h, std::vector<float> f) {
    LEGINP.ISOTTPT(i, 1, 1) = forma;
    LEGINP.TEFG(i, 1, 1) = fine;
    LEGINP.HF(i, 1, 1) = h;
    for (std::size_t k = 0; k < f.size(); ++k) LEGINP.DAL(int(k) + 1, i, 1, 1) = f[k];
    LEGINP.NTRAT(1, 1) = i;
  };
  segmento(1, 1, 0.2f, 0.0f, {1, 0, 1, 1, 1, 0, 1});
  segmento(2, 2, 0.45f, 20.0f, {.25f, 0, .25f, 0, .25f, 0, .25f});
  segmento(3, 1, 0.6f, 20.0f, {1, 0, 1, 1, 1, 0, 1});
  segmento(4, 3, 1.0f, 0.0f, {0, 0, .5f, 0, .5f, 0, 0});
  ASSERT_EQ(ALLPOS(true, 0), 0);
  const int UL = UNITINP.NUNIT(1);
  std::vector<float> tempi;
  {
    fio::rewind(UL);
    float r[4];
    while (fio::read_record_into(UL, r, sizeof r) == 0) tempi.push_back(r[0]);
    // The table is opened again by name on another unit below, so it is released here.
    fio::close(UL);
  }
  // 634 whole steps of 0.0015749 s reach 0.9985 s, which makes 635 instants with the one at zero;
  // the count includes one more to finish the 1 s cycle.
  ASSERT_EQ(tempi.size(), 636u);
  // The law in closed form at the stored instants.
  std::ofstream f("esatto.bin", std::ios::binary);
  // Taking the stored instants makes record k of both tables fall at the same time, so the
  // profiles can be compared index by index.
  for (float t : tempi) {
    double s = 0, v = 0, a = 0;
    if (t > 0.2 && t < 0.45) {
      // x is the time since the segment began. Halfway, at x = 0.125, s is 10 mm and v is 160
      // mm/s.
      const double T = 0.25, x = t - 0.2, w = 2 * PI / T;
      s = 20 * (x / T - std::sin(w * x) / (2 * PI));
      v = 20 * (1 - std::cos(w * x)) / T;
      a = 20 * w / T * std::sin(w * x);
    } else if (t >= 0.45 && t <= 0.6) {
      s = 20;
    } else if (t > 0.6) {
      const double T = 0.4, x = t - 0.6, w = PI / T;
      s = 20 - 10 * (1 - std::cos(w * x));
      v = -10 * w * std::sin(w * x);
      a = -10 * w * w * std::cos(w * x);
    }
    put(f, {t, float(s), float(v), float(a)});
  }
  // Flushes the table to disk before PROF2 reads it.
  f.close();
  // As run does, but on an existing table and at 360 degrees a second, one turn in the 1 s cycle.
  // It returns a value, so it can use only EXPECT checks. Both calls write the same profil.bin,
  // which is why the records are copied out.
  auto profilo = [&](const std::string& tabella) {
    const std::vector<float> seguace = {20.0f, 50.0f, 30.0f, 0.0f};
    SET_INPUTDATI_CEDENTE(1, seguace);
    SET_TIPO_CEDENTE(1);
    DEFCED.VERSO_ROTAZ = 1.0f;
    EXPECT_EQ(fio::open(UM, tabella, "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
    EXPECT_EQ(fio::open(UP, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
    float R, T, AT, E, ANG, V;
    GET_OLD_COMMON(1, R, T, AT, E, ANG, V);
    int kt, kp, kb;
    GET_COEFF_P(kt, kp, kb);
    PROF2(kt, kp, kb, T, AT, E, ANG, stato, UM, UP, est, 360.0f);
    EXPECT_EQ(stato, 0);
    fio::rewind(UP);
    std::vector<RecordProfilo> out;
    RecordProfilo r{};
    int ios = 0;
    while (LEGGI_RECORD_PROFILO(UP, r, ios)) out.push_back(r);
    fio::close(UM);
    fio::close(UP);
    return out;
  };
  const auto dal_file = profilo(UNITINP.NOMEFILE(1).trimmed());
  const auto esatto = profilo("esatto.bin");
  ASSERT_EQ(dal_file.size(), esatto.size());
  ASSERT_EQ(dal_file.size(), tempi.size());
  for (std::size_t k = 0; k < esatto.size(); ++k) {
    const RecordProfilo &a = dal_file[k], &b = esatto[k];
    const double t = tempi[k];
    EXPECT_NEAR(std::hypot(a.X - b.X, a.Y - b.Y), 0.0, 2e-3) << "t " << t;
    EXPECT_NEAR(a.PRESS, b.PRESS, 5e-3) << "t " << t;
    // The curvature follows the acceleration, which jumps at the harmonic's ends.
    if (std::fabs(t - 0.6) > 2e-4 && std::fabs(t - 1.0) > 2e-4 && std::fabs(t - 0.2) > 2e-4) {
      // The return begins at about -617 mm/s2 straight after a rest, so an instant beside such a
      // jump can take its acceleration from either side. The tolerance grows with the radius once
      // that exceeds 1 mm.
      EXPECT_NEAR(a.RHO, b.RHO, 2e-3 * std::max(1.0f, std::fabs(b.RHO))) << "t " << t;
    }
  }
}
