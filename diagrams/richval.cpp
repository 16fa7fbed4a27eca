/*
 * Lets the user point at an instant of a force or couple diagram and shows the values there, with
 * the mechanism drawn at that time. RICH_VAL serves the diagrams against time and passes kind 9 to
 * RICH_GRAFPOLARI, which works on two polar panels. There a picked point is first turned into a
 * time, by CERCA_NELFILE for the nearest record and INTERPOLAP for the refinement between records;
 * then the values are interpolated as in the other case. Markers are drawn in exclusive-or mode
 * before and after DIS_SCHEMA2, so the second pass removes them.
 */
#include "diagrams/richval.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "diagrams/grafcin.h"
#include "diagrams/interp.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinetostatics/grafforze.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG_VAL = "File: Grafcin2/[S]: rich_val()";
constexpr const char* TAG_POL = "File: Grafcin2/[S]: rich_grafpolari()";
constexpr char ESC = 27;

std::string f15(float v) { return fio::fmt_f(v, 15, 3); }
std::string g12(float v) { return fio::fmt_g(v, 12, 4); }

// The ordinate runs from -1 to 1 whatever the quantity, so positions in this window give times but
// not values; those come from the files.
void graph_area() {
  SWINDO(0.005f, 0.99f, 0.005f, 0.49f);
  DWINDO(GRAFFORZE.TMIN_GRAF, GRAFFORZE.TMAX_GRAF, -1, 1);
}

// The instant's marker across the graph area, drawn and removed in exclusive-or mode.
void marca(float t) {
  graph_area();
  XORMODE();
  INK(7);
  MOVEA(t, -0.9f);
  DRAWA(t, 0.9f);
  SETMODE();
}

// One record pair (t, x), (t, y) of two open files: 1 read, 0 the end of either, -1 a
// line that cannot be read.
int coppia(int UX, int UY, float& T, float& X, float& Y) {
  // The files are paired line by line and the time of the Y line is discarded, so both must hold
  // the same instants in the same order. The Y line is read only after a good X line.
  float ty = 0;
  const int k = LEGGI_RIGA(UX, T, X);
  return k == 1 ? LEGGI_RIGA(UY, ty, Y) : k;
}

// Polar panel P (0 absolute, 1 relative) as viewport, its world window -F..F.
constexpr float PX0[2] = {0.03f, 0.52f};
constexpr float PY0 = 0.03f, PS = 0.44f;
// RWINDO2 takes origin and extent: F = 100 gives -100 and 200, a window centred on zero. F must be
// positive, which the callers check.
void pannello(int p, float F) {
  SWINDO(PX0[p], PS, PY0, PS);
  RWINDO2(-F, 2 * F, -F, 2 * F);
}

}  // namespace

// MODO 2 reads the relative components, labelled axial and normal; any other value reads the X and
// Y components and adds the modulus.
void RICH_VAL(int MODO) {
  const Grafforze& G = GRAFFORZE;
  // 1.
  std::string testo;
  if (GETTIPOGRAF() == 9) {
    RICH_GRAFPOLARI(G.FONDOSCALA_MOD);
    return;
  }
  // 2.
  const char* nomi[3] = {MODO == 2 ? "relx.dat" : "comx.dat", MODO == 2 ? "rely.dat" : "comy.dat", "mom.dat"};
  const int U[3] = {60, 61, 62};
  for (int i = 0; i < 3; ++i) {
    int ierr = 0;
    JOPEN(U[i], nomi[i], "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_VAL);
  }
  // The scheme's window has to be read before graph_area() replaces it, because DIS_SCHEMA2 needs
  // it for each instant shown.
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  graph_area();
  const bool neg = GETGRAFFLAG();
  const int serie = G.TIPOSERIE;
  // 3.
  for (;;) {
    // Same horizontal extent as graph_area() but nearly the full height, so the cursor gives the
    // same times when it is over the scheme.
    SWINDO(0.005f, 0.99f, 0.005f, 0.99f);
    DWINDO(G.TMIN_GRAF, G.TMAX_GRAF, -1, 1);
    float t = G.TMIN_GRAF, y = 0;
    char ch = 0;
    VCURSR(1, std::string("INDICA LA POSIZIONE ( [ESC] termina | [T] assegna il tempo ) ") + '\0', t, y, ch);
    SWINDO(0, 1, 0, 1);
    if (ch == ESC) break;
    if (ch == 'T') {
      float v = t;
      bool annullato = false;
      ASKREAL(0, 0, std::string(" TEMPO") + '\0', std::string("sec") + '\0', v, 0, 0, annullato);
      if (!annullato) t = v;
    }
    // 4. Every value at t; the time shown is the one clamped to the files.
    testo.clear();
    float v[3] = {};
    bool ok[3] = {};
    float tt = t;
    for (int i = 0; i < 3; ++i) {
      // The result of opening is not tested above, so a file that is missing here simply leaves
      // its ok flag false.
      if (!ISOPEN_U(U[i])) continue;
      fio::rewind(U[i]);
      float ti = t;
      INTERPOLAT(U[i], ti, v[i], ok[i]);
      if (ok[i]) tt = ti;
    }
    t = tt;
    // The curves of the reversed kinds are drawn negated, the couple included: the
    // values shown carry the same sign.
    if (neg)
      for (float& a : v) a = -a;
    // 5.
    const bool forze = serie == 2 || serie == 3, coppia_si = serie == 1 || serie == 3;
    const bool letti = (!forze || (ok[0] && ok[1])) && (!coppia_si || ok[2]) && serie >= 1 && serie <= 3;
    if (letti) {
      testo = "tempo = " + fio::fmt_f(t, 8, 3);
      if (forze) {
        if (MODO == 2) {
          testo += "\nCOMP. ASSIALE [N]= " + f15(v[0]) + "\nCOMP. NORMALE [N]= " + f15(v[1]);
        } else {
          testo += "\nFORZA X [N]= " + f15(v[0]) + "\nFORZA Y [N]= " + f15(v[1]) +
                   "\nModulo  [N]= " + f15(std::sqrt(v[0] * v[0] + v[1] * v[1]));
        }
      }
      if (coppia_si) testo += "\nCOPPIA [N*m]= " + f15(v[2]);
    } else {
      // 7.
      testo = "NON POSSO LEGGERE..";
    }
    // 6, 8, 9.
    marca(t);
    SWINDO(0, 1, 0, 1);
    MENU_STRING = testo + '\0';
    // The marker calls on either side must receive the same t, or the second would add a line
    // instead of removing the first.
    DIS_SCHEMA2(t, x1, x2, y1, y2, MENU_STRING.view());
    marca(t);
    SWINDO(0, 1, 0, 1);
  }
  // 4.
  for (int u : U)
    if (ISOPEN_U(u)) JCLOSE(u, TAG_VAL);
}

// Panel 0 shows the absolute components and panel 1 the relative ones; attivo tells which of them
// the cursor works in.
void RICH_GRAFPOLARI(float F) {
  // 1.
  if (GETTIPOGRAF() != 9) return;
  // Radius of the circle marking the point in each panel, scaled with the window: F = 150 gives
  // 10.
  const float r = F / 15.0f;
  // 2.
  const char* nomi[7] = {"comx.dat", "comy.dat", "relx.dat", "rely.dat", "modul.dat", "anoma.dat", "anomr.dat"};
  // Zero marks a place not yet filled, so chiudi() can run after a failure halfway and close just
  // the files opened so far.
  int U[7] = {};
  auto chiudi = [&] {
    for (int u : U)
      if (u != 0 && ISOPEN_U(u)) JCLOSE(u, TAG_POL);
  };
  for (int i = 0; i < 7; ++i) {
    const int u = GETUNIT();
    // Starting from -1 makes a missing unit number count as a failed opening, since JOPENSTD is
    // then skipped.
    int ierr = -1;
    if (u != 0) JOPENSTD(u, nomi[i], ierr, TAG_POL);
    if (ierr != 0) {
      chiudi();
      return;
    }
    U[i] = u;
  }
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  // 3.
  int attivo = 0;
  for (;;) {
    SWINDO(0, 1, 0, 1);
    PROMPT2(std::string("Indica la Posizione ( [ESC] termina | [T] assegna il tempo )") + '\0');
    SWINDO(PX0[1 - attivo], PS, PY0, PS);
    INK(3);
    RIQUADROS();
    // The active panel is framed last so that its viewport remains current and the cursor
    // coordinates belong to it.
    SWINDO(PX0[attivo], PS, PY0, PS);
    INK(4);
    RIQUADROS();
    if (F > 0) RWINDO2(-F, 2 * F, -F, 2 * F);
    float wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
    SEEDW(wx1, wx2, wy1, wy2);
    float x = 0.5f * (wx1 + wx2), y = 0.5f * (wy1 + wy2);
    char ch = 0;
    VCURSR3(1, std::string(" > ") + '\0', x, y, ch);
    SWINDO(0, 1, 0, 1);
    if (ch == ESC) break;
    float t = 0;
    if (ch == 'T') {
      bool annullato = false;
      ASKREAL(0, 0, std::string(" TEMPO") + '\0', std::string("sec") + '\0', t, 0, 0, annullato);
      if (annullato) continue;
    } else {
      // 6. Above the panels: ignored; beyond the active panel's side: the other panel.
      if (y > wy2) continue;
      if (attivo == 0 && x > wx2) {
        attivo = 1;
        continue;
      }
      if (attivo == 1 && x < wx1) {
        attivo = 0;
        continue;
      }
      // The first four files are in pairs: panel 0 uses places 0 and 1, panel 1 places 2 and 3.
      const int ux = U[2 * attivo], uy = U[2 * attivo + 1];
      float tp = 0, tn = 0, ts = 0, d = 0;
      CERCA_NELFILE(ux, uy, x, y, tp, tn, ts, d);
      if (d < 0) break;
      // INTERPOLAP can return without touching t, so the nearest record's time is put there first.
      // Note the order of its arguments: nearest, previous, next, unlike CERCA_NELFILE.
      t = tn;
      INTERPOLAP(ux, uy, x, y, tn, tp, ts, t);
    }
    // 7.
    float v[7] = {};
    bool tutti = true;
    for (int i = 0; i < 7 && tutti; ++i) {
      fio::rewind(U[i]);
      float ti = t;
      bool ok = false;
      INTERPOLAT(U[i], ti, v[i], ok);
      tutti = ok;
    }
    // One unreadable value is enough to show nothing and go back to the cursor.
    if (!tutti) continue;
    // 8.
    const std::string testo = "tempo = " + g12(t) + "\nComp. X Ass [N]= " + g12(v[0]) + " Comp. Y Ass [N]= " +
                              g12(v[1]) + "\nComp. X Rel [N]= " + g12(v[2]) + " Comp. Y Rel [N]= " + g12(v[3]) +
                              "\nModulo Forza [N]= " + g12(v[4]) + "\nAnomalia Assoluta [gradi] " + g12(v[5]) +
                              "Anomalia Relativa [gradi] " + g12(v[6]);
    // 9-11.
    auto cerchi = [&] {
      XORMODE();
      INK(7);
      pannello(0, F);
      CERCHI2(v[0], v[1], r, 0, 6.2831853f, 20);
      pannello(1, F);
      CERCHI2(v[2], v[3], r, 0, 6.2831853f, 20);
      SETMODE();
    };
    if (F > 0) cerchi();
    SWINDO(0, 1, 0, 1);
    MENU_STRING = testo + '\0';
    DIS_SCHEMA2(t, x1, x2, y1, y2, MENU_STRING.view());
    if (F > 0) cerchi();
    SWINDO(0, 1, 0, 1);
  }
  chiudi();
  SETWGLOB(x1, x2 - x1, y1, y2 - y1);
}

// DIST stays -1 until both files have been read to the end, so a negative value means no usable
// result. With squared distances 9, 4, 1, 4 at times 0, 0.1, 0.2, 0.3 the result is TPREV 0.1,
// TNEAR 0.2, TNEXT 0.3 and DIST 1.
void CERCA_NELFILE(int UX, int UY, float X, float Y, float& TPREV, float& TNEAR, float& TNEXT, float& DIST) {
  // 1-2.
  DIST = -1;
  if (UX == 0 || UY == 0 || !ISOPEN_U(UX) || !ISOPEN_U(UY)) return;
  fio::rewind(UX);
  fio::rewind(UY);
  float t = 0, x = 0, y = 0;
  if (coppia(UX, UY, t, x, y) != 1) return;
  // If the nearest record is the first, TPREV stays equal to TNEAR; if it is the last, TNEXT does.
  TPREV = TNEAR = TNEXT = t;
  float d2 = (x - X) * (x - X) + (y - Y) * (y - Y);
  bool ultimo = true;
  float tprima = t;
  // 3-4. Ties keep the earlier record.
  for (;;) {
    float ta = 0, xa = 0, yb = 0;
    const int k = coppia(UX, UY, ta, xa, yb);
    if (k == 0) break;
    if (k != 1) return;
    // True while the nearest record so far is also the last one read, so the record just read is
    // its successor.
    if (ultimo) {
      TNEXT = ta;
      ultimo = false;
    }
    const float e2 = (xa - X) * (xa - X) + (yb - Y) * (yb - Y);
    if (e2 < d2) {
      TPREV = tprima;
      TNEAR = TNEXT = ta;
      d2 = e2;
      ultimo = true;
    }
    tprima = ta;
  }
  DIST = std::sqrt(d2);
}

// Refines the time of the nearest record by projecting the picked point on the circle through that
// record and its two neighbours, then measuring how far the projection lies towards one of them.
void INTERPOLAP(int UX, int UY, float X, float Y, float TNEAR, float TPREV, float TNEXT, float& T) {
  // 1-2.
  if (UX == 0 || UY == 0 || !ISOPEN_U(UX) || !ISOPEN_U(UY)) return;
  fio::rewind(UX);
  fio::rewind(UY);
  float p1x = 0, p1y = 0, p2x = 0, p2y = 0, p3x = 0, p3y = 0;
  for (;;) {
    float ta = 0, xa = 0, yb = 0;
    const int k = coppia(UX, UY, ta, xa, yb);
    if (k == 0) break;
    if (k != 1) return;
    // Exact comparison works because these times were read from the same file by the same routine.
    if (ta == TPREV) p1x = xa, p1y = yb;
    if (ta == TNEAR) p2x = xa, p2y = yb;
    if (ta == TNEXT) p3x = xa, p3y = yb;
  }
  // 3.
  float a = 0, b = 0, c = 0, d = 0;
  float q1x = p1x, q1y = p1y, q2x = p2x, q2y = p2y, q3x = p3x, q3y = p3y;
  CIRCONF_PER3PUNTI(q1x, q1y, q2x, q2y, q3x, q3y, a, b, c, d);
  float fx = X, fy = Y, dist = 0;
  DIST_PUNTOCIRC(X, Y, a, b, c, d, fx, fy, dist);
  // Without a usable circle the picked point itself takes the place of its projection.
  if (dist < 0) {
    fx = X;
    fy = Y;
  }
  // 4.
  const float dd = std::hypot(fx - p2x, fy - p2y);
  T = TNEAR;
  // The nearer neighbour decides the direction, the previous one on a tie. With TNEAR = 2.0, TNEXT
  // = 2.1, a chord of 10 and the projection 3 away towards the next point, T = 2.0 + 0.1 * 3 / 10
  // = 2.03.
  if (std::hypot(fx - p1x, fy - p1y) <= std::hypot(fx - p3x, fy - p3y)) {
    const float l = std::hypot(p2x - p1x, p2y - p1y);
    // At the ends of the file the neighbour coincides with the nearest record, the chord is 0 and
    // T remains TNEAR.
    if (l != 0) T = TNEAR - (TNEAR - TPREV) * dd / l;
  } else {
    const float l = std::hypot(p2x - p3x, p2y - p3y);
    if (l != 0) T = TNEAR + (TNEXT - TNEAR) * dd / l;
  }
}
