/*
 * Draws the paths of the nodes from the stored positions and serves the commands that work on that
 * picture: single paths, measurements, a search for a position, relative frame, zoom and plot.
 * PLOT0D opens the file, saves the geometry and runs the key loop, while DISEGNA_TRAIETTORIE
 * builds the picture from records loaded by leggi. Drawing routines take the nodes from XM and YM,
 * so positions are copied there for a moment and ripristina puts the saved geometry back. What is
 * drawn is also kept in SCHERMO so that it can be repeated. A failed read sets TRAIETT.ERRORE,
 * which ends the loop.
 */
#include "diagrams/plot0d.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "diagrams/biella.h"
#include "diagrams/raggioc.h"
#include "diagrams/rifrel.h"
#include "diagrams/stepreader.h"
#include "graphics/flags.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Traiett / [S]: Plot0D()";

std::string z(std::string_view s) { return std::string(s) + '\0'; }

int lev() { return DATAB.LIVELLO; }
// The limit of 300 matches the size of BUF and keeps the loops over nodes inside it.
int nnodi() { return std::min(DATAB.NNODI(lev()), 300); }

// Also used after the commands that close the file for another module. On failure the message has
// been shown and the caller just leaves.
bool apri() {
  int ierr = 0;
  JOPEN(U_XY, NOMEXY.view(), "SEQUENTIAL ", "UNFORMATTED", "OLD", ierr, TAG);
  if (ierr != 0) {
    ERRORE(z(" ERR  APERTURA DEL  FILE XY.DAT"));
    return false;
  }
  fio::rewind(U_XY);
  return true;
}

// Valid only after XP1 and YP1 have been filled, which PLOT0D does before its first drawing.
void ripristina() {
  for (int i = 1; i <= nnodi(); ++i) {
    DATAB.XM(i, lev()) = TRAIETT.XP1(i);
    DATAB.YM(i, lev()) = TRAIETT.YP1(i);
  }
}

// Makes the record just read the current geometry, overwriting XM and YM; whoever calls this must
// later call ripristina.
void copia_sol() {
  for (int i = 1; i <= nnodi(); ++i) {
    DATAB.XM(i, lev()) = DATAB.XSOL(i);
    DATAB.YM(i, lev()) = DATAB.YSOL(i);
  }
}

// Read failure: the geometry back, every unit of the command closed, this run's
// scratch files deleted and the results marked invalid; the command ends.
void errore_lettura() {
  ERRORE(z(" ERR  LETTURA  DEL   FILE XY.DAT"));
  ripristina();
  if (ISOPEN_U(U_XY)) JCLOSE(U_XY, TAG);
  CANCELLA_SCRATCH();
  CINEMATICA_OK = false;
  CINETOSTATICA_OK = false;
  TRAIETT.ERRORE = true;
}

// The nodes' coordinates (XM, YM of the level) at a moment of the drawing.
struct Posizioni {
  std::vector<float> x, y;
};

Posizioni posizioni() {
  Posizioni p;
  for (int i = 1; i <= nnodi(); ++i) {
    p.x.push_back(DATAB.XM(i, lev()));
    p.y.push_back(DATAB.YM(i, lev()));
  }
  return p;
}

// F drawn with the nodes at P; XM and YM are given back as they were.
template <class F>
void alle_posizioni(const Posizioni& p, F f) {
  const Posizioni ora = posizioni();
  auto metti = [](const Posizioni& q) {
    // The second test covers a number of nodes that has become smaller since p was taken.
    for (std::size_t k = 0; k < q.x.size() && int(k) < nnodi(); ++k) {
      DATAB.XM(int(k) + 1, lev()) = q.x[k];
      DATAB.YM(int(k) + 1, lev()) = q.y[k];
    }
  };
  metti(p);
  f();
  metti(ora);
}

// One part of what the screen of T shows, with what it was drawn from.
struct Parte {
  enum class Tipo { Schema, Meccanismo, Riferimento, Punti, Percorso, Testo };
  Tipo tipo = Tipo::Schema;
  Posizioni nodi;               // Schema, Meccanismo, Riferimento: where the nodes were
  std::vector<float> x, y;      // Punti: the dots; Percorso: the path's points
  std::vector<int16_t> colori;  // Punti: each dot's colour
  int16_t colore = 7;           // Meccanismo, Percorso
  bool ometti = false;          // Meccanismo: the frame's symbols left out
  std::string testo;            // Testo
};

// The node positions are copied at this moment, so a part must be created while XM and YM hold
// what it is to show. Dots, paths and texts carry their own coordinates and need no copy.
Parte parte(Parte::Tipo t) {
  Parte p;
  p.tipo = t;
  if (t == Parte::Tipo::Schema || t == Parte::Tipo::Meccanismo || t == Parte::Tipo::Riferimento)
    p.nodi = posizioni();
  return p;
}

void disegna(const Parte& p) {
  switch (p.tipo) {
    case Parte::Tipo::Schema:
      // The scheme is repeated without asking for a zoom, so a redraw keeps the window in force.
      alle_posizioni(p.nodi, [] { NUMNOD(false); });
      break;
    case Parte::Tipo::Meccanismo:
      alle_posizioni(p.nodi, [&p] { RIDIS2(p.ometti, p.colore); });
      break;
    case Parte::Tipo::Riferimento:
      alle_posizioni(p.nodi, [] { SHOWRIFREL(2); });
      break;
    case Parte::Tipo::Punti:
      for (std::size_t k = 0; k < p.x.size(); ++k) {
        INK(p.colori[k]);
        POINTA(p.x[k], p.y[k]);
      }
      break;
    case Parte::Tipo::Percorso:
      // The first point is read without a loop, so an empty path has to stop here.
      if (p.x.empty()) break;
      MOVEA(p.x[0], p.y[0]);
      INK(p.colore);
      for (std::size_t k = 1; k < p.x.size(); ++k) DRAWA(p.x[k], p.y[k]);
      break;
    case Parte::Tipo::Testo:
      MOVABS(0.05f, 0.003f);
      SYMBOL(15, 3, p.testo);
      break;
  }
}

// What the screen of T shows since it was last cleared, in the order it was drawn: a
// change of the frame's size draws it again at the new size. The scheme erases what
// was drawn before it.
std::vector<Parte> SCHERMO;

// A new scheme empties the list first, so the list does not grow with each redraw.
void ricorda(Parte p) {
  if (p.tipo == Parte::Tipo::Schema) SCHERMO.clear();
  SCHERMO.push_back(std::move(p));
}

// Drawing comes first because the part is moved into the list afterwards and p is then no longer
// usable.
void mostra(Parte p) {
  disegna(p);
  ricorda(std::move(p));
}

// One record: a flag, the time, then x and y for each node. Node 1 is at 2 and 3, node 300 at 600
// and 601, the last places.
float BUF[2 + 2 * 300];

// One record: 1 read, 0 end of file, -1 read failure (already handled).
int leggi() {
  const int n = nnodi();
  const int ios = fio::read_record_into(U_XY, BUF, std::size_t(2 + 2 * n) * sizeof(float));
  if (ios == fio::IOS_EOF) return 0;
  if (ios != 0) {
    errore_lettura();
    return -1;
  }
  int32_t fine = 0;
  // The flag is an integer stored in a slot of the float buffer, so its bits are copied and not
  // converted. The lowest bit decides: 1 and -1 both mean true, 0 means false.
  std::memcpy(&fine, &BUF[0], 4);
  TRAIETT.FINE = (fine & 1) != 0;
  TEMPO = BUF[1];
  for (int i = 1; i <= n; ++i) {
    DATAB.XSOL(i) = BUF[2 * i];
    DATAB.YSOL(i) = BUF[2 * i + 1];
  }
  // Runs once the new positions are in XSOL and YSOL, so the code that uses a record sees the
  // coordinates it leaves there.
  RIFRELXYSOL();
  return 1;
}

// Direction from a to b in degrees, with negative values raised by 360, so -90 becomes 270. The
// positions come from COORD, so during a search the record must have been copied to XM and YM.
float angolo(int a, int b) {
  float xa = 0, ya = 0, xb = 0, yb = 0;
  COORD(xa, ya, a);
  COORD(xb, yb, b);
  float g = DEG(ATAN3(yb - ya, xb - xa, 0.0f));
  if (g < 0) g += 360.0f;
  return g;
}

float distanza(int a, int b) {
  float xa = 0, ya = 0, xb = 0, yb = 0;
  COORD(xa, ya, a);
  COORD(xb, yb, b);
  return std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya));
}

// The search's evaluation of the record now in XM, YM.
void valuta() {
  Traiett& T = TRAIETT;
  bool accetta = false;
  if (T.CRITERIO == 5) {
    // A time matches when it is less than half a step away. For X = 0.137 and a step of 0.01, the
    // record at 0.13 is 0.007 away and refused, the one at 0.14 is 0.003 away and taken.
    accetta = std::fabs(T.X - TEMPO) < 0.5f * LEGINP.PASSO(lev());
  } else {
    float err = 0, v1 = 0, v2 = 0;
    switch (T.CRITERIO) {
      case 1:
        v1 = angolo(T.N1, T.N2);
        err = std::fabs(T.X - v1);
        break;
      case 2:
        // Each angle lies between 0 and 360, so the difference can be negative; it is compared
        // with X as it is, without bringing it into one turn.
        v1 = angolo(T.N3, T.N4) - angolo(T.N1, T.N2);
        err = std::fabs(T.X - v1);
        break;
      case 3: {
        COORD(v1, v2, T.N1);
        err = std::sqrt((T.X - v1) * (T.X - v1) + (T.Y - v2) * (T.Y - v2));
        break;
      }
      case 4:
        v1 = distanza(T.N1, T.N2);
        err = std::fabs(T.X - v1);
        break;
      default:
        return;
    }
    // The first record is taken whatever its error, which gives ERRMIN a starting value. Later
    // ones replace it when they are as good or better, so of two equal records the later wins.
    // Equality also lets a zoom, which keeps ERRMIN, find the same record again.
    if (T.PRIMO || err <= T.ERRMIN) {
      accetta = true;
      T.ERRMIN = err;
      T.VAL1 = v1;
      T.VAL2 = v2;
    }
    T.PRIMO = false;
  }
  if (!accetta) return;
  T.TROVATO = true;
  T.TTROVATO = TEMPO;
  // The position is kept apart from XM and YM, because the next record overwrites them.
  for (int i = 1; i <= nnodi(); ++i) {
    T.XPD(i) = DATAB.XM(i, lev());
    T.YPD(i) = DATAB.YM(i, lev());
  }
}

void testo_ricerca() {
  const Traiett& T = TRAIETT;
  using fio::fmt_a;
  using fio::fmt_f;
  using fio::fmt_i;
  // The found time opens the text for the four measured criteria. A search by time returns in the
  // default branch, so it shows the mechanism without a caption.
  std::string s = fmt_a(" T = ", 5) + fmt_f(T.TTROVATO, 10, 3);
  switch (T.CRITERIO) {
    case 1:
      s += fmt_a(" - ANGOLO ASTA ", 16) + fmt_i(T.N1, 3) + " - " + fmt_i(T.N2, 3) + " = " + fmt_f(T.VAL1, 10, 3) +
           " gradi";
      break;
    case 2:
      s += fmt_a(" - ANGOLO TRA L'ASTA ", 22) + fmt_i(T.N1, 3) + " - " + fmt_i(T.N2, 3) + fmt_a("  E L'ASTA ", 11) +
           fmt_i(T.N3, 3) + " - " + fmt_i(T.N4, 3) + " = " + fmt_f(T.VAL1, 10, 3) + " gradi";
      break;
    case 3:
      s += fmt_a(" - POSIZIONE NODO ", 20) + fmt_i(T.N1, 3) + " :  X= " + fmt_f(T.VAL1, 10, 3) + "  Y = " +
           fmt_f(T.VAL2, 10, 3);
      break;
    case 4:
      s += fmt_a(" - DISTANZA TRA I NODI ", 23) + fmt_i(T.N1, 3) + " - " + fmt_i(T.N2, 3) + " = " +
           fmt_f(T.VAL1, 10, 3) + " mm ";
      break;
    default:
      return;
  }
  s += '\0';
  Parte t = parte(Parte::Tipo::Testo);
  t.testo = s;
  // Compacting works in place on the stored copy, so a later redraw shows the same text as the
  // first one.
  COMPAT2(std::span<char>(t.testo.data(), t.testo.size()));
  mostra(std::move(t));
}

// The selected node's path over the picture.
void percorso() {
  const int n = TRAIETT.NODO_SEL;
  Parte p = parte(Parte::Tipo::Percorso);
  p.colore = int16_t(COLORE_NODO(n));
  float x = 0, y = 0;
  // The path starts at the node's place in the saved geometry, then passes through the records. XM
  // and YM must therefore have been restored before this is called.
  COORD(x, y, n);
  p.x.push_back(x);
  p.y.push_back(y);
  fio::rewind(U_XY);
  int st = 0;
  while ((st = leggi()) > 0) {
    p.x.push_back(DATAB.XSOL(n));
    p.y.push_back(DATAB.YSOL(n));
  }
  // After a failed read the part already collected is still shown; the file is closed by then, so
  // the rewind below must not be reached.
  mostra(std::move(p));
  if (st < 0) return;
  fio::rewind(U_XY);
  INK(7);
}

// The mechanism where its nodes are now, by RIDIS2.
void meccanismo(bool ometti, int16_t colore) {
  Parte m = parte(Parte::Tipo::Meccanismo);
  m.ometti = ometti;
  m.colore = colore;
  mostra(std::move(m));
}

void tasto_d() {
  TRAIETT.NODO_SEL = 0;
  // When the initial mechanism was left out of the picture, it is drawn now so that there are
  // nodes to point at.
  if (TRAIETT.IDISE[0] == 'N') meccanismo(true, 7);
  float x = 0, y = 0;
  char k = 0;
  VCURSR(2, z("INDICA IL NODO "), x, y, k);
  if (k == 27) return;
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  int n = 0, manca = 1;
  GUSE(x, y, n, manca, w);
  if (manca != 0) n = 0;
  TRAIETT.NODO_PLOT = n;
  if (n == 0) return;
  TRAIETT.NODO_SEL = n;
  percorso();
}

void tasto_i() {
  float px = 0, py = 0;
  char k = 0;
  VCURSR(2, z("INDICA IL PUNTO SULLA TRAIETTORIA "), px, py, k);
  if (k == 27) return;
  const int n = TRAIETT.NODO_SEL;
  // The geometry is saved again here because the search below puts the nearest record into XM and
  // YM.
  for (int i = 1; i <= nnodi(); ++i) {
    TRAIETT.XP1(i) = DATAB.XM(i, lev());
    TRAIETT.YP1(i) = DATAB.YM(i, lev());
  }
  float best = 100 * DIM_SIMBOLO;
  fio::rewind(U_XY);
  for (;;) {
    const int st = leggi();
    if (st < 0) return;
    if (st == 0) break;
    const float dx = DATAB.XSOL(n) - px, dy = DATAB.YSOL(n) - py;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Keeps the record whose node is nearest to the cursor, the later one at equal distance, and
    // copies its positions at once since the next read replaces them.
    if (d <= best) {
      best = d;
      copia_sol();
    }
  }
  fio::rewind(U_XY);
  // The search starts from 100 symbol sizes, but the mechanism is drawn only within one. With a
  // size of 2, a best distance of 5 draws nothing and 1.5 draws it in colour 3.
  if (best <= DIM_SIMBOLO) meccanismo(true, 3);
  ripristina();
  INK(7);
}

// A link picked with the cursor: false on Escape.
bool scegli_asta(const char* prompt, int& a, int& b) {
  for (;;) {
    float x = TRAIETT.PX, y = TRAIETT.PY;
    char k = 0;
    VCURSR(1, z(prompt), x, y, k);
    if (k == 27) return false;
    int i = 0, j = 0;
    float l = 0;
    ASTA(x, y, i, j, l);
    // A click that hits no link asks again; Escape is the way out.
    if (i == 0) continue;
    // The two nodes are stored in reverse order of ASTA's results, and this fixes the direction in
    // which angolo measures the link.
    a = j;
    b = i;
    return true;
  }
}

bool scegli_nodo(const char* prompt, int modo, float& x, float& y, int& n) {
  for (;;) {
    char k = 0;
    float px = x, py = y;
    VCURSR(modo, z(prompt), px, py, k);
    if (k == 27) return false;
    NODO(px, py, n, false, 0);
    if (n == 0) continue;
    // On success x and y become the exact position of the node, not of the click. tasto_t uses
    // them as the proposed coordinates or as the start of the next cursor.
    COORD(x, y, n);
    return true;
  }
}

bool chiedi(const char* prompt, const char* unita, float& v) {
  bool annullato = false;
  ASKREAL(0, 0, prompt, unita, v, 0, 0, annullato);
  return !annullato;
}

// Key T: drawing options and the position search.
void tasto_t() {
  Traiett& T = TRAIETT;
  T.NODO_PLOT = 0;
  char r = 0;
  MESSAGGIONY(z("DISEGNO IL MECCANISMO  NELLA POSIZIONE INIZIALE ?"), r);
  T.IDISE[0] = r == 'N' ? 'N' : 'Y';
  // This question makes sense only when the last record read carried the FINE flag, that is, when
  // the drawing stopped at such a record.
  if (T.FINE) {
    MESSAGGIONY(z("DISEGNO IL MECCANISMO  NELLA POSIZIONE DI IMPUNTAMENTO ?"), r);
    T.IDISE[1] = r == 'N' ? 'N' : 'Y';
  }
  MESSAGGIONY(z("DISEGNO IL MECCANISMO  IN UN ALTRA POSIZIONE ?"), r);
  if (r != 'Y') {
    T.IDISE[2] = 'N';
    DISEGNA_TRAIETTORIE();
    return;
  }
  T.IDISE[2] = 'Y';
  mostra(parte(Parte::Tipo::Schema));
  const std::string menu = std::string("SCELTA POSIZIONE:\n") + "  1  ANGOLO DI UN'ASTA  \n" +
                           "  2  ANGOLO TRA DUE ASTE \n" + "  3  POSIZIONE DI UN NODO\n" +
                           "  4  DISTANZA TRA DUE NODI\n" + "  5  TEMPO                 \n" + "  " + '\0';
  char k = 0;
  for (;;) {
    COMANDO(menu, k);
    if (k == 27) return;
    if (k >= '1' && k <= '5') break;
  }
  // The digit becomes the number used by valuta and testo_ricerca: '3' gives 3. A new criterion
  // needs a case in both and in the switch below.
  T.CRITERIO = k - '0';
  T.X = T.Y = 0;
  T.N1 = T.N2 = T.N3 = T.N4 = 0;
  // A cancelled choice clears the target and returns without drawing.
  auto annulla = [&] {
    T.X = 0;
    T.Y = 0;
  };
  float v = 0;
  switch (T.CRITERIO) {
    case 1:
      if (!scegli_asta(" INDICA L'ASTA  ", T.N1, T.N2)) return annulla();
      // The present value is offered as the default, and an entry beyond 360 degrees either way is
      // asked for again.
      v = angolo(T.N1, T.N2);
      do {
        if (!chiedi("POSIZIONE ANGOLARE DELL\"ASTA", "gradi", v)) return annulla();
      } while (std::fabs(v) > 360);
      T.X = v;
      break;
    case 2:
      if (!scegli_asta("INDICA LA PRIMA ASTA", T.N1, T.N2)) return annulla();
      BELL();
      if (!scegli_asta("indica la SECONDA asta **", T.N3, T.N4)) return annulla();
      v = angolo(T.N3, T.N4) - angolo(T.N1, T.N2);
      do {
        if (!chiedi("ANGOLO TRA LE DUE ASTE ", "gradi", v)) return annulla();
      } while (std::fabs(v) > 360);
      T.X = v;
      break;
    case 3: {
      float x = T.PX, y = T.PY;
      if (!scegli_nodo(" INDICA IL NODO  ", 1, x, y, T.N1)) return annulla();
      if (!chiedi(" COORDINATA X  NODO ", "mm", x)) return annulla();
      T.X = x;
      if (!chiedi(" COORDINATA Y  NODO ", "mm", y)) {
        T.Y = 0;
        return;
      }
      T.Y = y;
      break;
    }
    case 4: {
      float x = T.PX, y = T.PY;
      if (!scegli_nodo("INDICA IL PRIMO NODO", 1, x, y, T.N1)) return annulla();
      if (!scegli_nodo(" INDICA IL SECONDO NODO  ", 4, x, y, T.N2)) return annulla();
      v = distanza(T.N1, T.N2);
      do {
        if (!chiedi("DISTANZA TRA I NODI  ", "mm", v)) return annulla();
      } while (v < 0);
      T.X = v;
      break;
    }
    case 5:
      do {
        // The default is set again at each turn, so a time outside 0 to TFINE_RIS is not offered
        // back.
        v = TFINE_RIS;
        if (!chiedi("TEMPO PER CUI DISEGNO IL MECCANISMO ", "sec", v)) return annulla();
      } while (v < 0 || v > TFINE_RIS);
      T.X = v;
      break;
  }
  DISEGNA_TRAIETTORIE();
}

// The same direction measured the other way round: -90 gives 270, and 90 gives -270.
float gradi_opposti(float a) { return a < 0 ? a + 360.0f : a - 360.0f; }

void tasto_punto() {
  Traiett& T = TRAIETT;
  float x = T.PX, y = T.PY;
  char k = 0;
  VCURSR(1, z(" INDICA IL PUNTO"), x, y, k);
  if (k == 27) return;
  T.PX = x;
  T.PY = y;
  using fio::fmt_a;
  using fio::fmt_f;
  MESSAGGIO(fmt_a(" X   = ", 10) + fmt_f(x, 12, 4) + fmt_a(" [mm]   ", 13) + "\n" + fmt_a(" Y   = ", 10) +
            fmt_f(y, 12, 4) + fmt_a(" [mm]   ", 13) + '\0');
}

void tasto_k() {
  Traiett& T = TRAIETT;
  float x1 = T.PX, y1 = T.PY;
  char k = 0;
  VCURSR(1, z("INDICA IL PRIMO PUNTO"), x1, y1, k);
  if (k == 27) return;
  int n1 = 0, n2 = 0;
  float sx = x1, sy = y1;
  // The search for a node works on copies. If one is found the point moves onto it exactly;
  // otherwise the clicked point stays and the node number is shown as 0.
  NODO(sx, sy, n1, false, 0);
  if (n1 != 0) COORD(x1, y1, n1);
  float x2 = x1, y2 = y1;
  VCURSR(4, z(" INDICA IL SECONDO PUNTO "), x2, y2, k);
  if (k == 27) return;
  sx = x2;
  sy = y2;
  NODO(sx, sy, n2, false, 0);
  if (n2 != 0) COORD(x2, y2, n2);
  // The last point is remembered as the place where the next measuring cursor starts.
  T.PX = x2;
  T.PY = y2;
  const float dx = x2 - x1, dy = y2 - y1;
  const float d = std::sqrt(dx * dx + dy * dy);
  const float a = DEG(ATAN3(dy, dx, 0.0f));
  using fio::fmt_a;
  using fio::fmt_f;
  using fio::fmt_i;
  MESSAGGIO(fmt_a(" Nodi =   ", 10) + fmt_i(n1, 3) + fmt_i(n2, 3) + "\n" + fmt_a(" DIST.  = ", 10) +
            fmt_f(d, 10, 3) + fmt_a(" [mm]   ", 8) + "\n" + fmt_a(" ANGOLO = ", 10) + fmt_f(a, 10, 3) + "  (" +
            fmt_f(gradi_opposti(a), 10, 3) + ")" + fmt_a(" [gradi]", 8) + "\n" + fmt_a(" DX     = ", 10) +
            fmt_f(dx, 10, 3) + fmt_a(" [mm]   ", 8) + "\n" + fmt_a(" DY     = ", 10) + fmt_f(dy, 10, 3) +
            fmt_a(" [mm]   ", 8) + '\0');
}

void tasto_a() {
  Traiett& T = TRAIETT;
  float vx = T.PX, vy = T.PY;
  char k = 0;
  VCURSR(1, z("INDICA IL VERTICE"), vx, vy, k);
  if (k == 27) return;
  float x1 = vx, y1 = vy;
  VCURSR(4, z("INDICA IL PRIMO PUNTO"), x1, y1, k);
  if (k == 27) return;
  float x2 = vx, y2 = vy;
  VCURSR(4, z(" INDICA IL SECONDO PUNTO "), x2, y2, k);
  if (k == 27) return;
  T.PX = x2;
  T.PY = y2;
  // Angle from the first ray to the second about the vertex, not brought into one turn. Rays at 30
  // and 100 degrees give 70, with -290 beside it. The points are used as clicked, without moving
  // onto nodes.
  const float a = DEG(ATAN3(y2 - vy, x2 - vx, 0.0f) - ATAN3(y1 - vy, x1 - vx, 0.0f));
  MESSAGGIO(fio::fmt_a(" ANGOLO = ", 10) + fio::fmt_f(a, 10, 3) + "  (" + fio::fmt_f(gradi_opposti(a), 10, 3) +
            " )" + fio::fmt_a(" [gradi]", 8) + '\0');
}

std::string testo_aiuto() {
  const char* righe[] = {"B: punto di Biella",
                         "D: Disegna la traiettoria di un nodo",
                         "P: Plotta il grafico",
                         "R: Raggio di curvatura",
                         "T: Ridisegna le traiettorie",
                         " ",
                         "F: Disegna nel Riferimento Relativo ON/OFF",
                         "  ",
                         "?: Richiesta posizione di un punto",
                         "K:     \"     distanza tra 2 punti",
                         "A:     \"     angolo tra 3 punti",
                         "I: Disegna il Meccanismo in un punto della traiettoria del Nodo Base",
                         " ",
                         "H: Help",
                         "Z: Zoom",
                         "G: Gestore"};
  return TESTO_MENU(righe);
}

}  // namespace

// Nodes of kinds 2, 3, 5 and 6 share colour 1; the others go through the six colours of ICOL by
// number. Node 7 gives 7 % 6 + 1 = 2 and so the second colour.
int COLORE_NODO(int N) {
  const int k = NODO_VALIDO(N) ? DATAB.KOD(N, lev()) : 0;
  if (k == 2 || k == 3 || k == 5 || k == 6) return 1;
  return TRAIETT.ICOL(N % 6 + 1);
}

// Makes up to three passes over the file. A pass ends at the end of the file, which also ends the
// drawing, or at a record with the FINE flag. In the latter case the positions of that record stay
// in XM and YM, and the next pass draws the mechanism there. PASSI_SOLI keeps the present page and
// the running state of the search.
void DISEGNA_TRAIETTORIE(bool PASSI_SOLI) {
  Traiett& T = TRAIETT;
  const int L = lev();
  if (!PASSI_SOLI) {
    NEWPAG();
    SCHERMO.clear();
    T.PRIMO = true;
  }
  // Cleared so that a position found by an earlier search is not drawn again when this one finds
  // none.
  if (T.IDISE[2] == 'Y') T.TROVATO = false;
  for (int pass = 1; pass <= 3; ++pass) {
    if (T.IDISE[pass - 1] == 'Y') {
      if (pass == 1)
        mostra(parte(Parte::Tipo::Schema));
      else
        meccanismo(false, int16_t(pass));
    }
    // Placed before the reading loop, so the nodes are still where the pass began.
    mostra(parte(Parte::Tipo::Riferimento));
    fio::rewind(U_XY);
    // The dots of the pass, drawn once read.
    Parte punti = parte(Parte::Tipo::Punti);
    bool fine_file = false;
    for (;;) {
      const int st = leggi();
      if (st < 0) {
        // The dots read before the failure are shown; the geometry has already been put back by
        // leggi.
        mostra(std::move(punti));
        return;
      }
      if (st == 0) {
        fine_file = true;
        break;
      }
      for (int i = 1; i <= nnodi(); ++i) {
        if (DATAB.PUUG(i, L) != 0) continue;
        punti.x.push_back(DATAB.XSOL(i));
        punti.y.push_back(DATAB.YSOL(i));
        punti.colori.push_back(int16_t(COLORE_NODO(i)));
      }
      if (T.IDISE[2] == 'Y') {
        // valuta measures on XM and YM, so the record has to be copied there first.
        copia_sol();
        valuta();
      }
      if (T.FINE) {
        copia_sol();
        break;
      }
    }
    mostra(std::move(punti));
    if (fine_file) break;
  }
  if (T.IDISE[2] == 'Y' && T.TROVATO) {
    for (int i = 1; i <= nnodi(); ++i) {
      DATAB.XM(i, L) = T.XPD(i);
      DATAB.YM(i, L) = T.YPD(i);
    }
    meccanismo(true, 3);
    testo_ricerca();
  }
  // From here on the geometry is the saved one again, which the path below needs for its first
  // point.
  ripristina();
  if (T.NODO_SEL != 0 && NODO_VALIDO(T.NODO_SEL) && T.NODO_SEL <= nnodi()) percorso();
  INK(7);
}

void PLOT0D() {
  Traiett& T = TRAIETT;
  const int colori[6] = {1, 2, 3, 5, 6, 7};
  for (int i = 1; i <= 6; ++i) T.ICOL(i) = colori[i - 1];
  T.ERRORE = false;
  if (!apri()) return;
  const std::string aiuto = testo_aiuto();
  NEWPAG();
  // Saved before the first drawing, which ends by copying these values back.
  for (int i = 1; i <= nnodi(); ++i) {
    T.XP1(i) = DATAB.XM(i, lev());
    T.YP1(i) = DATAB.YM(i, lev());
  }
  T.IDISE[0] = 'Y';
  T.IDISE[1] = 'Y';
  T.IDISE[2] = 'N';
  T.NODO_SEL = 0;
  T.NODO_PLOT = 0;
  T.CRITERIO = 0;
  T.FINE = false;
  T.PX = T.PY = 0;
  DISEGNA_TRAIETTORIE();
  // A change of the frame's size shows what the screen shows: the paths, the axes of
  // the frame of reference, the mechanism's positions and the texts drawn on it.
  RidisegnoComando ridisegno([&ridisegno] {
    // With nothing recorded there is nothing to repeat, and the redraw is left to esterno.
    if (SCHERMO.empty()) ridisegno.esterno();
    for (const Parte& p : SCHERMO) disegna(p);
  });
  bool inchiostro = true;
  while (!T.ERRORE) {
    // The colour is set back to 7 only after commands that may have changed it.
    if (inchiostro) INK(7);
    inchiostro = false;
    MENUCOM(z("Comandi Traiettoria"), aiuto);
    char k = 0;
    PROMPT(z(" T > "), k);
    MENUCOM_OFF();
    // These keys start from the first record. G closes the file, F rewinds it in its own drawing
    // and H does not read it.
    if (k != 'G' && k != 'F' && k != 'H') fio::rewind(U_XY);
    switch (k) {
      case 'G':
        JCLOSE(U_XY, TAG);
        return;
      case 'F':
        SWITCHDISFLAG();
        T.IDISE[0] = 'Y';
        T.IDISE[1] = 'Y';
        T.IDISE[2] = 'N';
        DISEGNA_TRAIETTORIE();
        inchiostro = true;
        break;
      case 'H':
        MESSAG_HELP(z("- Comandi Modulo Traiettorie -"), " Tasti Abilitati:\n" + aiuto);
        break;
      case 'D':
        tasto_d();
        T.PX = T.PY = 0;
        inchiostro = true;
        break;
      case 'I':
        if (T.NODO_SEL == 0) {
          ERRORE(z("Devi scegliere la Traiettoria di un Nodo"));
          break;
        }
        tasto_i();
        T.PX = T.PY = 0;
        inchiostro = true;
        break;
      case 'R': {
        // The unit is closed while RAGGIOC runs and opened again afterwards, so leaving from there
        // returns with nothing left to close.
        JCLOSE(U_XY, TAG);
        bool leave = false;
        {
          const RidisegnoComando proprio(nullptr);  // its pictures are its own
          RAGGIOC(leave);
        }
        SWINDO(0, 1, 0, 1);
        if (leave) return;
        // The scheme is drawn here as well as recorded, whereas after BIELLAP it is already on the
        // screen and is just recorded.
        mostra(parte(Parte::Tipo::Schema));
        if (!apri()) return;
        break;
      }
      case 'B': {
        JCLOSE(U_XY, TAG);
        bool leave = false;
        {
          const RidisegnoComando proprio(nullptr);  // its pictures are its own
          BIELLAP(leave);
        }
        if (leave) return;
        ricorda(parte(Parte::Tipo::Schema));  // the scheme it ends with
        if (!apri()) return;
        break;
      }
      case 'P': {
        int foglio = 4;
        bool annullato = false;
        // Asks again until the sheet is 3 or 4; cancelling returns to the prompt with the file
        // still open.
        do {
          ASKINT(0, 0, " formato [3/4] ", "", foglio, 0, annullato);
        } while (!annullato && foglio != 3 && foglio != 4);
        if (annullato) break;
        JCLOSE(U_XY, TAG);
        PLOT0P(T.IDISE, T.TTROVATO, foglio, T.NODO_PLOT);
        if (!apri()) return;
        // Puts the saved geometry back in case the plot has left other positions in XM and YM.
        ripristina();
        break;
      }
      case 'Z':
        NUMNOD(true);
        // Recorded without drawing, because NUMNOD has just drawn it. The paths are then added on
        // the same page, which is why the call below passes true.
        ricorda(parte(Parte::Tipo::Schema));
        DISEGNA_TRAIETTORIE(true);
        inchiostro = true;
        break;
      case '?':
        tasto_punto();
        break;
      case 'K':
        tasto_k();
        break;
      case 'A':
        tasto_a();
        break;
      case 'T':
        tasto_t();
        inchiostro = true;
        break;
      default:
        break;
    }
  }
}
