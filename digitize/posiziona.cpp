/*
 * Lets the user place a stored mechanism on the drawing by scaling, turning, mirroring and moving
 * it until the result is confirmed or dropped. The commands alter one PiazzaAssiema, and ciclo
 * then repaints the sketch. Each placement is computed afresh from the coordinates in DATIUNDO, so
 * repeated changes add up no rounding error. The results go to DATAB.XSOL and YSOL, which the
 * sketch reads back. PIAZZA_ASSIEMA draws its first sketch without computing it, so those arrays
 * must already hold the opening placement.
 */
#include "digitize/posiziona.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "digitize/tablet.h"
#include "graphics/flags.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "modify/undo.h"
#include "platform/format.h"

// Shown by the H command; its letters have to match the cases of the switch in PIAZZA_ASSIEMA.
const char* const HELP_ASSIEMA =
    "? : Richiesta posizione di un punto\n"
    "K : Richiesta distanza tra 2 punti\n"
    "A : Richiesta angolo tra 3 punti\n"
    " \n"
    "F : Assegna fattore di scala\n"
    "R : Rotazione\n"
    "S : Simmetria\n"
    "T : Traslazione\n"
    "C : Posiziona con il cursore\n"
    " \n"
    "O : Fine. Conferma Assiema\n"
    "D : Annulla Modifiche\n"
    " \n"
    "H : HELP\n"
    "Z : ZOOM";

namespace {

constexpr float PI_SP = 3.1415927f;
constexpr int MAX_CLIST = 600;

// The NUL becomes part of the string's own length, so it is still there when the text is passed on
// as a string_view.
std::string con_nul(std::string s) { return s + '\0'; }

// The point list of the sketch, drawn whenever it fills: the next piece starts with a
// move to the last point drawn, so the lines run on unbroken.
struct Lista {
  // One column per point: x, y and the pen, where 1 draws a line to the point and 0 moves there.
  FArray<float, Dim<1, 3>, Dim<1, MAX_CLIST>> c;
  int n = 0;
  void punto(float x, float y, float pen) {
    // When point 601 arrives the 600 held are drawn, the last of them becomes entry 1 as a move,
    // and the new point becomes entry 2.
    if (n == MAX_CLIST) {
      POLYLINE(c, n);
      const float lx = c(1, n), ly = c(2, n);
      n = 1;
      c(1, 1) = lx;
      c(2, 1) = ly;
      c(3, 1) = 0.0f;
    }
    ++n;
    c(1, n) = x;
    c(2, n) = y;
    c(3, n) = pen;
  }
  void disegna() {
    if (n > 0) POLYLINE(c, n);
    n = 0;
  }
};

float xs(int i) { return DATAB.XSOL(i); }
float ys(int i) { return DATAB.YSOL(i); }

// The old sketch painted over, the new placement computed and drawn.
void ciclo(const PiazzaAssiema& P) {
  INK(0);
  // The erasing pass must come before TRASFORMA_ASSIEMA: it covers the old lines only while XSOL
  // and YSOL still hold the old positions. That P has already changed does not matter, as the
  // sketch does not read it.
  SCHIZZO_ASSIEMA(P.N2);
  TRASFORMA_ASSIEMA(P);
  INK(3);
  SCHIZZO_ASSIEMA(P.N2);
}

// One line of a query's answer: label right-aligned in 10, value F10.3, unit
// right-aligned in U.
std::string riga(const char* label, double v, const char* unita, int U) {
  return fio::fmt_a(label, 10) + fio::fmt_f(v, 10, 3) + fio::fmt_a(unita, U);
}

void risposta(const std::string& t) {
  MENU_STRING = t + '\0';
  MESSAGGIO(t + '\0');
}

// A query pick: the first from (0, 0) without rubber line, the others with the line
// from (X, Y). False on W or Escape.
bool pick(bool primo, std::string_view prompt, float& x, float& y) {
  char k = ' ';
  if (primo) x = y = 0.0f;
  VCURSR(primo ? 2 : 4, con_nul(std::string(prompt)), x, y, k);
  return k != 'W' && k != 27;
}

void query_punto() {
  float x = 0, y = 0;
  if (!pick(true, " INDICA IL PUNTO", x, y)) return;
  risposta(riga(" X   = ", x, " [mm]   ", 13) + '\n' + riga(" Y   = ", y, " [mm]   ", 13));
}

void query_distanza() {
  float x1 = 0, y1 = 0;
  if (!pick(true, "INDICA IL PRIMO PUNTO", x1, y1)) return;
  float x2 = x1, y2 = y1;
  if (!pick(false, " INDICA IL SECONDO PUNTO ", x2, y2)) return;
  // The differences are taken in double so that squaring them loses little. From (0, 0) to (3, 4)
  // the answer is distance 5.000 and angle 53.130.
  const double dx = double(x2) - double(x1), dy = double(y2) - double(y1);
  const double a = DATAN2G(dy, dx) / double(PI_SP) * 180.0;
  risposta(riga(" DIST.  = ", std::sqrt(dx * dx + dy * dy), " [mm]   ", 8) + '\n' +
           riga(" ANGOLO = ", a, " [gradi]", 8) + '\n' + riga(" DX     = ", dx, " [mm]   ", 8) + '\n' +
           riga(" DY     = ", dy, " [mm]   ", 8));
}

void query_angolo() {
  float vx = 0, vy = 0;
  if (!pick(true, "INDICA IL VERTICE", vx, vy)) return;
  float x1 = vx, y1 = vy;
  if (!pick(false, "INDICA IL PRIMO PUNTO", x1, y1)) return;
  float x2 = vx, y2 = vy;
  if (!pick(false, " INDICA IL SECONDO PUNTO ", x2, y2)) return;
  const float a1 = ATAN2G(y1 - vy, x1 - vx), a2 = ATAN2G(y2 - vy, x2 - vx);
  // The second direction minus the first, so the sign depends on the order of the picks:
  // directions of 30 and 75 degrees give 45, picked the other way round -45.
  const float a = (a2 - a1) / PI_SP * 180.0f;
  risposta(riga(" ANGOLO = ", a, " [gradi]", 8));
}

// F: a factor above 0; a new one redraws.
void scala(PiazzaAssiema& P) {
  float v = float(P.S);
  for (;;) {
    bool annullato = false;
    ASKREAL(0, 0, con_nul(" FATTORE DI SCALA ( >0 ) "), std::string_view("\0", 1), v, 0, 0, annullato);
    // Only the value ends the loop; the cancel flag is not looked at. Zero or a negative factor
    // asks again, which keeps the sketch from collapsing or turning over.
    if (v > 0.0f) break;
  }
  if (double(v) == P.S) return;
  P.S = v;
  ciclo(P);
}

// R: the angle in degrees; a new one redraws.
void rotazione(PiazzaAssiema& P) {
  const float shown = float(P.TH) * 180.0f / PI_SP;
  float v = shown;
  bool annullato = false;
  ASKREAL(0, 0, con_nul("ROTAZIONE  (pos. antiorario) "), con_nul("gradi"), v, 0, 0, annullato);
  // Compared in degrees, as offered to the user: an untouched value is then exactly equal, while a
  // trip through radians and back might differ in the last digit.
  if (v == shown) return;
  // The angle replaces the previous one and is not added to it.
  P.TH = v * PI_SP / 180.0f;
  ciclo(P);
}

// S: the mirror signs, replacing the previous ones.
void simmetria(PiazzaAssiema& P) {
  const std::string menu = con_nul("SIMMETRIA:\n[X=asse x / Y=asse y / E=XY / N=senza simm. ] ? >");
  for (;;) {
    char c = ' ';
    COMANDO(menu, c);
    if (c == 'X') {
      // Mirroring about the x axis keeps x and reverses y, hence the -1 on SY; Y does the opposite
      // and E reverses both.
      P.SX = 1, P.SY = -1;
    } else if (c == 'Y') {
      P.SX = -1, P.SY = 1;
    } else if (c == 'E') {
      P.SX = -1, P.SY = -1;
    } else if (c == 'N') {
      P.SX = 1, P.SY = 1;
    } else {
      continue;
    }
    break;
  }
  ciclo(P);
}

// T: the offset of the inserted reference node from the base's.
void traslazione(PiazzaAssiema& P) {
  bool annullato = false;
  float tx = float(P.TX), ty = float(P.TY);
  ASKREAL(0, 0, con_nul("DISTANZA TRA I DUE PUNTI BASE ( DELTAX )"), con_nul("mm"), tx, 0, 0, annullato);
  ASKREAL(0, 0, con_nul("DISTANZA TRA I DUE PUNTI BASE ( DELTAY )"), con_nul("mm"), ty, 0, 0, annullato);
  P.TX = tx;
  P.TY = ty;
  // PX and PY must stay equal to the base plus the offset. The transformation uses PX and PY,
  // while TX and TY are what this command offers next time.
  P.PX = float(P.XB + P.TX);
  P.PY = float(P.YB + P.TY);
  ciclo(P);
}

// C: every point picked places the inserted reference node, until E.
void cursore(PiazzaAssiema& P, bool& prompt_pendente) {
  if (prompt_pendente) {
    PROMPT2(con_nul("INDICA LA POSIZIONE ( E=fine )"));
    SET_ECHO(2);
    prompt_pendente = false;
  }
  for (;;) {
    float x = P.PX, y = P.PY;
    char k = ' ';
    LEGGI_TABLET(x, y, k);
    // The point read together with E is dropped, so the last placement drawn stands.
    if (k == 'E' || k == 'e') {
      MENU_OFF();
      SET_ECHO(0);
      prompt_pendente = true;
      return;
    }
    P.PX = x;
    P.PY = y;
    // The offset is worked back from the picked point, so that a later T starts from where the
    // cursor left the mechanism.
    P.TX = double(x) - P.XB;
    P.TY = double(y) - P.YB;
    ciclo(P);
  }
}

}  // namespace

void TRASFORMA_ASSIEMA(const PiazzaAssiema& P) {
  const Datiundo& U = DATIUNDO;
  const double c = std::cos(P.TH), s = std::sin(P.TH);
  for (int i = 1; i <= P.N2 && i <= MAXNODI; ++i) {
    // The order is: relative to the reference node, scaled, rotated, mirrored, moved. With the
    // reference at (0, 0), S = 2, a quarter turn, SY = -1 and P at (100, 100), the point (10, 0)
    // becomes (20, 0), then (0, 20), then (0, -20), and ends at (100, 80). The reference node
    // itself lands on (PX, PY) whatever the scale, angle or mirror.
    const double dx = (double(U.XUNDO(i)) - P.X0) * P.S, dy = (double(U.YUNDO(i)) - P.Y0) * P.S;
    DATAB.XSOL(i) = float((c * dx - s * dy) * P.SX + P.PX);
    DATAB.YSOL(i) = float((s * dx + c * dy) * P.SY + P.PY);
  }
}

// Kinds, pens and attachments come from DATIUNDO, positions from XSOL and YSOL. The ink is the
// caller's, which is how ciclo both erases and draws with it.
void SCHIZZO_ASSIEMA(int N2) {
  const Datiundo& U = DATIUNDO;
  if (N2 > MAXNODI) N2 = MAXNODI;
  // Static, so the 600-point buffer is not on the stack; the count must be reset at each call.
  static Lista l;
  l.n = 0;
  auto meta = [](int a, int b, float& x, float& y) {
    x = (xs(a) + xs(b)) / 2.0f;
    y = (ys(a) + ys(b)) / 2.0f;
  };
  // 1.-2. Link lines and the lines from points on a link to its middle.
  for (int i = 1; i <= N2; ++i) {
    const int pen = U.IPENOLD(i), e = U.IELEMOLD(i);
    if (pen == 1 && e == 0) {
      l.punto(xs(i), ys(i), 1.0f);
    } else if (e != 0 && (pen == 1 || e > 0)) {
      if (U.KODOLD(i) == KOD_DIREZIONE_ASTA && i < N2) {
        float x, y;
        meta(i, i + 1, x, y);
        // For a direction pair the line to the link starts halfway between its two points.
        l.punto(x, y, 0.0f);
      } else {
        l.punto(xs(i), ys(i), pen == 1 ? 1.0f : 0.0f);
      }
      // A link is named by its second node: e = 4 means the one from node 3 to node 4. The tests
      // make sure that both ends exist and that a line really joins them.
      if (e >= 2 && e <= N2 && U.IPENOLD(e) == 1) {
        float x, y;
        meta(e - 1, e, x, y);
        l.punto(x, y, 1.0f);
        // Back to node i without drawing, so that the line to the next node starts there and not
        // at the middle of the link.
        l.punto(xs(i), ys(i), 0.0f);
      }
    } else {
      l.punto(xs(i), ys(i), 0.0f);
    }
  }
  l.disegna();
  // 3. Frame symbols.
  for (int i = 1; i <= N2; ++i) {
    const int k = U.KODOLD(i);
    if (k == KOD_CERNIERA_TERRA || k == KOD_CARRELLO_TERRA) {
      // The angles are in radians here, 6.2831855 being a full turn.
      CERCHI(xs(i), ys(i), DIM_SIMBOLO, 0.0f, 6.2831855f, 6);
      TRIANG(xs(i), ys(i));
    } else if (k == KOD_PATTINO_TERRA) {
      TRIANG(xs(i), ys(i));
    } else if (k == KOD_DIREZIONE_TERRA) {
      SQUARE(xs(i), ys(i));
    }
  }
}

PiazzaAssiema prima_piazza(int N2, float X0, float Y0, float XB, float YB) {
  PiazzaAssiema P;
  P.N2 = N2;
  P.X0 = X0;
  P.Y0 = Y0;
  P.XB = XB;
  P.YB = YB;
  // The reference node starts exactly on the base node, which corresponds to a zero offset.
  P.PX = XB;
  P.PY = YB;
  return P;
}

bool PIAZZA_ASSIEMA(int N2, float X0, float Y0, float XB, float YB) {
  PiazzaAssiema P = prima_piazza(N2, X0, Y0, XB, YB);
  bool prompt_pendente = true;
  SCHIZZO_ASSIEMA(N2);
  for (;;) {
    char c = ' ';
    PROMPT(con_nul(" ASSIEMA > "), c);
    switch (c) {
      case 'D': {
        char r = 'N';
        ASKOK(0, 0, con_nul(" annulli il merge? "), r);
        // Only a confirmed D or O leaves the loop; any other answer returns to the prompt with the
        // placement kept.
        if (r == 'Y') return false;
        break;
      }
      case 'O': {
        char r = 'N';
        MESSAGGIOYN(con_nul(" Confermi il merge ?"), r);
        if (r == 'Y') return true;
        break;
      }
      case 'C':
        cursore(P, prompt_pendente);
        break;
      case 'F':
        scala(P);
        break;
      case 'R':
        rotazione(P);
        break;
      case 'S':
        simmetria(P);
        break;
      case 'T':
        traslazione(P);
        break;
      case 'Z':
        NUMNOD(true);
        INK(6);
        ASSI();
        INK(3);
        // The symbol size is shared state. It is changed before the sketch is drawn, so the next
        // erasing pass uses the size that is on the screen.
        DIM_SIMBOLO /= 1.5f;
        SCHIZZO_ASSIEMA(N2);
        break;
      case 'H':
        MESSAG_HELP(con_nul("- Comandi Modulo Assiema -"), con_nul(std::string("Tasti Abilitati:\n") + HELP_ASSIEMA));
        break;
      case '?':
        query_punto();
        break;
      case 'K':
        query_distanza();
        break;
      case 'A':
        query_angolo();
        break;
      default:
        break;
    }
  }
}
