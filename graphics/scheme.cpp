#include "graphics/scheme.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "app/menu.h"
#include "app/ui_standins.h"
#include "files/mechname.h"
#include "gears/draw.h"
#include "graphics/bitmaps.h"
#include "graphics/flags.h"
#include "diagrams/rifrel.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "guides/draw.h"
#include "kinematics/solid.h"
#include "model/accessors.h"
#include "model/geometry.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/units.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float DUEPI = 6.2831855f;

int liv() { return DATAB.LIVELLO; }
int kod(int n) { return DATAB.KOD(n, liv()); }
bool nodo_valido(int n) { return n >= 1 && n <= 300; }

void xy(int n, float& x, float& y) { COORD(x, y, n); }

// An angle brought into (0, 2 pi].
float positivo(float a) { return a <= 0 ? a + DUEPI : a; }

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

void unita_da_finestra() {
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  DIM_SIMBOLO = std::fabs(y2 - y1) / 60.0f;
}

void cerchio(float x, float y, float r, int n) { CERCHI(x, y, r, 0.0f, DUEPI, n); }

// Number of node n (its canonical, smallest number at that point) beside it, when
// it lies inside the visible window.
void scrivi_numero(int n, float xmin, float xmax, float ymin, float ymax) {
  int m = MINORE(n);
  float x = 0, y = 0;
  xy(m, x, y);
  if (x < xmin || x > xmax || y < ymin || y > ymax) return;
  const float S = DIM_SIMBOLO;
  MOVEA(x + S / 1.2f, y + S / 1.2f);
  SYMBOL(12, 3, std::to_string(m));
}

// Member line from node i to node i - 1, drawn as a crank beside a slider on a link
// when the link runs along the slider's line, so that it stays visible.
void linea_membro(int i) {
  const int j = i - 1;
  float xi, yi, xj, yj;
  xy(i, xi, yi);
  xy(j, xj, yj);
  if (kod(i) != 6 && kod(j) != 6) {
    DRAWA(xj, yj);
    return;
  }
  int p = kod(j) == 6 ? j : i, q = p == j ? i : j;
  int a = DATAB.PUMEC(p, liv());
  int r1 = a > 0 ? a : -a, r2 = a > 0 ? a + 1 : -a - 1;
  if (a == 0 || !nodo_valido(r1) || !nodo_valido(r2)) {
    DRAWA(xj, yj);
    return;
  }
  float x1, y1, x2, y2, xp, yp, xq, yq;
  xy(r1, x1, y1);
  xy(r2, x2, y2);
  xy(p, xp, yp);
  xy(q, xq, yq);
  float t1 = ATAN2G(y2 - y1, x2 - x1);
  float t2 = ATAN2G(yq - yp, xq - xp);
  float d = std::fabs(t1 - t2);
  if (d <= 0.01f || std::fabs(DUEPI - d) <= 0.01f || std::fabs(PI - d) <= 0.01f) {
    const float S = DIM_SIMBOLO;
    float ux = std::cos(t2), uy = std::sin(t2), nx = -uy, ny = ux;
    MOVEA(xq, yq);
    DRAWA(xq - 3 * S * ux, yq - 3 * S * uy);
    DRAWA(xq - 3 * S * ux + 2 * S * nx, yq - 3 * S * uy + 2 * S * ny);
    DRAWA(xp + 2 * S * nx, yp + 2 * S * ny);
    DRAWA(xp, yp);
  } else {
    MOVEA(xq, yq);
    DRAWA(xp, yp);
  }
}

// Dashed line and double arc that show node i fixed to the link closing at m.
void marca_attacco(int i, int m) {
  const float S = DIM_SIMBOLO;
  float ax, ay;
  xy(i, ax, ay);
  MOVEA(ax, ay);
  if (kod(i) == 9 && nodo_valido(i + 1)) {
    float bx, by;
    xy(i + 1, bx, by);
    ax = (ax + bx) / 2;
    ay = (ay + by) / 2;
    MOVEA(ax, ay);
  }
  float xm, ym, xm1, ym1;
  xy(m, xm, ym);
  xy(m - 1, xm1, ym1);
  float mx = (xm + xm1) / 2, my = (ym + ym1) / 2;
  if (std::fabs(ax - mx) <= 0.001f && std::fabs(ay - my) <= 0.001f) return;
  float b1 = positivo(ATAN2G(ay - my, ax - mx));
  float b2 = positivo(ATAN2G(ym1 - my, xm1 - mx));
  if (std::fabs(b2 - b1) <= 0.001f) {
    if (kod(m) == 6)
      DASHA(xm1, ym1);
    else
      DASHA(xm, ym);
    return;
  }
  DASHA(mx, my);
  float diff = b2 - b1, s0, s1;
  if (diff > PI / 2) {
    s0 = b2 - PI;
    s1 = b1;
  } else if (diff > 0) {
    s0 = b1;
    s1 = b2;
  } else if (diff < -PI / 2) {
    s0 = b1;
    s1 = b2 + PI;
  } else {
    s0 = b2;
    s1 = b1;
  }
  float d1 = std::hypot(xm1 - mx, ym1 - my), d2 = std::hypot(ax - mx, ay - my);
  float r = std::fmin(0.5f * std::fmin(d1, d2), 3 * S);
  CERCHI(mx, my, r, s0, s1, 6);
  CERCHI(mx, my, r - S / 2, s0, s1, 6);
}

// Arrow head at t pointing along increasing angle a.
void punta(float tx, float ty, float h, float a, float d1, float d2) {
  MOVEA(tx, ty);
  DRAWA(tx + h * std::sin(a - d1), ty - h * std::cos(a - d1));
  DRAWA(tx + h * std::sin(a + d2), ty - h * std::cos(a + d2));
  DRAWA(tx, ty);
}

bool nodo_di_telaio(int n) {
  int k = kod(n);
  return k == 1 || k == 2 || k == 3 || k == 8 || k == 11;
}

// Relative rotary driver between the links closing at q1 and q2.
void motore_relativo(int q1, int q2) {
  if (q1 < 2 || q2 < 2 || !nodo_valido(q1) || !nodo_valido(q2)) return;
  const float S = DIM_SIMBOLO;
  const int l = liv();
  int a1 = MINORE(q1), b1 = MINORE(q1 - 1), a2 = MINORE(q2), b2 = MINORE(q2 - 1);
  int h = 0, e1 = 0, e2 = 0;
  if (a1 == a2) { h = a1; e1 = b2; e2 = b1; }
  else if (a1 == b2) { h = a1; e1 = a2; e2 = b1; }
  else if (b1 == a2) { h = b1; e1 = b2; e2 = a1; }
  else if (b1 == b2) { h = b1; e1 = a2; e2 = a1; }
  else if (DATAB.PUMEC(q1, l) == q2 - 1) { h = q1; e1 = q2; e2 = q1 - 1; }
  else if (DATAB.PUMEC(q1 - 1, l) == q2 - 1) { h = q1 - 1; e1 = q2; e2 = q1; }
  else if (DATAB.PUMEC(q2, l) == q1 - 1) { h = q2; e1 = q1; e2 = q2 - 1; }
  else if (DATAB.PUMEC(q2 - 1, l) == q1 - 1) { h = q2 - 1; e1 = q1; e2 = q2; }
  else if (SOLID_NODO(q1, q2)) { h = q2; e1 = q2 - 1; e2 = q1; }
  else if (SOLID_NODO(q1, q2 - 1)) { h = q2 - 1; e1 = q2; e2 = q1; }
  else if (SOLID_NODO(q2, q1)) { h = q1; e1 = q2; e2 = q1 - 1; }
  else if (SOLID_NODO(q2, q1 - 1)) { h = q1 - 1; e1 = q2; e2 = q1; }

  if (h != 0) {
    float hx, hy, x1, y1, x2, y2;
    xy(h, hx, hy);
    xy(e1, x1, y1);
    xy(e2, x2, y2);
    float d = std::fmin(std::hypot(x1 - hx, y1 - hy), std::hypot(x2 - hx, y2 - hy));
    float r = d < 10 * S ? d / 2 : 5 * S;
    float hh = d < 10 * S ? 0.15f * d : 1.5f * S;
    float al1 = ATAN2G(y1 - hy, x1 - hx), al2 = ATAN2G(y2 - hy, x2 - hx);
    if (al1 < 0) al1 += DUEPI;
    if (al2 < 0) al2 += DUEPI;
    if (al1 > al2) al1 -= DUEPI;
    CERCHI(hx, hy, r, al1, al2, 10);
    punta(hx + r * std::cos(al2), hy + r * std::sin(al2), hh, al2, 0.45f, 0.25f);
    return;
  }

  // No common hinge: each link is drawn about its frame end, or its closing end.
  int c1 = nodo_di_telaio(b1) ? b1 : a1, d1 = c1 == b1 ? a1 : b1;
  int c2 = nodo_di_telaio(b2) ? b2 : a2, d2 = c2 == b2 ? a2 : b2;
  float c1x, c1y, d1x, d1y, c2x, c2y, d2x, d2y;
  xy(c1, c1x, c1y);
  xy(d1, d1x, d1y);
  xy(c2, c2x, c2y);
  xy(d2, d2x, d2y);
  float l1 = std::hypot(d1x - c1x, d1y - c1y), l2 = std::hypot(d2x - c2x, d2y - c2y);
  float lmin = std::fmin(l1, l2);
  float r1 = 5 * S, r2 = 5 * S;
  if (r1 > 0.7f * l2) r1 = 0.7f * lmin;
  if (r2 > 0.7f * l1) r2 = 0.7f * lmin;
  float be1 = ATAN2G(d1y - c1y, d1x - c1x), be2 = ATAN2G(d2y - c2y, d2x - c2x);
  if (be1 < 0) be1 += DUEPI;
  if (be2 < 0) be2 += DUEPI;
  if (be2 > be1) be2 -= DUEPI;
  float half = std::fmod(be1 - be2, DUEPI);
  if (half <= 0) half += DUEPI;
  half /= 2;
  CERCHI(c2x, c2y, r1, be2, be2 + half / 4, 10);
  float a = be1 - half / 2;
  DRAWA(c1x + r2 * std::cos(a), c1y + r2 * std::sin(a));
  CERCHI(c1x, c1y, r2, a, be1, 10);
  float hh = r2 < 10 * S ? 0.2f * r2 : 1.5f * S;
  punta(c1x + r2 * std::cos(be1), c1y + r2 * std::sin(be1), hh, be1, 0.45f, 0.25f);
}

// Text of a fixed field up to its first NUL; false when the field has no NUL or
// starts with one (nothing to show).
bool testo_a_nul(std::string_view campo, std::string& testo) {
  auto p = campo.find('\0');
  if (p == std::string_view::npos || p == 0) return false;
  testo.assign(campo.data(), campo.size());
  return true;
}

}  // namespace

void DISE2(int I, bool OMETTI, int16_t COLORE) {
  if (!nodo_valido(I)) return;
  int k = kod(I);
  if (k < 1) return;
  if (k > 11) k = 1;
  const float S = DIM_SIMBOLO, rc = S / 1.5f;
  const int l = liv();
  float x, y;
  xy(I, x, y);
  int m = DATAB.ELEM(I, l);
  bool attaccato = m >= 2 && m <= 300;
  bool mezzo = false;

  // 2. Node symbol by kind.
  switch (k) {
    case 1:
    case 11:
      if (!OMETTI) {
        INK(2);
        cerchio(x, y, rc, 6);
        INK(4);
        TRIANG(x, y);
      }
      break;
    case 2:
      if (!OMETTI) {
        INK(2);
        cerchio(x, y, rc, 6);
        INK(4);
        TRIANG(x, y);
        INK(1);
        PATTIN(x, y, I);
      }
      break;
    case 3:
      if (!OMETTI) {
        INK(4);
        TRIANG(x, y);
        INK(1);
        PATTIN(x, y, I);
      }
      break;
    case 4: {
      // 3. A hinge lying inside the link it is fixed to shows as a half circle.
      INK(2);
      if (attaccato) {
        float xm, ym, xm1, ym1;
        xy(m, xm, ym);
        xy(m - 1, xm1, ym1);
        float ai = positivo(ATAN2G(y - ym, x - xm));
        float am = positivo(ATAN2G(ym1 - ym, xm1 - xm));
        int fuori = 1;
        if (std::fabs(ai - am) <= 0.01f) RISE(x, y, xm1, ym1, xm, ym, fuori, mondo());
        if (std::fabs(ai - am) <= 0.01f && fuori == 0) {
          CERCHI(x, y, rc, am, am + PI, 6);
          mezzo = true;
        }
      }
      if (!mezzo) cerchio(x, y, rc, 6);
      break;
    }
    case 5:
      INK(2);
      cerchio(x, y, rc, 6);
      INK(1);
      PATTIN(x, y, I);
      break;
    case 6:
      INK(1);
      PATTIN(x, y, I);
      break;
    case 7:
    case 9:
      INK(1);
      cerchio(x, y, S / 5, 10);
      break;
    case 8:
      if (OMETTI) return;
      INK(4);
      SQUARE(x, y);
      break;
    default:
      break;
  }

  // 4. Member colour, pen on the node.
  INK(COLORE);
  MOVEA(x, y);
  if (I == 1) return;

  // 5. Member line to the node before.
  int ip = DATAB.IPEN(I, l);
  if (ip != 3 && !(ip == 0 && DATAB.ELEM(I, l) != 0)) {
    if (ip == 0) return;
    linea_membro(I);
  }

  // 6. Attachment mark.
  if (mezzo || !attaccato || DATAB.IPEN(m, l) == 3) return;
  marca_attacco(I, m);
}

void DISE3(int J) {
  const int l = liv();
  switch (LEGINP.ITIPO(J, l)) {
    case 1: {
      int k = LEGINP.NODINP1(J, l);
      if (k < 2 || k > 300) break;
      float x1, y1, x2, y2;
      xy(k - 1, x1, y1);
      xy(k, x2, y2);
      if (kod(k) == 1)
        DISMAN(x2, y2, x1, y1);
      else
        DISMAN(x1, y1, x2, y2);
      break;
    }
    case 2:
      DISCAR(J);
      break;
    case 3:
      INK(5);
      motore_relativo(LEGINP.NODINP1(J, l), LEGINP.NODINP2(J, l));
      break;
    default:
      return;
  }
  INK(7);
}

void NUMNOD(bool ZOOM_PRIMA) {
  const int l = liv();
  const int nn = DATAB.NNODI(l);
  // 1. An empty level shows its background picture only.
  if (nn == 0) {
    ERASE();
    SETBITMAPFIRST(true);
    DISPLAYBITMAP();
    return;
  }
  // 2. Zoom first when asked.
  if (ZOOM_PRIMA) ZOOM();
  // 3. The world window is the visible window of the numbers.
  float xmin, xmax, ymin, ymax;
  SEEDW(xmin, xmax, ymin, ymax);
  // 4.
  ERASE();
  unita_da_finestra();
  DISPLAYBITMAP();
  // 5.-7. Nodes, drivers, gears and guides.
  for (int i = 1; i <= nn && i <= 300; ++i) DISE2(i, false, 7);
  for (int j = 1; j <= LEGINP.NINP(l) && j <= 40; ++j) DISE3(j);
  DISEGNA_INGR();
  DISEGNA_GUIDE(-1, 0);
  INK(7);
  // 8. One number per point of the scheme: its smallest node number.
  if (GET_OK_NODI()) {
    for (int i = 1; i <= nn && i <= 300; ++i)
      if (kod(i) != 0 && DATAB.PUUG(i, l) == 0) scrivi_numero(i, xmin, xmax, ymin, ymax);
  }
  // 9. Border.
  INK(3);
  RIQUADRO();
  INK(7);
}

void RIDIS2(bool OMETTI, int16_t COLORE) {
  unita_da_finestra();
  const int l = liv();
  const int nn = DATAB.NNODI(l);
  if (nn == 0) return;
  DISPLAYBITMAP();
  for (int i = 1; i <= nn && i <= 300; ++i) DISE2(i, OMETTI, COLORE);
  for (int j = 1; j <= LEGINP.NINP(l) && j <= 40; ++j) DISE3(j);
  DISEGNA_INGR();
  DISEGNA_GUIDE(-1, 0);
  INK(7);
}

void MARCA_N(int N) {
  float xmin, xmax, ymin, ymax;
  SEEDW(xmin, xmax, ymin, ymax);
  MARCA_N2(N, xmin, xmax, ymin, ymax);
}

void MARCA_N2(int N, float XMIN, float XMAX, float YMIN, float YMAX) {
  if (!nodo_valido(N) || DATAB.PUUG(N, liv()) != 0) return;
  scrivi_numero(N, XMIN, XMAX, YMIN, YMAX);
}

void MARCA() {
  std::string nome, titolo;
  if (!testo_a_nul(NOME_MECCANISMO.view(), nome)) return;
  MOVABS(0.02f, 0.0065f);
  SYMBOL(14, 2, "SIST. ART.=" + nome + std::string(1, '\0'));
  if (!testo_a_nul(TITOLO_LAVORO.view(), titolo)) return;
  MOVABS(0.3f, 0.0065f);
  SYMBOL(14, 2, "-  " + titolo + std::string(1, '\0'));
}

void RIDISEGNA() {
  if (!GET_RIDIS()) return;
  NUMNOD(false);
  MARCA();
  RIDIS = false;
}

namespace {

// Reads into XSOL, YSOL the record of the positions file within half a step of
// time t; false (nothing read) when there is no free unit, the file does not open,
// or no such record exists. The file is closed whenever it was opened.
bool leggi_istante(float t) {
  int u = GETUNIT();
  if (u == 0) return false;
  int ierr = 0;
  JOPEN(u, NOMEXY.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, "File: Output / [S] Qn_Dis_schema()");
  if (ierr != 0) return false;
  const int l = liv();
  const int nn = DATAB.NNODI(l) > 300 ? 300 : DATAB.NNODI(l);
  const float passo = LEGINP.PASSO(l);
  std::vector<std::byte> rec;
  bool trovato = false;
  fio::rewind(u);
  // Record: jam marker, time, then x and y of every node, node after node. A record
  // too short for the level's nodes cannot be read whole: a read error, which ends the
  // search with nothing drawn rather than a picture with stale nodes.
  const std::size_t lunghezza = 8 + 8 * std::size_t(nn);
  while (!trovato && fio::read_record(u, rec) == 0) {
    if (rec.size() < lunghezza) break;
    float tempo;
    std::memcpy(&tempo, rec.data() + 4, 4);
    if (std::fabs(t - tempo) > passo / 2) continue;
    for (int i = 1; i <= nn; ++i) {
      std::memcpy(&DATAB.XSOL(i), rec.data() + 8 + 8 * (i - 1), 4);
      std::memcpy(&DATAB.YSOL(i), rec.data() + 12 + 8 * (i - 1), 4);
    }
    trovato = true;
  }
  JCLOSE(u, "File: Qnutil/[S] Qn_Dis_schema()");
  return trovato;
}

}  // namespace

void DIS_SCHEMA2(float T, float XMIN, float XMAX, float YMIN, float YMAX, std::string_view TESTO) {
  if (!leggi_istante(T)) return;
  RIFRELXYSOL();
  DIS_SCHEMA_QN(XMIN, XMAX, YMIN, YMAX, TESTO, true);
}

void DIS_SCHEMA(float T, float XMIN, float XMAX, float YMIN, float YMAX) {
  if (!leggi_istante(T)) return;
  RIFRELXYSOL();
  DIS_SCHEMA_QN(XMIN, XMAX, YMIN, YMAX, std::string_view("\0", 1), false);
}

void DIS_SCHEMA_QN(float XMIN, float XMAX, float YMIN, float YMAX, std::string_view TESTO, bool MESSAGGIO_SI) {
  static FArray<float, Dim<1, 3>, Dim<1, MAX_CLIST_SCHEMA>> clist;
  const int l = liv();
  const int nn = DATAB.NNODI(l) > 300 ? 300 : DATAB.NNODI(l);
  auto& XS = DATAB.XSOL;
  auto& YS = DATAB.YSOL;
  // 1. The list: every node, and a line to its link's midpoint for an attached node.
  int k = 0;
  auto metti = [&](float x, float y, float pen) {
    ++k;
    clist(1, k) = x;
    clist(2, k) = y;
    clist(3, k) = pen;
  };
  for (int i = 1; i <= nn; ++i) {
    int ip = DATAB.IPEN(i, l), m = DATAB.ELEM(i, l);
    if (m <= 0 || m > 300) {
      metti(XS(i), YS(i), ip == 1 ? 1.0f : 0.0f);
      continue;
    }
    if (kod(i) == 9 && i + 1 <= 300)
      metti((XS(i) + XS(i + 1)) / 2, (YS(i) + YS(i + 1)) / 2, 0.0f);
    else
      metti(XS(i), YS(i), ip == 1 ? 1.0f : 0.0f);
    if (m >= 2 && DATAB.IPEN(m, l) == 1) {
      metti((XS(m) + XS(m - 1)) / 2, (YS(m) + YS(m - 1)) / 2, 1.0f);
      metti(XS(i), YS(i), 0.0f);
    }
  }
  // 2. The top band of the drawing area, no aspect correction.
  SWINDO(0, 1, 0.6f, 0.4f);
  VWINDO(XMIN, XMAX - XMIN, YMIN, YMAX - YMIN);
  // 3.-5. Shown while the text is read, then erased.
  INK(3);
  POLYLINE(clist, k);
  if (MESSAGGIO_SI)
    MESSAGGIO(TESTO.substr(0, TESTO.find('\0')));
  else
    IICHAR();
  INK(0);
  POLYLINE(clist, k);
  // 6. The stored scheme in the band.
  RIDIS2(false, 7);
  // 7.
  SWINDO(0, 1, 0, 1);
  if (!MESSAGGIO_SI) MENU_OFF();
}
