/*
 * Computes the cam profile by letting the follower turn around a still cam. PROF2 reads the motion
 * table row by row, finds the follower's reference point, its velocity and acceleration in the
 * cam's frame, and moves from it by R along the normal to reach the profile. Each row yields one
 * binary record and widens the extremes in EST. LEGGI_RECORD_PROFILO reads such a record back, so
 * its field order and widths must follow the writer's.
 */
#include "cams/prof2.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "app/messages.h"
#include "app/textutil.h"
#include "cams/defced.h"
#include "model/geometry.h"
#include "platform/units.h"

namespace {

constexpr float PI_2 = 1.5707964f;
constexpr double PI_F = 3.1415927410125732;
constexpr float OMEGA_MIN = 1.0e-6f;

}  // namespace

void PROF2(int KT, int KP, int KB, float T, float AT, float E, float ANG, int& STATO, int UMOTO,
           int UPROF, EstremiProfilo& EST, float WD) {
  float R = 0, t_ = 0, at_ = 0, e_ = 0, ang_ = 0, SIG = 0;
  // Only R and SIG are used from this call; the other values arrive as parameters.
  GET_OLD_COMMON(GET_TIPO_CEDENTE(), R, t_, at_, e_, ang_, SIG);
  const bool rotella = IS_ROTELLA();
  const float ALFA = RAD(AT), BETA0 = RAD(ANG);
  // Reversed starting extremes let the first sample replace them; an empty table leaves them so,
  // with STATO 0.
  EST.XMIN = EST.YMIN = 1.0e7f;
  EST.XMAX = EST.YMAX = -1.0e7f;
  EST.RMIN = 1.0e6f;
  EST.RMAX = -1.0e6f;
  EST.SMAX = EST.VMAX = EST.AMAX = 0;
  float psi_prev = 0;
  fio::rewind(UMOTO);
  fio::rewind(UPROF);
  fio::Record rec;
  bool primo = true;
  for (;;) {
    float m[4] = {0, 0, 0, 0};
    std::size_t got = 0;
    const int ios = fio::read_record_into(UMOTO, m, sizeof m, &got);
    if (ios == fio::IOS_EOF) break;
    if (ios != 0) {
      ERRORE("ERRORE NELLA LETTURA DEL FILE LEGGE1.DAT");
      STATO = 1;
      return;
    }
    const float t = m[0], s = m[1], v = m[2], a = m[3];
    EST.SMAX = std::max(EST.SMAX, std::fabs(s));
    EST.VMAX = std::max(EST.VMAX, std::fabs(v));
    EST.AMAX = std::max(EST.AMAX, std::fabs(a));
    const float TETAD = t * WD;
    if (primo) EST.TETA1 = TETAD;
    EST.TETA2 = TETAD;
    const float TETA = RAD(TETAD);
    const double W = RAD(SIG * WD);
    // Follower line in the frame turning with the cam.
    const double RO = T + KT * s, RO1 = KT * v, RO2 = KT * a;
    const double F1 = float(ALFA + SIG * TETA);
    const double F2 = float(BETA0 + KB * s + SIG * TETA);
    const double F21 = float(KB * v + W);
    const double F22 = KB * a;
    double EC = E, EC1 = 0;
    if (!rotella) {
      // F21 is the turning speed of the face in the cam's frame and the divisor of EC and EC1;
      // near zero no contact point can be found.
      if (std::fabs(F21) <= double(OMEGA_MIN)) {
        ERRORE("NON E' POSSIBILE REALIZZARE LA CAMMA");
        STATO = 1;
        return;
      }
      const double SN = std::sin(F1 - F2), CS = std::cos(F1 - F2);
      // Where the point's velocity runs along the face.
      EC = -(RO * W * CS + RO1 * SN) / F21;
      // Time derivative of EC, needed for the velocity and for the curvature.
      EC1 = ((2 * RO1 * W - F21 * RO1) * CS + (RO2 - RO * W * W + F21 * RO * W) * SN + F22 * EC) /
            (-F21);
    }
    const double VX = RO1 * std::cos(F1) - RO * W * std::sin(F1) - EC * F21 * std::sin(F2) + EC1 * std::cos(F2);
    const double VY = RO1 * std::sin(F1) + RO * W * std::cos(F1) + EC * F21 * std::cos(F2) + EC1 * std::sin(F2);
    const double V2 = VX * VX + VY * VY;
    const double GAMMA = DATAN2G(VY, VX);
    // The normal stands at 90 degrees to the path, on the side given by SIG.
    double PSI = GAMMA + SIG * PI_2;
    const double MU = KT * F1 + KB * (F2 - PI_2);
    const double DELTA = MU - PSI;
    // Absolute sine and cosine fold the angle into 0 to 90 degrees: 150 gives 30.
    const float PRESS = DEG(float(DATAN2G(std::fabs(std::sin(DELTA)), std::fabs(std::cos(DELTA))) +
                                  KP * DATAN2G(std::fabs(R), std::fabs(EC))));
    // Where the point reverses, the velocity turns by 180 degrees and the normal would change
    // side. After 90, a new 270 has cosine -1 and becomes 450, the same direction as 90.
    if (!primo && std::cos(PSI - psi_prev) < 0) PSI += PI_F;
    psi_prev = float(PSI);
    primo = false;
    const double X = RO * std::cos(F1) + EC * std::cos(F2) + R * std::cos(PSI);
    const double Y = RO * std::sin(F1) + EC * std::sin(F2) + R * std::sin(PSI);
    // Normal acceleration of the reference point, and the radius of its path.
    const double D = (RO2 - RO * W * W) * std::cos(F1 - PSI) - 2 * W * RO1 * std::sin(F1 - PSI) -
                     (F22 * EC + 2 * F21 * EC1) * std::sin(F2 - PSI) - F21 * F21 * EC * std::cos(F2 - PSI);
    // Where the path straightens the radius is infinite, and stays out of the extremes.
    float RHO = std::numeric_limits<float>::infinity();
    const double q = V2 / D;
    // The profile lies R away from the path: a path radius of 40 with R 10 gives 30.
    if (D != 0 && std::isfinite(q)) RHO = float(q) - R;
    // The type of each argument sets the field's width; a float in place of a double would shift
    // all that follows.
    rec.clear();
    rec.put(TETAD);
    rec.put(X);
    rec.put(Y);
    rec.put(PRESS);
    rec.put(RHO);
    rec.put(DEG(float(PSI)));
    rec.put(EC);
    rec.put(F1 - ALFA);
    rec.put(MU);
    if (rec.write(UPROF) != 0) {
      ERRORE("ERRORE NELLA SCRITTURA DEL FILE PROFIL.DAT !!");
      STATO = 1;
      return;
    }
    if (std::isfinite(RHO)) {
      EST.RMIN = std::min(EST.RMIN, RHO);
      EST.RMAX = std::max(EST.RMAX, RHO);
    }
    EST.XMIN = std::min(EST.XMIN, float(X));
    EST.XMAX = std::max(EST.XMAX, float(X));
    EST.YMIN = std::min(EST.YMIN, float(Y));
    EST.YMAX = std::max(EST.YMAX, float(Y));
  }
  ARROTO(EST.RMAX);
  ARROTO(EST.RMIN);
  ARROTO(EST.SMAX);
  ARROTO(EST.VMAX);
  ARROTO(EST.AMAX);
  STATO = 0;
}

bool LEGGI_RECORD_PROFILO(int U, RecordProfilo& R, int& IOS) {
  // The file holds 56 packed bytes, while the struct usually has padding before its doubles; so
  // the fields are copied one by one and not as a block.
  unsigned char b[BYTES_RECORD_PROFILO];
  std::size_t got = 0;
  IOS = fio::read_record_into(U, b, sizeof b, &got);
  if (IOS != 0) return false;
  // A record cut short is an error, not the end of the file.
  if (got < sizeof b) {
    IOS = fio::IOS_BAD_RECORD;
    return false;
  }
  const unsigned char* p = b;
  auto take = [&p](auto& v) {
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
  };
  take(R.TETA);
  take(R.X);
  take(R.Y);
  take(R.PRESS);
  take(R.RHO);
  take(R.PSI);
  take(R.E);
  take(R.ROT);
  take(R.MU);
  return true;
}
