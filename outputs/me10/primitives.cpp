/*
 * Turns pen moves and small symbols into text commands of the macro file. Drawing calls build a
 * line in STRINGA, WRITE_STRINGA cuts it at the NUL, and ME10_RIGA sends it to the open unit. The
 * absolute and relative draws start at the shared pen position and leave it at their end point, so
 * a move must come before the first draw. Symbol sizes follow UME10, which has to be set
 * beforehand.
 */
#include "outputs/me10/primitives.h"

#include <cmath>
#include <cstdlib>

#include "model/accessors.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr float PIG = 3.1415927f;

// A line with its number fields, every run of blanks squeezed to one.
void scrivi_compatto(const std::string& t) {
  // A blank is kept only when the last character kept is not a blank, so padded number fields
  // shrink while the words stay apart.
  std::string s;
  for (char c : t)
    if (c != ' ' || s.empty() || s.back() != ' ') s += c;
  STRINGA = s + '\0';
  WRITE_STRINGA();
}

void testo(const std::string& t) {
  STRINGA = t + '\0';
  WRITE_STRINGA();
}

void linea(float x1, float y1, float x2, float y2) {
  scrivi_compatto("LINE TWO_PTS ( PNT_XY " + fio::fmt_f(x1, 12, 3) + " " + fio::fmt_f(y1, 12, 3) + " ) ( PNT_XY " +
                  fio::fmt_f(x2, 12, 3) + " " + fio::fmt_f(y2, 12, 3) + " )");
}

void punto(int k, float& x, float& y) {
  // An index outside the current level yields the origin and leaves the node tables unread.
  x = y = 0;
  if (k >= 1 && k <= DATAB.NNODI(DATAB.LIVELLO)) COORD(x, y, k);
}

}  // namespace

void WRITE_STRINGA() {
  std::size_t l = STRINGA.find('\0');
  if (l == 0 || l == std::string::npos) l = std::min<std::size_t>(100, STRINGA.size());
  ME10_RIGA(std::string_view(STRINGA).substr(0, l));
}

void ME10_RIGA(std::string_view T) {
  if (UNIT_ME10 == 0) return;
  // A failure only raises the flag and later lines are still tried, so the flag tells the outcome
  // of the whole run.
  if (fio::write_line(UNIT_ME10, std::string(T) + '\r') != 0) ERRORE_ME10 = true;
}

void ME10_MOVEA(float X, float Y) {
  XPEN_ME10 = X;
  YPEN_ME10 = Y;
}

void ME10_DRAWA(float X, float Y) {
  linea(XPEN_ME10, YPEN_ME10, X, Y);
  ME10_MOVEA(X, Y);
}

void ME10_DRAWR(float DX, float DY) { ME10_DRAWA(XPEN_ME10 + DX, YPEN_ME10 + DY); }

void ME10_DASHA(float X, float Y) {
  testo("LINETYPE DASHED ");
  ME10_DRAWA(X, Y);
  testo("LINETYPE SOLID ");
}

void ME10_CERCHI(float XC, float YC, float R, float A1, float A2) {
  scrivi_compatto("ARC CEN_RAD_ANG ( PNT_XY " + fio::fmt_f(XC, 12, 3) + " " + fio::fmt_f(YC, 12, 3) + " ) ( " +
                  fio::fmt_f(R, 10, 3) + " ) ( " + fio::fmt_f(A1 * 180.0f / PIG, 10, 3) + " ) ( " +
                  fio::fmt_f(A2 * 180.0f / PIG, 10, 3) + " )");
}

void ME10_INK(int C) {
  static const char* const nomi[] = {"COLOR BLACK",    "COLOR RED ",  "COLOR GREEN ", "COLOR YELLOW ",
                                     "COLOR BLUE ",    "COLOR MAGENTA ", "COLOR CYAN ", "COLOR WHITE"};
  // The remainder wraps large codes, so 10 becomes 2 (green), and a negative remainder falls back
  // to 0.
  const int k = C % 8;
  testo(nomi[k > 0 ? k : 0]);
}

void ME10_POLYLINE(const std::vector<PuntoMe10>& CLIST, int N) {
  // Points are joined straight from the list, so the pen position stays as it was.
  for (int k = 2; k <= N && k <= int(CLIST.size()); ++k) {
    const PuntoMe10& a = CLIST[std::size_t(k - 2)];
    const PuntoMe10& b = CLIST[std::size_t(k - 1)];
    if (b.F == 1.0f) linea(a.X, a.Y, b.X, b.Y);
  }
}

void ME10_TRIANG(float X, float Y) {
  // With UME10 = 1.5, s is 4: the apex is the given point and the base lies 3.4 below it, reaching
  // 1.7 to either side.
  const float s = 4 * UME10 / 1.5f;
  ME10_POLYLINE({{X, Y, 0}, {X - 0.425f * s, Y - 0.85f * s, 1}, {X + 0.425f * s, Y - 0.85f * s, 1}, {X, Y, 1}}, 4);
}

void ME10_SQUARE(float X, float Y) {
  const float d = UME10 / 1.5f;
  ME10_POLYLINE({{X + d, Y + d, 0},
                 {X - d, Y + d, 1},
                 {X - d, Y - d, 1},
                 {X + d, Y - d, 1},
                 {X + d, Y + d, 1},
                 {X, Y, 0}},
                6);
}

void ME10_PATTIN(float X, float Y, int I) {
  const int l = DATAB.LIVELLO;
  const int p = I >= 1 && I <= 300 ? DATAB.PUMEC(I, l) : 0;
  // This slope of 45 degrees stands when there is no reference node. Two coincident points fall
  // back to it below, which keeps the divisions by n valid.
  float dx = 1, dy = 1;
  if (p != 0) {
    const int a = std::abs(p);
    int q = 0;
    if (p < 0) {
      q = IFIRST(a);
    } else {
      q = a + 1;
      while (q <= DATAB.NNODI(l) && DATAB.IPEN(q, l) == 2) ++q;
    }
    float xa = 0, ya = 0, xq = 0, yq = 0;
    punto(a, xa, ya);
    punto(q, xq, yq);
    dx = xa - xq;
    dy = ya - yq;
  }
  float n = std::hypot(dx, dy);
  if (n == 0) dx = dy = 1, n = std::sqrt(2.0f);
  // The two strokes run parallel to the guide, each 4k long and k away from the point: UME10 = 1.5
  // gives length 4 and gap 2.
  const float ux = dx / n, uy = dy / n, vx = -uy, vy = ux, k = UME10 / 1.5f;
  ME10_POLYLINE({{X + k * vx - 2 * k * ux, Y + k * vy - 2 * k * uy, 0},
                 {X + k * vx + 2 * k * ux, Y + k * vy + 2 * k * uy, 1},
                 {X - k * vx - 2 * k * ux, Y - k * vy - 2 * k * uy, 0},
                 {X - k * vx + 2 * k * ux, Y - k * vy + 2 * k * uy, 1},
                 {X, Y, 0}},
                5);
}

void GENERA_PARTE(int I, int J, std::string& NAME) {
  // The prefix is cut or padded to 20 characters and the padding blanks are dropped below: prefix
  // AB_ with nodes 3 and 4 gives 'AB_P_3_4'.
  std::string pre = PREFIX;
  pre.resize(20, ' ');
  const std::string t = " ' " + fio::fmt_a(pre, 20) + " P_" + fio::fmt_i(I, 4) + "_" + fio::fmt_i(J, 4) + " ' ";
  NAME.clear();
  for (char c : t)
    if (c != ' ' && c != '\0') NAME += c;
}

bool ADD_PARTE(const std::string& NOMEPARTE, int I, int J) {
  if (NPARTI >= MAXPARTI) return false;
  // Entries count from 1, so the increment comes before the stores. Repeated names are not looked
  // for.
  ++NPARTI;
  NOMEPARTI(NPARTI) = NOMEPARTE;
  NI(NPARTI) = I;
  NF(NPARTI) = J;
  return true;
}
