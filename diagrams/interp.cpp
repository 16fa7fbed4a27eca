/*
 * Looks up values at an abscissa by scanning a table from its first entry, and fits a circle
 * through three points to find the foot of a point on it. INTERPOLAT and INTERPOLAFILE share one
 * scan of text files and differ in who opens the unit. INTERPOLAT2 makes the same scan on binary
 * records and keeps its rows in the shared INTERP2, so each call overwrites the rows of the one
 * before. The coefficients from CIRCONF_PER3PUNTI have the form DIST_PUNTOCIRC takes, also when
 * the circle becomes a line.
 */
#include "diagrams/interp.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/keys.h"
#include "app/messages.h"
#include "platform/runtime.h"
#include "platform/units.h"

namespace {

// One entry of a two-column text file: 0, IOS_EOF, or an error.
int leggi_coppia(int U, float& X, float& Y) {
  fio::ListRead r(U);
  r >> X >> Y;
  return r.end();
}

// The interpolation rule on a two-column text file open on U.
void interpola_testo(int U, float& X, float& Y, bool& OK) {
  OK = true;
  // Each call scans from the start, so abscissas may be asked for in any order.
  fio::rewind(U);
  float x1 = 0, y1 = 0;
  int ios = leggi_coppia(U, x1, y1);
  if (ios > 0) {
    OK = false;
    return;
  }
  if (ios == fio::IOS_EOF) {
    // An empty file has no entry to clamp to.
    OK = false;
    return;
  }
  if (x1 >= X) {
    X = x1;
    Y = y1;
    return;
  }
  for (;;) {
    float xk = 0, yk = 0;
    ios = leggi_coppia(U, xk, yk);
    if (ios == fio::IOS_EOF) {
      X = x1;
      Y = y1;
      return;
    }
    if (ios > 0) {
      OK = false;
      return;
    }
    if (xk >= X) {
      const float dx = xk - x1;
      // The negated test also refuses a NaN, which dx <= 0 would let through.
      if (!(dx > 0)) {
        OK = false;
        return;
      }
      // With entries (0, 10) and (2, 20), X = 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
      Y = y1 + (yk - y1) * (X - x1) / dx;
      return;
    }
    x1 = xk;
    y1 = yk;
  }
}

// One record of the binary file: abscissa and DIM values into LXX.
int leggi_record(int U, float& X, int DIM) {
  float buf[11] = {};
  std::size_t got = 0;
  int ios = fio::read_record_into(U, buf, sizeof buf, &got);
  if (ios != 0) return ios;
  // The abscissa counts too: DIM = 6 needs 7 reals, 28 bytes.
  if (got < std::size_t(DIM + 1) * 4) return fio::IOS_BAD_RECORD;
  X = buf[0];
  for (int i = 1; i <= DIM; ++i) INTERP2.LXX(i) = buf[i];
  return 0;
}

}  // namespace

void INTERPOLAT(int U, float& X, float& Y, bool& OK) {
  if (U == 0 || !ISOPEN_U(U)) {
    OK = false;
    return;
  }
  interpola_testo(U, X, Y, OK);
}

void INTERPOLAFILE(std::string_view FILE, float& X, float& Y, bool& OK) {
  OK = false;
  const int U = GETUNIT();
  if (U <= 0) return;
  int ierr = 0;
  JOPEN(U, FILE, "SEQUENTIAL", "FORMATTED", "OLD", ierr, "File: /[S]:interpolaFile()");
  if (ierr != 0) {
    // The name may end in a null or in blanks; both are cut for the message.
    std::string_view nome = FILE.substr(0, FILE.find('\0'));
    while (!nome.empty() && nome.back() == ' ') nome.remove_suffix(1);
    ERRORE("Impossibile aprire il file " + std::string(nome) + std::string(1, '\0'));
    return;
  }
  interpola_testo(U, X, Y, OK);
  JCLOSE(U, "File: /[S]:interpolaFile()");
}

void INTERPOLAT2(int U, float& X, float* VX, int DIM, bool& OK) {
  if (U == 0 || !ISOPEN_U(U)) {
    OK = false;
    return;
  }
  if (DIM < 1 || DIM > 10) {
    platform::console_write("Errore nella InterpolaT2(): Dimensione = " + std::to_string(DIM) + " 0 <dim<=10 ");
    // Wait for Enter.
    char c = 0;
    do GET_CHAR(c);
    while (c != '\r' && c != '\n');
    OK = false;
    return;
  }
  OK = true;
  fio::rewind(U);
  float x1 = 0;
  int ios = leggi_record(U, x1, DIM);
  if (ios != 0) {
    // Read error, or an empty file: there is no entry to clamp to.
    OK = false;
    return;
  }
  if (x1 >= X) {
    X = x1;
    for (int i = 1; i <= DIM; ++i) VX[i - 1] = INTERP2.LXX(i);
    return;
  }
  for (;;) {
    // The row is saved before the next read overwrites LXX.
    INTERP2.LXXPR = INTERP2.LXX;
    float xk = 0;
    ios = leggi_record(U, xk, DIM);
    if (ios == fio::IOS_EOF) {
      X = x1;
      for (int i = 1; i <= DIM; ++i) VX[i - 1] = INTERP2.LXXPR(i);
      INTERP2.LXX = INTERP2.LXXPR;
      return;
    }
    if (ios != 0) {
      OK = false;
      return;
    }
    if (xk >= X) {
      const float dx = xk - x1;
      if (!(dx > 0)) {
        OK = false;
        return;
      }
      for (int i = 1; i <= DIM; ++i)
        VX[i - 1] = INTERP2.LXXPR(i) + (INTERP2.LXX(i) - INTERP2.LXXPR(i)) * (X - x1) / dx;
      return;
    }
    x1 = xk;
  }
}

void CIRCONF_PER3PUNTI(float& X1, float& Y1, float& X2, float& Y2, float& X3, float& Y3, float& A, float& B,
                       float& C, float& D) {
  float q = ((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1)) / 4.0f;
  if (q == 0.0f) {
    q = ((X2 - X3) * (X2 - X3) + (Y2 - Y3) * (Y2 - Y3)) / 4.0f;
    if (q == 0.0f) {
      A = B = C = D = 0.0f;
      return;
    }
    std::swap(X1, X3);
    std::swap(Y1, Y3);
  }
  const float g = X2 - X1, h = Y2 - Y1;
  // D is twice the signed area of the triangle, hence 0 for points on a line.
  D = (Y3 - Y1) * g - (X3 - X1) * h;
  const float mx = (X1 + X2) / 2.0f, my = (Y1 + Y2) / 2.0f;
  const float o = -((X3 - mx) * (X3 - mx) + (Y3 - my) * (Y3 - my) - q);
  // The sum of D times the circle on diameter P1P2 and o times the line P1P2, with o such that P3
  // fits. For (0, 0), (2, 0), (1, 1): D = 2, o = 0, A = -4, B = C = 0, the unit circle about (1,
  // 0).
  A = -h * o - 2.0f * D * mx;
  B = g * o - 2.0f * D * my;
  C = D * (mx * mx + my * my - q) - o * (g * Y1 - h * X1);
}

void DIST_PUNTOCIRC(float X0, float Y0, float A, float B, float C, float D, float& XF, float& YF, float& DIST) {
  const float gx = 2.0f * D * X0 + A, gy = 2.0f * D * Y0 + B;
  const float len = std::sqrt(gx * gx + gy * gy);
  // The centre of a circle gives no direction to move in; the all-zero coefficients of three equal
  // points end here too.
  if (len < 1e-8f) {
    XF = YF = 0.0f;
    DIST = -1.0f;
    return;
  }
  const float nx = gx / len, ny = gy / len;
  const float a = D * (nx * nx + ny * ny);
  const float b = A * nx + B * ny + 2.0f * D * (nx * X0 + ny * Y0);
  const float c = D * (X0 * X0 + Y0 * Y0) + A * X0 + B * Y0 + C;
  float t = 0.0f;
  if (a != 0.0f) {
    const float disc = b * b - 4.0f * a * c;
    if (disc >= 0.0f) {
      const float s = std::sqrt(disc);
      const float n1 = -(b + s), n2 = s - b;
      // Both roots share the divisor 2a, so the smaller numerator marks the nearer crossing. For
      // x^2 + y^2 - 1 = 0 and the point (3, 0): a = 1, b = 6, c = 8, numerators -8 and -4, t = -2,
      // foot (1, 0).
      t = (std::fabs(n1) < std::fabs(n2) ? n1 : n2) / (2.0f * a);
    }
  } else if (b != 0.0f) {
    t = -c / b;
  }
  XF = X0 + t * nx;
  YF = Y0 + t * ny;
  DIST = std::sqrt((t * nx) * (t * nx) + (t * ny) * (t * ny));
}
