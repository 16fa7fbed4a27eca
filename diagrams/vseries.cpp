// Series run of command V: every analysis step read back, the picked item's values
// written to the diagram file, the scale header, the diagram viewer.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "diagrams/datiscelta.h"
#include "diagrams/output1.h"
#include "diagrams/plot1d.h"
#include "diagrams/rifrel.h"
#include "diagrams/stepreader.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/lawunits.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Output / [S]: Output1()";
// 4-byte constants widened to double.
constexpr double DUEPI = 6.2831854820251465, TREPIMEZZI = 4.71238899230957, PIMEZZI = 1.5707963705062866;

// A NaN value fails the comparison, so the maximum found so far is kept.
float massimo(float m, float v) {
  const float a = std::fabs(v);
  return a >= m ? a : m;
}

bool nodo_valido(int n) { return n >= 1 && n <= 300; }

// A node number outside 1 to 300 gives the origin, so a pair with one such node is measured from
// (0, 0).
void posizione(int n, float& x, float& y) {
  x = y = 0;
  if (!nodo_valido(n)) return;
  x = DATAB.XSOL(n);
  y = DATAB.YSOL(n);
}

// Sliding direction from NODOI(1) towards NODORIF; false when it has length 0.
bool direzione(float& ux, float& uy) {
  float x1, y1, xr, yr;
  posizione(DATISCELTA.NODOI(1), x1, y1);
  posizione(DATISCELTA.NODORIF, xr, yr);
  // The length is exactly 0 when both nodes coincide or when both numbers are out of range;
  // stopping there avoids a division by zero.
  const float l = static_cast<float>(std::hypot(double(xr - x1), double(yr - y1)));
  if (l == 0.0f) return false;
  ux = static_cast<float>((xr - x1) / l);
  uy = static_cast<float>((yr - y1) / l);
  return true;
}

void chiudi_serie() {
  JCLOSE(U_XY, TAG);
  JCLOSE(U_VA, TAG);
  CLOSINP();
  JCLOSE(U_SVA, TAG);
  JCLOSE(U_SVN, TAG);
  JCLOSE(U_SVG, TAG);
}

}  // namespace

// A vector of code 6 takes its driver's values, one of code 7 adds its driver's to those of the
// vectors it depends on, and any other takes the solved unknown KVETT(1, V). With none of these,
// both results stay 0.
void VEL_ANGOLARE(int V, float& OM, float& AL) {
  OM = AL = 0;
  if (V < 1 || V > 204) return;
  const int c = DATAC.NVINP(1, V);
  if (c > 0 && DATAC.KODE(V) == 6) {
    OM = KINAZ.VELOC(c);
    AL = KINAZ.ACC(c);
    return;
  }
  if (c > 0 && DATAC.KODE(V) == 7) {
    OM = KINAZ.VELOC(c);
    AL = KINAZ.ACC(c);
    int i = DATAC.INDDIP(V);
    // The guard ends the walk after 204 vectors, even if the INDDIP links form a ring.
    for (int guard = 0; i > 0 && i <= 204 && guard < 204; ++guard) {
      // A vector of code 4 adds nothing itself; the one it depends on is used in its place.
      if (DATAC.KODE(i) == 4) {
        i = DATAC.INDDIP(i);
        if (i <= 0 || i > 204) break;
      }
      // A driver's speed comes before a solved unknown; a vector with neither adds 0 and the walk
      // goes on.
      const int d = DATAC.NVINP(1, i);
      if (d > 0) {
        OM += KINAZ.VELOC(d);
        AL += KINAZ.ACC(d);
      } else if (DATAC.KVETT(1, i) > 0) {
        OM += KINRIS.SOLVEL(DATAC.KVETT(1, i));
        AL += KINRIS.SOLACC(DATAC.KVETT(1, i));
      }
      i = DATAC.INDDIP(i);
    }
    return;
  }
  if (DATAC.KVETT(1, V) > 0) {
    OM = KINRIS.SOLVEL(DATAC.KVETT(1, V));
    AL = KINRIS.SOLACC(DATAC.KVETT(1, V));
  }
}

int SERIE_V(int KIND, int NODO, std::string_view CAPTION, bool& LEAVE) {
  const int L = DATAB.LIVELLO;
  const Datiscelta& S = DATISCELTA;
  LEAVE = false;
  // 1. Diagram file.
  int ierr = 0;
  JOPEN(U_VA, NOMEVA.view(), "SEQUENTIAL ", "UNFORMATTED ", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE_APERTURA(NOMEVA.str());
    PERCORSO_ERRORE_V();
    return SERIE_ERRORE;
  }
  fio::rewind(U_VA);
  // 2. Maxima and the series state.
  float mx[6];
  // Magnitudes are never negative, so the first step replaces these values; a series without steps
  // carries them into the header.
  for (float& m : mx) m = -1.0e9f;
  bool primo = true;
  VSTATO.GIRI = 0;
  float x0 = 0, y0 = 0;
  const bool nodo = KIND == SCELTA_NODO;
  const bool patt = LG(S.FLAGPATT), legge = LG(S.FLAGLEGGE);
  const int v1 = S.IVET(1);
  // This case is tested before the law, so such a vector gets records of zeros even when a driver
  // is set.
  const bool zero = !patt && v1 >= 1 && v1 <= 204 && DATAC.KODE(v1) == 1;

  // 3. One record per step.
  for (;;) {
    const int st = LEGGI_PASSO_V();
    if (st == PASSO_FINE) break;
    if (st == PASSO_ERRORE) {
      PERCORSO_ERRORE_V();
      return SERIE_ERRORE;
    }
    float rec[7];
    int n = 0;
    if (nodo) {
      const float xs = DATAB.XSOL(NODO), ys = DATAB.YSOL(NODO);
      float z1 = 0, z2 = 0, z3 = 0, z4 = 0, z5 = 0, z6 = 0, z7 = 0;
      if (primo) {
        MOVEA(xs, ys);
        INK(6);
        // In relative mode the first position, carried into the moving frame, becomes the origin
        // of the diagram. In absolute mode x0 and y0 stay 0 and the records hold plain
        // coordinates.
        if (!VSTATO.ASSOLUTO) {
          x0 = xs;
          y0 = ys;
          MOTI_RELATIVI(x0, y0, z1, z2, z3, z4, z5, z6, z7);
        }
      }
      DRAWA(xs, ys);
      float x = xs, y = ys, ang = 0, vx = KINRIS.TAUX(NODO), vy = KINRIS.TAUY(NODO), om = 0;
      float ax = KINRIS.GAMMAX(NODO), ay = KINRIS.GAMMAY(NODO), al = 0;
      // The call changes its arguments in place, hence the copies: the path on screen keeps using
      // the untransformed xs and ys.
      MOTI_RELATIVI(x, y, ang, vx, vy, om, ax, ay, al);
      rec[0] = TEMPO;
      rec[1] = x - x0;
      rec[2] = y - y0;
      rec[3] = vx;
      rec[4] = vy;
      rec[5] = ax;
      rec[6] = ay;
      n = 7;
    } else {
      float x1, y1, x2, y2;
      posizione(S.NODOI(1), x1, y1);
      posizione(S.NODOF(1), x2, y2);
      if (primo) {
        // A slider moved by a law also comes here, as its values are read from the driver and need
        // no guide direction.
        if (!patt || legge) {
          VSTATO.ANG0 = 0;
          if (!VSTATO.ASSOLUTO) {
            float phi0 = static_cast<float>(DATAN2G(double(y2 - y1), double(x2 - x1)));
            float z = 0, z1 = 0, z2 = 0, z3 = 0, z4 = 0, z5 = 0, z6 = 0, z7 = 0;
            MOTI_RELATIVI(z, z1, phi0, z2, z3, z4, z5, z6, z7);
            // Brought into 0 to 2 pi, the same range as the angle of each step, so that the two
            // can be subtracted.
            VSTATO.ANG0 = phi0 < 0 ? double(phi0) + DUEPI : double(phi0);
          }
          VSTATO.ANGPREC = VSTATO.ANG0;
          VSTATO.GIRI = 0;
        } else {
          float ux, uy;
          if (!direzione(ux, uy)) {
            ERRORE(std::string("Err. la guida ha lunghezza nulla") + '\0');
            chiudi_serie();
            return SERIE_GUIDA_NULLA;
          }
          // Projection of the picked vector on the sliding direction at the first step; taking it
          // off later makes the sliding start from 0.
          VSTATO.S0 = double((x2 - x1) * ux + (y2 - y1) * uy);
        }
        INK(1);
        MOVEA(x1, y1);
        DRAWA(x2, y2);
      }
      float s = 0, v = 0, a = 0;
      if (zero) {
        // A vector of code 1 does not move.
      } else if (!patt && !legge) {
        VEL_ANGOLARE(v1, v, a);
        float phi = static_cast<float>(DATAN2G(double(y2 - y1), double(x2 - x1)));
        float z = 0, z1 = 0, z3 = 0, z4 = 0, z6 = 0, z7 = 0;
        MOTI_RELATIVI(z, z1, phi, z3, z4, v, z6, z7, a);
        if (phi < 0) phi = static_cast<float>(double(phi) + DUEPI);
        // Passing from the last quarter to the first adds a turn: 6.2 then 0.1 gives GIRI 1 and an
        // angle of 6.383 less ANG0. The reverse takes one off: in absolute mode a first angle of
        // 5.0 follows ANGPREC 0, so it is shown as -1.283. Steps must be short enough to land in
        // these quarters.
        if (VSTATO.ANGPREC > TREPIMEZZI && phi <= PIMEZZI)
          ++VSTATO.GIRI;
        else if (VSTATO.ANGPREC <= PIMEZZI && phi > TREPIMEZZI)
          --VSTATO.GIRI;
        const float giri = float(VSTATO.GIRI) * 6.2831855f;
        s = static_cast<float>((double(phi) - VSTATO.ANG0) + double(giri));
        VSTATO.ANGPREC = phi;
      } else if (legge) {
        s = KINAZ.POSIZ(S.NMOV);
        v = KINAZ.VELOC(S.NMOV);
        a = KINAZ.ACC(S.NMOV);
      } else {
        // Worked out again at each step, because the guide may turn with its link.
        float ux, uy;
        if (!direzione(ux, uy)) {
          ERRORE(std::string("Err. la guida ha lunghezza nulla") + '\0');
          chiudi_serie();
          return SERIE_GUIDA_NULLA;
        }
        const int r = S.NODORIF;
        const int pr = nodo_valido(r) ? DATAB.PUMEC(r, L) : 0;
        // On a guide of code 11 the position is read from the step, and speed and acceleration are
        // the node's vectors projected on TGUIDA.
        if (nodo_valido(pr) && DATAB.KOD(pr, L) == 11) {
          const float t1 = VSTEP.TGUIDA(1, r), t2 = VSTEP.TGUIDA(2, r);
          s = VSTEP.SGUIDA(r);
          v = KINRIS.TAUX(r) * t1 + KINRIS.TAUY(r) * t2;
          a = KINRIS.GAMMAX(r) * t1 + KINRIS.GAMMAY(r) * t2;
        } else {
          // With direction (0.6, 0.8), a vector (3, 4) and S0 = 2, the sliding is 1.8 - 2 + 3.2 =
          // 3.
          s = static_cast<float>((double((x2 - x1) * ux) - VSTATO.S0) + double((y2 - y1) * uy));
          // Here the second unknown of the vector is used, not the first as for angular speed;
          // without one, v and a stay 0.
          const int u = (v1 >= 1 && v1 <= 204) ? DATAC.KVETT(2, v1) : 0;
          if (u >= 1 && u <= 230) {
            v = KINRIS.SOLVEL(u);
            a = KINRIS.SOLACC(u);
          }
        }
      }
      rec[0] = TEMPO;
      rec[1] = s;
      rec[2] = v;
      rec[3] = a;
      n = 4;
    }
    fio::write_record(U_VA, rec, std::size_t(n) * sizeof(float));
    // rec[0] is the time and has no maximum, so mx is one place behind rec.
    for (int i = 1; i < n; ++i) mx[i - 1] = massimo(mx[i - 1], rec[i]);
    primo = false;
  }
  // Nothing of an earlier, longer series stays behind.
  fio::endfile(U_VA);

  // 4. Files closed.
  chiudi_serie();

  // 5. Header.
  JOPEN(U_TMP, NOMETMP.view(), "SEQUENTIAL ", "UNFORMATTED ", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE_APERTURA(NOMETMP.str());
    PERCORSO_ERRORE_V();
    return SERIE_ERRORE;
  }
  fio::rewind(U_TMP);
  fio::Record r;
  if (nodo) {
    // A node's header is six maxima, the node number as a 4-byte integer and three zeros; any
    // other item has just three maxima.
    for (int i = 0; i < 6; ++i) r.put(mx[i]);
    r.put(static_cast<int32_t>(NODO));
    for (int i = 0; i < 3; ++i) r.put(0.0f);
  } else {
    // The small addition keeps the scale above 0 when a quantity is zero throughout.
    for (int i = 0; i < 3; ++i) r.put(mx[i] + 0.0001f);
  }
  r.write(U_TMP);
  fio::endfile(U_TMP);
  JCLOSE(U_TMP, TAG);

  // 6. The diagrams.
  if (nodo)
    PLOT1D(LEAVE);
  else
    PLOT2D(LG(S.FLAGASTA), patt, legge, false, S.NMOV, S.IVET(1), S.NODOI(1), S.NODOF(1), LEAVE, CAPTION);
  return SERIE_OK;
}
