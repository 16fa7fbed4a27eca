/*
 * Walks through the steps of the last analysis with LEGGI_PASSO_V and turns each into one record
 * of time, displacement, velocity and acceleration. OUTPUT1B chooses where the motion comes from
 * by the subject's flags and codes, while OUTPUT2B subtracts two link rotations. Both hand the
 * values to a Serie, which writes them to the shared unit U_VA and keeps the largest magnitudes.
 * The header can only be written when the Serie is closed, because the maxima are not known
 * earlier.
 */
#include "cams/output1b.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "diagrams/datiscelta.h"
#include "diagrams/output1.h"
#include "diagrams/stepreader.h"
#include "kinematics/kinstate.h"
#include "kinematics/unknowns.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG1 = "File: Output2 / [S]: Output1B()";
constexpr std::string_view TAG2 = "File: Output2 / [S]: Output2B()";
// 4-byte constants widened to double.
constexpr double DUEPI = 6.2831854820251465, TREPIMEZZI = 4.71238911151886, PIMEZZI = 1.5707963705062866;

bool nodo_ok(int n) { return n >= 1 && n <= 300; }
bool vett_ok(int v) { return v >= 1 && v <= 204; }

// A node outside 1..300 counts as lying at 0 instead of indexing the table.
float px(int n) { return nodo_ok(n) ? DATAB.XSOL(n) : 0.0f; }
float py(int n) { return nodo_ok(n) ? DATAB.YSOL(n) : 0.0f; }

// Angle of the link from N1 to N2 in [0, 2 pi).
double angolo(int n1, int n2) {
  double a = DATAN2G(double(py(n2) - py(n1)), double(px(n2) - px(n1)));
  if (a < 0) a += DUEPI;
  return a;
}

// Turn counting of one link against its previous angle.
struct Giri {
  double prec = 0;
  int n = 0;
  // A turn is counted when the angle goes from the last quadrant to the first (6.2 to 0.1 gives
  // +1), and taken off for the reverse. A step must therefore be short enough to land in both
  // quadrants around the crossing. prec has to be seeded with the first angle: left at 0, a first
  // angle of 6.0 would count as -1.
  void passo(double ang) {
    if (prec > TREPIMEZZI && ang <= PIMEZZI) ++n;
    else if (prec <= PIMEZZI && ang > TREPIMEZZI) --n;
    prec = ang;
  }
};

// Diagram file opened after the result files; the maxima; the header at the end.
struct Serie {
  std::string_view tag;
  float mx[3] = {-10000.0f, -10000.0f, -10000.0f};
  bool apri() {
    if (!APRI_RISULTATI_V()) return chiudi(false);
    int ierr = 0;
    JOPEN(U_VA, NOMEVA.view(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, tag);
    if (ierr != 0) {
      ERRORE_APERTURA(NOMEVA.str());
      return chiudi(false);
    }
    fio::rewind(U_VA);
    return true;
  }
  void scrivi(float s, float v, float a) {
    const float rec[4] = {TEMPO, s, v, a};
    fio::write_record(U_VA, rec, sizeof rec);
    // Magnitudes are compared, so the sign of the motion does not matter; a run without steps
    // keeps the starting -10000.
    for (int i = 0; i < 3; ++i) mx[i] = std::max(mx[i], std::fabs(rec[i + 1]));
  }
  // Closes every file; with TESTA the header of the maxima is written first.
  bool chiudi(bool testa) {
    // The unit may not be open here, because apri also comes this way when its own opening fails.
    if (ISOPEN_U(U_VA)) {
      fio::endfile(U_VA);
      JCLOSE(U_VA, tag);
    }
    bool ok = false;
    if (testa) {
      const int u = GETUNIT();
      // Starts as a failure, so that having no free unit skips the header just as a failed open
      // does.
      int ierr = 1;
      if (u > 0) JOPEN(u, NOMETMP.view(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, tag);
      if (ierr == 0) {
        fio::rewind(u);
        const float h[3] = {mx[0] + 0.0001f, mx[1] + 0.0001f, mx[2] + 0.0001f};
        fio::write_record(u, h, sizeof h);
        fio::endfile(u);
        JCLOSE(u, tag);
        ok = true;
      }
    }
    CHIUDI_RISULTATI_V(tag);
    return ok;
  }
};

// Velocity and acceleration of vector V's angle: its driver, the chain of INDDIP, or
// its unknown.
void rotazione(int v, float& om, float& al) { VEL_ANGOLARE(v, om, al); }

}  // namespace

bool OUTPUT1B() {
  SKVETT();
  const Datiscelta& S = DATISCELTA;
  const int L = DATAB.LIVELLO;
  Serie serie{TAG1};
  if (!serie.apri()) return false;
  const bool lineare = LG(S.FLAGPATT), legge = LG(S.FLAGLEGGE);
  const int k = S.IVET(1), p1 = S.NODOI(1), p2 = S.NODOF(1), p3 = S.NODORIF;
  const int kode = vett_ok(k) ? DATAC.KODE(k) : 0;
  const int drot = vett_ok(k) ? DATAC.NVINP(1, k) : 0, dlin = vett_ok(k) ? DATAC.NVINP(2, k) : 0;
  // A slider on a guide runs along the guide's abscissa.
  const int pr = nodo_ok(p3) ? DATAB.PUMEC(p3, L) : 0;
  const bool guida = lineare && nodo_ok(pr) && DATAB.KOD(pr, L) == 11;
  bool primo = true;
  double ang0 = 0, s0 = 0;
  Giri g;
  for (;;) {
    const int st = LEGGI_PASSO_V();
    if (st == PASSO_FINE) break;
    if (st == PASSO_ERRORE) return serie.chiudi(false);
    float s = 0, v = 0, a = 0;
    if (!lineare) {
      const double ang = angolo(p1, p2);
      if (primo) ang0 = g.prec = ang;
      g.passo(ang);
      const float giri = float(g.n) * 6.2831855f;
      // Kind 1 writes zeros for all three values.
      if (kode == 1) {
      } else if (legge || (kode == 6 && drot > 0)) {
        const int d = drot > 0 ? drot : S.NMOV;
        if (d >= 1 && d <= 40) {
          s = KINAZ.POSIZ(d);
          v = KINAZ.VELOC(d);
          a = KINAZ.ACC(d);
        }
      } else {
        // Measured from the first step with whole turns added: from 6.0 to 0.2 with one turn
        // counted gives 0.2 - 6.0 + 6.2832 = 0.4832.
        s = float((ang - ang0) + double(giri));
        rotazione(k, v, a);
      }
    } else if (legge || dlin > 0) {
      const int d = dlin > 0 ? dlin : S.NMOV;
      if (d >= 1 && d <= 40) {
        s = KINAZ.POSIZ(d);
        v = KINAZ.VELOC(d);
        a = KINAZ.ACC(d);
      }
    } else if (guida) {
      const float t1 = VSTEP.TGUIDA(1, p3), t2 = VSTEP.TGUIDA(2, p3);
      if (primo) s0 = VSTEP.SGUIDA(p3);
      s = float(VSTEP.SGUIDA(p3) - s0);
      // The dot product with the guide's direction at this step leaves the component along the
      // guide.
      v = KINRIS.TAUX(p3) * t1 + KINRIS.TAUY(p3) * t2;
      a = KINRIS.GAMMAX(p3) * t1 + KINRIS.GAMMAY(p3) * t2;
    } else {
      const float l = float(std::hypot(double(px(p3) - px(p1)), double(py(p3) - py(p1))));
      if (l == 0.0f) {
        ERRORE("Err. la guida ha lunghezza nulla");
        return serie.chiudi(true);
      }
      const float ux = (px(p3) - px(p1)) / l, uy = (py(p3) - py(p1)) / l;
      // Projection of p1-p2 on the unit vector from p1 to p3, recomputed at each step because the
      // line itself may move.
      const double d = double((px(p2) - px(p1)) * ux) + double((py(p2) - py(p1)) * uy);
      if (primo) s0 = d;
      s = float(d - s0);
      const int u = vett_ok(k) ? DATAC.KVETT(2, k) : 0;
      if (u >= 1 && u <= 230) {
        v = KINRIS.SOLVEL(u);
        a = KINRIS.SOLACC(u);
      }
    }
    serie.scrivi(s, v, a);
    primo = false;
  }
  return serie.chiudi(true);
}

bool OUTPUT2B() {
  const Datiscelta& S = DATISCELTA;
  Serie serie{TAG2};
  if (!serie.apri()) return false;
  bool primo = true;
  double rel0 = 0;
  Giri ga, gb;
  for (;;) {
    const int st = LEGGI_PASSO_V();
    if (st == PASSO_FINE) break;
    if (st == PASSO_ERRORE) return serie.chiudi(false);
    const double angB = angolo(S.NODOI(2), S.NODOF(2)), angA = angolo(S.NODOI(1), S.NODOF(1));
    if (primo) {
      rel0 = angA - angB;
      ga.prec = angA;
      gb.prec = angB;
    }
    gb.passo(angB);
    ga.passo(angA);
    // Zero at the first step, since rel0 holds the starting difference. If A goes from 6.0 to 0.2
    // while B stays at 1.0, rel0 is 5.0 and the result is 6.2832 + (0.2 - 5.0 - 1.0) = 0.4832.
    const float s = float(double(ga.n - gb.n) * DUEPI + (angA - rel0 - angB));
    float va = 0, aa = 0, vb = 0, ab = 0;
    rotazione(S.IVET(1), va, aa);
    rotazione(S.IVET(2), vb, ab);
    serie.scrivi(s, va - vb, aa - ab);
    primo = false;
  }
  return serie.chiudi(true);
}
