/*
 * Previews one polynomial segment in two passes over a scratch file. The first pass computes
 * samples of displacement, velocity and acceleration, writes them as records of four numbers and
 * tracks their extremes. The second reopens the file, turns the extremes into rounded full scales
 * and draws the curves from the records. The scales must be known before the first curve point is
 * plotted, which is why the samples are stored in between.
 */
#include "lawedit/dispol.h"

#include <cmath>
#include <sstream>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/textutil.h"
#include "graphics/curves.h"
#include "graphics/primitives.h"
#include "lawedit/lawscratch.h"
#include "laws/shapes.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

Power10 COEFF;  // coefficients of the last polynomial previewed

std::string z(std::string s) { return s + '\0'; }

// False at the end of the file, on a read error or when a line does not hold four numbers. After a
// failure r may be partly overwritten, so callers should not take a sample from it.
bool leggi_riga(int u, float r[4]) {
  std::string line;
  if (fio::read_line(u, line) != 0) return false;
  std::istringstream in(line);
  return bool(in >> r[0] >> r[1] >> r[2] >> r[3]);
}

// A time label: F7.2 without its blanks.
std::string etichetta(float t) {
  // The NUL is added before COMPAT squeezes the text and marks where the label ends afterwards.
  // The returned string carries no NUL, so its size is the number of visible characters.
  std::string s = fio::fmt_f(t, 7, 2) + '\0';
  COMPAT(std::span<char>(s.data(), s.size()));
  return s.substr(0, s.find('\0'));
}

}  // namespace

void DISPOL(float T0, float T1, float H, const float* POWER, int N, int I, int J, bool ROT) {
  const float T = T1 - T0;
  // A segment without duration has no samples to show.
  if (!(T > 0)) return;
  float dt = T / 200.0f;
  // Dividing an extremely short duration by 200 can underflow to 0, and the sampling loop would
  // then never pass T.
  if (!(dt > 0)) dt = 0.0001f;
  Power10 p;
  // Ten values are copied whatever N is, so POWER must point to at least ten readable floats.
  for (int k = 1; k <= 10; ++k) p(k) = POWER[k - 1];
  if (N != 12) POLINOMIAL(H, T, p, N, COEFF);

  const std::string nome = NOME_POLI();
  int u = GETUNIT();
  int ierr = -1;
  if (u > 0) JOPEN(u, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, "File: Dispol / [S]: Dispol()");
  if (u <= 0 || ierr != 0) {
    ERRORE(z("Dispol():errore non posso aprire il file"));
    return;
  }
  float smx = 0, smn = 0, vmx = 0, vmn = 0, amx = 0, amn = 0;
  for (int k = 0;; ++k) {
    // Time here runs from the start of the segment. The first sample lies just after 0, so the
    // powers are not evaluated at zero. With T = 2, dt is 0.01 and the samples fall at 0.00005,
    // 0.01, 0.02 and so on.
    const float t = k == 0 ? dt / 200.0f : float(k) * dt;
    if (k > 0 && t > T) break;
    float s = 0, v = 0, a = 0;
    if (N == 12) {
      POLY_0_5(0.0f, H, t, T, J, I, s, v, a);
    } else {
      for (int m = 1; m <= N; ++m) {
        const float e = p(m);
        // The three sums are the polynomial and its first two derivatives, term by term. A term
        // with exponent 3 and coefficient c adds c*t^3, 3*c*t^2 and 6*c*t.
        s += COEFF(m) * std::pow(t, e);
        v += COEFF(m) * e * std::pow(t, e - 1);
        a += COEFF(m) * e * (e - 1) * std::pow(t, e - 2);
      }
    }
    fio::ListLine l;
    l << (T0 + t) << s << v << a;
    fio::write_line(u, l.str());
    smx = std::fmax(smx, s), smn = std::fmin(smn, s);
    vmx = std::fmax(vmx, v), vmn = std::fmin(vmn, v);
    amx = std::fmax(amx, a), amn = std::fmin(amn, a);
  }
  JCLOSE(u, "File: Dispol / [S]: Displol()");
  // The extremes started at 0, so the minimum is never positive and its negation is a magnitude. A
  // velocity between -3 and 2 gives a full scale of 3.
  float fs_s = std::fmax(smx, -smn), fs_v = std::fmax(vmx, -vmn), fs_a = std::fmax(amx, -amn);

  u = GETUNIT();
  ierr = -1;
  if (u > 0) JOPEN(u, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, "File: Dispol / [S]: Displol()");
  if (u <= 0 || ierr != 0) {
    ERRORE(z("Dispol(): errore non posso aprire il file IVA"));
    return;
  }
  fio::rewind(u);
  float r[4] = {T0, 0, 0, 0};
  leggi_riga(u, r);
  // The axis starts at the time of the first record, slightly after T0; T0 stands in if the file
  // has no line.
  const float tA = r[0];
  // Converted before the rounding, so that the rounded figure is the one in degrees that is
  // printed. The displacements read back below are converted to match.
  if (ROT) fs_s = DEG(fs_s);
  fio::rewind(u);
  ARROTO(fs_s);
  ARROTO(fs_v);
  ARROTO(fs_a);
  SWINDO(0, 1, 0, 1);
  ERASE();
  // These floors keep the divisions in the curve loop away from zero when a quantity stays at 0
  // throughout.
  if (!(fs_v > 0.00001f)) fs_v = 0.00001f;
  if (!(fs_a > 0.00001f)) fs_a = 0.00001f;
  if (!(fs_s > 0.0001f)) fs_s = 0.0001f;
  INK(3);
  RIQUADRO();
  MOVABS(0.05f, 0.965f);
  SYMBOL(10, 7, z(fio::fmt_a("LEGGE DI MOTO N^", 18) + fio::fmt_i(I, 3) + " - TRATTO N^ " + fio::fmt_i(J, 3)));
  MOVABS(0.05f, 0.935f);
  SYMBOL(10, 1, z(" Fondo scala Spost.=" + fio::fmt_g(fs_s, 10, 3)));
  MOVABS(0.35f, 0.935f);
  SYMBOL(10, 2, z("Fondo scala Vel.=" + fio::fmt_g(fs_v, 10, 3)));
  MOVABS(0.65f, 0.935f);
  SYMBOL(10, 3, z("Fondo scala Acc.=" + fio::fmt_g(fs_a, 10, 3)));
  MOVABS(0.15f, 0.915f);
  SYMBOL(10, 7, z(ROT ? "[ gradi ] " : "[ mm ] "));
  MOVABS(0.45f, 0.915f);
  SYMBOL(10, 7, z(ROT ? "[ rad/sec ]" : "[ mm/sec ]"));
  MOVABS(0.75f, 0.915f);
  SYMBOL(10, 7, z(ROT ? "[ rad/sec**2 ]" : "[ mm/sec**2 ]"));

  SWINDO(0.01f, 0.98f, 0.005f, 0.75f);
  DWINDO(tA, T1, -1, 1);
  INK(5);
  RIQUADRO();
  INK(6);
  MOVEA(tA, 0);
  DRAWA(T1, 0);
  const std::string e0 = etichetta(tA), e1 = etichetta(T1);
  MOVEA(tA, -0.1f);
  MOVREL(0.002f, 0);
  SYMBOL(10, 7, z(e0));
  // The end label is moved left by its own length, counted in 102nds of the axis. "2.00" has four
  // characters and starts 4.5/102 of the axis before T1.
  MOVEA(T1 - (float(e1.size()) + 0.5f) * (T1 - tA) / 102.0f, -0.1f);
  SYMBOL(10, 7, z(e1));
  INK(6);
  for (int m = 0; m <= 8; ++m) {
    MOVEA(tA + float(m) * (T1 - tA) / 8.0f, 0.025f);
    DRAWR(0, -0.05f);
  }
  // From 0 to 2 s this gives 2 / 0.01 * 0.25 = 50. A step below 1 is raised to 1.
  int passo = int(T1 / dt * 0.25f);
  if (passo < 1) passo = 1;
  bool first = true;
  float y[3] = {0, 0, 0};
  float tl = tA;
  while (leggi_riga(u, r)) {
    if (r[0] > T1) break;
    const float s = ROT ? DEG(r[1]) : r[1];
    y[0] = s / fs_s;
    y[1] = r[2] / fs_v;
    y[2] = r[3] / fs_a;
    tl = r[0];
    PTRAC0(tl, y, 3, first, passo, "SVA", false);
  }
  // The closing call repeats the last good sample, kept in tl and y because r may have been spoilt
  // by the read that ended the loop.
  PTRAC0(tl, y, 3, first, passo, "SVA", true);
  SWINDO(0, 1, 0, 1);
  INK(7);
  JCLOSE(u, "File: Dispol / [S]: Displol()");
}
