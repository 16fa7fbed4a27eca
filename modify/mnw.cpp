/*
 * Changes link lengths and driver positions of the mechanism, or displaces a ground node, and
 * solves for the new configuration by steps. MODMNW drives the work: PREPARA_MNW records the
 * reference and the loop offsets, GUIDE_MNW readies the guides, LISTE_MNW collects the editable
 * values, and INCREMENTI_MNW turns the edited ones into increments for PASSI_MNW. These stages
 * exchange data through the shared MNW, KINVET and KINSYS records, so their order matters. When
 * the stepping fails, a menu lets the user print, edit again, restart or give up with the entry
 * state restored.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/valuedlg.h"
#include "gears/estremi_ingr.h"
#include "gears/gears.h"
#include "graphics/scheme.h"
#include "guides/erase.h"
#include "guides/guide.h"
#include "guides/move.h"
#include "kinematics/guideslide.h"
#include "kinematics/kinstate.h"
#include "kinematics/solid.h"
#include "kinematics/system.h"
#include "kinematics/unknowns.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "modify/reassembly.h"
#include "modify/submenu.h"
#include "modify/undo.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "platform/units.h"

using fio::fmt_f;
using fio::fmt_i;
using fio::ListLine;

namespace {

constexpr float DUEPI = 6.2831855f;
// Both factors carry single precision only and are not exact inverses, so an angle the user leaves
// untouched can come back with a minute nonzero increment.
constexpr double RAD_GRADI = 57.2957763671875;
constexpr double GRADI_RAD = 0.01745329238474369;

std::string con_nul(std::string_view s) { return std::string(s) + '\0'; }
// Guards the node tables; it also rejects the 0 that stands for no node in the N1, N2 arguments.
bool nodo_ok(int n) { return n >= 1 && n <= 300; }
bool telaio(int k) { return k == 1 || k == 2 || k == 3 || k == 8; }

std::string nodi2(int a, int b) {
  std::string s("(");
  s += fmt_i(a, 3);
  s += " - ";
  s += fmt_i(b, 3);
  s += ")";
  return s;
}
// The start of a list line: a blank (or the gear letter), the number, five blanks.
std::string testa(int v, char c = ' ') {
  std::string s(1, c);
  s += fmt_i(v, 2);
  s += "     ";
  return s;
}

// Angle from C's arm F to its arm S, in [0, 2 pi).
double angolo_rel(float a, float b) {
  // The result is a minus b, folded into one turn: a = 1.0 and b = 0.5 give 0.5, while a = 0.5 and
  // b = 1.0 give about 5.78. Swapping the arguments therefore gives the complementary angle.
  if (a < 0.0f) a += DUEPI;
  if (b < 0.0f) b += DUEPI;
  if (b > a) b -= DUEPI;
  double r = std::fmod(double(a - b), double(DUEPI));
  // fmod keeps the sign of its dividend, so a negative remainder still has to be raised by a turn.
  if (r < 0.0) r += DUEPI;
  return r;
}

float direzione(int da, int a) {
  float x0, y0, x1, y1;
  COORD(x0, y0, da);
  COORD(x1, y1, a);
  return ATAN2G(y1 - y0, x1 - x0);
}

void troppe() { MESSAGGIO(con_nul("TROPPI MOVENTI E INGRANAGGI: VOCE NON ELENCATA\n\n  PREMI UN TASTO..")); }

}  // namespace

// Rebuilds the lists from the present vectors. N1 = N2 = 0 takes the whole mechanism; otherwise
// links match the picked pair in either order. The nodes must already be reduced by MINORE, since
// they are compared with reduced numbers.
void LISTE_MNW(int N1, int N2) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& M = MNW;
  const int L = DATAB.LIVELLO;
  const int NINP = LEGINP.NINP(L);
  const bool tutti = N1 == 0 && N2 == 0;
  const int lo = std::min(N1, N2), hi = std::max(N1, N2);
  auto coppia = [&](int p, int q) { return std::min(p, q) == lo && std::max(p, q) == hi; };
  M.NA = M.NR = M.NL = M.NG = M.NC = 0;
  for (int k = 1; k <= 30; ++k) M.TYPEINGR(1, k) = M.TYPEINGR(2, k) = ' ';
  for (int v = 1; v <= C.NUMVET; ++v) {
    // The second end can be stored with a negative sign, which is dropped before it serves as a
    // node number.
    const int a = C.MATEST(1, v), b = std::abs(C.MATEST(2, v));
    if (!nodo_ok(a) || !nodo_ok(b)) continue;
    const int a1 = MINORE(a), b1 = MINORE(b);
    // Kept for every valid vector, listed or not: INCREMENTI_MNW and the printout both start from
    // this angle.
    M.ANGOLO(v) = DATAN2G(V.DELTAY(v), V.DELTAX(v));
    // Only vectors without a length driver enter this list; driven lengths go to the NL list
    // below.
    if (C.KVETT(2, v) <= 0 && C.NVINP(2, v) == 0 && (tutti || coppia(a1, b1)) && M.NA < 204) {
      ++M.NA;
      M.VETT_ASTE(M.NA) = v;
      M.LUNG_ASTE(M.NA) = V.MODULO(v);
      M.STR_LUNG_ASTE(M.NA) = testa(v) + nodi2(a1, b1) + "  " + fmt_f(V.MODULO(v), 10, 3);
    }
    // Set once the vector has a driver row, which then excludes it from the gear search.
    bool guida = false;
    const int d = C.NVINP(1, v);
    if (d >= 1 && d <= 40) {
      // Type 1 takes the vector's own direction; the other types take the angle between two links,
      // (A-1, A) and (B-1, B).
      if (LEGINP.ITIPO(d, L) == 1) {
        if ((tutti || coppia(a1, b1)) && M.NR < 40) {
          guida = true;
          ++M.NR;
          M.VETT_ANG(M.NR) = v;
          M.ANG_MOV_ANG(M.NR) = M.ANGOLO(v) * RAD_GRADI;
          M.STR_ANG_MOV_ANG(M.NR) = testa(v) + nodi2(a1, b1) + "  " + fmt_f(M.ANG_MOV_ANG(M.NR), 10, 3);
        }
      } else {
        const int A = LEGINP.NODINP1(d, L), B = LEGINP.NODINP2(d, L);
        if (nodo_ok(A) && nodo_ok(B) && nodo_ok(A - 1) && nodo_ok(B - 1)) {
          const int A1 = MINORE(A), PA = MINORE(A - 1), B1 = MINORE(B), PB = MINORE(B - 1);
          if ((tutti || coppia(PA, A1) || coppia(PB, B1)) && M.NR < 40) {
            // Looks for a common pivot c with arm ends f and s: first a shared node, then the next
            // node in the PUMEC chain, then nodes of one solid. With A1 = 5, PA = 4, B1 = 8 and PB
            // = 5 the second test gives c = 5, f = 8, s = 4, shown as 8-5-4. The order decides
            // which pivot wins when several tests would hold.
            int c = 0, f = 0, s = 0;
            auto pu = [&](int n) { return DATAB.PUMEC(n, L) + 1; };
            if (B1 == A1) c = A1, f = PB, s = PA;
            else if (A1 == PB) c = A1, f = B1, s = PA;
            else if (B1 == PA) c = PA, f = PB, s = A1;
            else if (PB == PA) c = PA, f = B1, s = A1;
            else if (B == pu(A)) c = A, f = B, s = A - 1;
            else if (B == pu(A - 1)) c = A - 1, f = B, s = A;
            else if (A == pu(B)) c = B, f = A, s = B - 1;
            else if (A == pu(B - 1)) c = B - 1, f = A, s = B;
            else if (SOLID_NODO(A, B)) c = B, f = B - 1, s = A;
            else if (SOLID_NODO(A, B - 1)) c = B - 1, f = B, s = A;
            else if (SOLID_NODO(B, A)) c = A, f = B, s = A - 1;
            else if (SOLID_NODO(B, A - 1)) c = A - 1, f = B, s = A;
            double rel;
            std::string t;
            if (c != 0) {
              rel = angolo_rel(direzione(c, f), direzione(c, s));
              t = testa(v) + "(" + fmt_i(f, 3) + "-" + fmt_i(c, 3) + "-" + fmt_i(s, 3) + ")";
            } else {
              // Without a common pivot the two links' directions are compared. A link whose second
              // end is a frame node is turned round, so that its direction starts at the frame;
              // the label keeps the unswapped order.
              int p1 = A1, q1 = PA, p2 = B1, q2 = PB;
              if (telaio(DATAB.KOD(q1, L))) std::swap(p1, q1);
              if (telaio(DATAB.KOD(q2, L))) std::swap(p2, q2);
              rel = angolo_rel(direzione(p1, q1), direzione(p2, q2));
              t = testa(v) + "(" + fmt_i(PA, 3) + "-" + fmt_i(A1, 3) + ")-(" + fmt_i(B1, 3) + "-" + fmt_i(PB, 3) + ")";
            }
            guida = true;
            // Replaces the vector's own direction, so that the increment is later taken against
            // the same relative angle the user sees.
            M.ANGOLO(v) = rel;
            ++M.NR;
            M.VETT_ANG(M.NR) = v;
            M.ANG_MOV_ANG(M.NR) = rel * RAD_GRADI;
            M.STR_ANG_MOV_ANG(M.NR) = t + "  " + fmt_f(M.ANG_MOV_ANG(M.NR), 8, 3);
          }
        }
      }
    }
    const int dl = C.NVINP(2, v);
    if (dl >= 1 && dl <= 40) {
      const int p = LEGINP.NODINP1(dl, L), q = LEGINP.NODINP2(dl, L);
      const int p1 = nodo_ok(p) ? MINORE(p) : 0, q1 = nodo_ok(q) ? MINORE(q) : 0;
      // One shared node is enough here, a looser match than the pair test used for the links.
      if ((tutti || p1 == N1 || p1 == N2 || q1 == N1 || q1 == N2) && M.NL < 40) {
        guida = true;
        ++M.NL;
        M.VETT_PIST(M.NL) = v;
        // For kind 11 the edited quantity is the SVETT value, not the vector length;
        // INCREMENTI_MNW must make the same distinction.
        M.LUNG_MOV_PIST(M.NL) = C.KODE(v) == 11 ? double(V.SVETT(v)) : V.MODULO(v);
        M.STR_LUNG_MOV_PIST(M.NL) = testa(v) + nodi2(a1, b1) + "  " + fmt_f(M.LUNG_MOV_PIST(M.NL), 8, 3);
      }
    }
    if (guida || tutti || NINGR(L) == 0) continue;
    // Gear entries, only for a picked link.
    FArray<int, Dim<1, 30>> lista;
    bool trovato = false;
    PUUG2 = DATAB.PUUG;  // the gear search reads the chains through its own copy
    TROVA_INGR(C.MATEST(2, v), lista, trovato);
    if (!trovato) continue;
    const int g = lista(1);
    bool rot = false;
    for (int k = 1; k <= 30; ++k) rot = rot || DATIINGR.TIPOINGR(k) == 'R';
    const int e1 = C.MATEST(1, v), e2 = C.MATEST(2, v);
    // The direction counts here: the vector has to run from N2 to N1, unlike the order-free test
    // for links.
    if (rot && e2 == N1 && e1 == N2) {
      // Gear rows follow the driver rows in the same 40-entry arrays: with 3 drivers the second R
      // entry is row 5. An entry that would not fit is reported and left out.
      if (NINP + M.NG + 1 > 40) {
        troppe();
        continue;
      }
      ++M.NG;
      const int k = NINP + M.NG;
      M.TYPEINGR(1, M.NG) = 'R';
      M.VETT_ANG(k) = v;
      M.ANG_MOV_ANG(k) = M.ANGOLO(v) * RAD_GRADI;
      M.STR_ANG_MOV_ANG(k) = testa(g, 'I') + nodi2(e1, e2) + "  " + fmt_f(M.ANG_MOV_ANG(k), 10, 3);
      M.INGRANAGGI = true;
    } else if (DATIINGR.TIPOINGR(1) == 'C') {
      const int w = std::abs(C.INDDIP(v));
      // Accepts the vector if it starts at N2 and the chain successor of its end is N1, or if the
      // vector tied to it by INDDIP runs from N2 to N1.
      const bool si = (e1 == N2 && nodo_ok(std::abs(e2)) && DATAB.PUMEC(std::abs(e2), L) + 1 == N1) ||
                      (w != 0 && w <= C.NUMVET && C.MATEST(2, w) == N1 && C.MATEST(1, w) == N2);
      if (!si) continue;
      if (NINP + M.NC + 1 > 40) {
        troppe();
        continue;
      }
      ++M.NC;
      const int k = NINP + M.NC;
      M.TYPEINGR(2, M.NC) = 'C';
      M.VETT_PIST(k) = v;
      M.LUNG_MOV_PIST(k) = V.MODULO(v);
      M.STR_LUNG_MOV_PIST(k) = testa(g, 'I') + nodi2(e1, e2) + "  " + fmt_f(V.MODULO(v), 8, 3);
      M.INGRANAGGI = true;
    }
  }
}

// Turns the edited values into differences from the present ones. DELTPOS holds the drivers first,
// then the R gears, then the C gears; with NINP = 3 and NG = 1 the first C gear writes slot 5,
// though its value sits in list row 4.
void INCREMENTI_MNW() {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& M = MNW;
  const int NINP = LEGINP.NINP(DATAB.LIVELLO);
  // Numbers outside the table are dropped, which covers vectors whose driver number is 0.
  auto metti = [&](int d, double x) {
    if (d >= 1 && d <= 204) M.DELTPOS(d) = x;
  };
  for (int i = 1; i <= M.NA; ++i) {
    const int v = M.VETT_ASTE(i);
    const double Lv = M.LUNG_ASTE(i);
    if (C.NVINP(2, v) != 0) {
      metti(C.NVINP(2, v), Lv - V.MODULO(v));
    } else if (V.MODULO(v) != 0.0) {
      // An undriven link is resized at once, keeping its direction: components 30, 40 at length 50
      // become 60, 80 at 100. The length must be updated last because both ratios use the old one;
      // a zero length has no direction to keep.
      V.DELTAX(v) *= Lv / V.MODULO(v);
      V.DELTAY(v) *= Lv / V.MODULO(v);
      V.MODULO(v) = Lv;
    }
  }
  for (int i = 1; i <= M.NR; ++i) {
    const int v = M.VETT_ANG(i);
    // The difference is not reduced to the shorter way round: going from 10 to 350 degrees asks
    // for +340, not -20.
    metti(C.NVINP(1, v), double(float(M.ANG_MOV_ANG(i))) * GRADI_RAD - M.ANGOLO(v));
  }
  for (int k = 1; k <= M.NG; ++k) {
    const int v = M.VETT_ANG(NINP + k);
    metti(NINP + k, double(float(M.ANG_MOV_ANG(NINP + k))) * GRADI_RAD - M.ANGOLO(v));
  }
  for (int i = 1; i <= M.NL; ++i) {
    const int v = M.VETT_PIST(i);
    const double Lv = M.LUNG_MOV_PIST(i);
    metti(C.NVINP(2, v), C.KODE(v) == 11 ? Lv - double(V.SVETT(v)) : Lv - V.MODULO(v));
  }
  for (int k = 1; k <= M.NC; ++k) {
    const int v = M.VETT_PIST(NINP + k);
    metti(NINP + M.NG + k, M.LUNG_MOV_PIST(NINP + k) - V.MODULO(v));
  }
  // The start geometry of the stepping.
  for (int v = 1; v <= C.NUMVET; ++v) V.MODULO_I(v) = V.MODULO(v);
}

namespace {

// Shows the values aimed at, that is, the present ones plus the pending increments. Kind 6 adds to
// the angle, 7 to the length alone and prints no angle, 8 to both; the other kinds are printed as
// they stand.
std::string riga_stampa(int v) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& M = MNW;
  auto dp = [&](int d) { return (d >= 1 && d <= 204) ? M.DELTPOS(d) : 0.0; };
  std::string r = fmt_i(v, 6) + "   " + fmt_i(C.MATEST(1, v), 3) + fmt_i(std::abs(C.MATEST(2, v)), 3);
  auto val = [&r](double x) { r += "  " + fmt_f(x, 10, 4); };
  switch (C.KODE(v)) {
    case 6:
      val(V.MODULO(v));
      val((M.ANGOLO(v) + dp(C.NVINP(1, v))) * RAD_GRADI);
      break;
    case 7:
      val(V.MODULO(v) + dp(C.NVINP(2, v)));
      break;
    case 8:
      val(V.MODULO(v) + dp(C.NVINP(2, v)));
      val((M.ANGOLO(v) + dp(C.NVINP(1, v))) * RAD_GRADI);
      break;
    default:
      val(V.MODULO(v));
      val(M.ANGOLO(v) * RAD_GRADI);
  }
  return r;
}

const char* TESTATA1 = "   ASTA  ESTREMI  LUNGHEZZA     ANGOLO ";
const char* TESTATA2 = "                   [ mm ]     [ gradi ]";

}  // namespace

// Unit 1 writes the print file and hands it on; any other unit shows the same rows in a message.
// Vectors of kinds 3 and 5 are left out of both.
void STAMPA_MNW(int UNIT) {
  auto& C = DATAC;
  if (UNIT == 1) {
    int ierr = 0;
    const char* tag = "File: Modlib / [S]: ModMNW()";
    JOPEN(1, NOMESTAM.view(), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, tag);
    fio::rewind(1);
    fio::write_line(1, std::string(TESTATA1) + " " + TESTATA2);
    for (int v = 1; v <= C.NUMVET; ++v)
      if (C.KODE(v) != 3 && C.KODE(v) != 5) fio::write_line(1, riga_stampa(v));
    // The file is closed before STAMPA2 is given its name, so the rows are complete on disk.
    JCLOSE(1, tag);
    STAMPA2(NOMESTAM.view(), false);
    return;
  }
  std::string& s = MNW.MENU_STRING;
  s = std::string(TESTATA1) + "\n" + TESTATA2 + "\n";
  for (int v = 1; v <= C.NUMVET; ++v)
    if (C.KODE(v) != 3 && C.KODE(v) != 5) s += riga_stampa(v) + "\n";
  // Cutting at 5999 characters leaves room for the terminator within 6000.
  if (s.size() > 5999) s.resize(5999);
  s += '\0';
  MESSAGGIO(s);
}

// Text of the recovery menu.
std::string MENU_RECUPERO() {
  // The letters offered here have to agree with those MODMNW tests after the menu.
  const char* pezzi[] = {" TASTI ABILITATI:  ", "  ", " P   STAMPA LE LUNGHEZZE ASTE  ", " C   CAMBIA LE LUNGHEZZE  ",
                         " R   RESET     ", " D   modifica parametri NW-RPH    ", "     e ricalcola la posizione", "  ",
                         " E   END ANNULLA LA MODIFICA ", "  ", " Q > "};
  std::string t;
  for (const char* p : pezzi) {
    if (!t.empty()) t += '\n';
    t += p;
  }
  t += '\0';
  return t;
}

// Fixes what the stepping starts from. The reference lengths and angles are recorded before the
// ground node is moved, the loop offsets are read after it, so the move shows up as a closure
// error to be worked off.
void PREPARA_MNW(int N1, int N2, float DX, float DY) {
  auto& C = DATAC;
  auto& M = MNW;
  auto& S = KINSYS;
  const int L = DATAB.LIVELLO;
  for (int v = 1; v <= 204; ++v) M.DELTPOS(v) = 0.0;
  DELTA();
  RICORD(M.MODULO_REF, M.ANGOLO_REF);
  for (int i = 1; i <= 100; ++i) M.ESTTEL(1, i) = M.ESTTEL(2, i) = 0;
  EST_TEL(M.ESTTEL);
  // Only N1 = 0 with a valid N2 means a displaced node. A node of an unexpected kind is reported
  // on the console, and the move still goes on.
  if (N1 == 0 && nodo_ok(N2)) {
    const int k = DATAB.KOD(N2, L);
    if (!(telaio(k) || k == 11))
      platform::ui().console_line((ListLine() << "errore in modmnw(*) nodo non a terra" << N2 << k).str());
    float x, y;
    COORD(x, y, N2);
    SETALL(x + DX, y + DY, N2);
    if (k == 8) {
      // A node of kind 8 moves together with its partner, by the same amounts: with IPEN = 1 node
      // 12 takes node 11 along, otherwise node 13.
      const int m = DATAB.IPEN(N2, L) == 1 ? N2 - 1 : N2 + 1;
      if (nodo_ok(m)) {
        COORD(x, y, m);
        SETALL(x + DX, y + DY, m);
      }
    }
  }
  // TEL0 holds the x offsets of the loops, then the y offsets, then the extra equations: with 4
  // loops, loop 2 uses slots 2 and 6 and extra equation 1 uses slot 9.
  for (int i = 1; i <= 2 * C.NUMLOOP && i <= 230; ++i) S.TEL0(i) = 0.0;
  for (int i = 1; i <= C.NUMLOOP; ++i) {
    // A loop without a recorded pair of end nodes keeps zero offsets.
    if (M.ESTTEL(1, i) == 0) continue;
    float x1, y1, x2, y2;
    COORD(x1, y1, M.ESTTEL(1, i));
    COORD(x2, y2, M.ESTTEL(2, i));
    S.TEL0(i) = double(x2) - double(x1);
    S.TEL0(C.NUMLOOP + i) = double(y2) - double(y1);
  }
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int e = S.NEQUAZPG(v);
    if (e > 0 && 2 * C.NUMLOOP + e <= 230 && S.NVETT2PG(v) >= 1)
      S.TEL0(2 * C.NUMLOOP + e) = double(KINVET.DELTAM(v)) - KINVET.MATINC(1, S.NVETT2PG(v));
  }
}

namespace {

// Hands the lists over for editing; INCREMENTI_MNW then reads the values from these same arrays.
void DIALOGO() {
  auto& M = MNW;
  const int NINP = LEGINP.NINP(DATAB.LIVELLO);
  SUB_MENU(M.STR_LUNG_ASTE, M.LUNG_ASTE, M.NA, M.STR_LUNG_MOV_PIST, M.LUNG_MOV_PIST, M.NL, M.STR_ANG_MOV_ANG,
           M.ANG_MOV_ANG, M.NR, M.TOLL_MNW, M.MAXIT_MNW, M.NG, M.NC, NINP);
}


}  // namespace

// Called on each outer pass, before the lists are built. With SAVED it exchanges the vector values
// with the undo copy and installs the scratch guides; otherwise it takes fresh copies and moves
// the guide whose reference node was displaced.
void GUIDE_MNW(int N2, bool SAVED) {
  auto& U = DATIUNDO;
  auto& V = KINVET;
  const int L = DATAB.LIVELLO;
  if (SAVED) {
    // The edit's vector values and guides come back from the scratch copies; the copy
    // taken before the edit stays in GUIDE_UNDO.
    U.SVETTTMP = V.SVETT;
    // Second leg of a three-way exchange through SVETTTMP, which keeps the values about to be
    // overwritten.
    V.SVETT = U.SVETTUNDO;
    U.SVETTUNDO = U.SVETTTMP;
    if (NUM_GUIDA(L) > 0 && GUIDE_SCAMBIO != nullptr) {
      METTI_GUIDE_LIVELLO(GUIDE_SCAMBIO);
      SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
      GUIDE_SCAMBIO = COPIA_LISTA_GUIDE(GUIDE_UNDO);
    }
    return;
  }
  if (NUM_GUIDA(L) == 0 || !nodo_ok(N2)) return;
  U.SVETTUNDO = V.SVETT;
  U.SVETTTMP = V.SVETT;
  SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
  SVUOTA_LISTA_GUIDE(GUIDE_UNDO, 2);
  // Two separate copies are made, both before SPOSTA_GUIDA, so they hold the guides where they
  // stood.
  GUIDE_SCAMBIO = COPIA_LISTA_GUIDE(VETTINI_GUIDA(L));
  GUIDE_UNDO = COPIA_LISTA_GUIDE(VETTINI_GUIDA(L));
  // The copy now holds the guides with the nodes saved on entry: a give-up puts both back.
  U.GUIDE_SALVATE = true;
  // A guide's reference node moved (its new position is already in the node table):
  // the guide goes with it.
  if (DATAB.KOD(N2, L) == 11) SPOSTA_GUIDA(DATAB.XM(N2, L), DATAB.YM(N2, L), MINORE(N2));
}

namespace {

// No position imposed on the drivers, as before the first step of a pass.
void AZZERA_IMPOSTI() {
  KINAZ.POSIZ.fill(0.0f);
  KINAZ.DELTAQ.fill(0.0f);
  KINVET.DELTAM.fill(0.0f);
}

// The solver's state as on entry: nothing imposed, no loop offsets, no corrections.
void AZZERA_MNW() {
  // Clears the loop offsets as well, so PREPARA_MNW has to run afterwards. The C choice of the
  // menu calls only AZZERA_IMPOSTI, because it steps again with the offsets already prepared.
  AZZERA_IMPOSTI();
  KINSYS.TEL0.fill(0.0);
  KINVET.MATINC.fill(0.0);
  KINSYS.JAC.fill(0.0);
  KINSYS.ITEMP.fill(0);
}

// The state on entry back, and saved once more, so that every later give-up restores
// it again. After a guide edit the undo copy is taken as its caller took it (with the
// guides), the edited guides kept aside for the put-back of the next pass.
void RIPARTI(bool SAVED) {
  // The restore must come before the new save, or the geometry of the failed attempt would become
  // the undo state.
  RIPUNDO();
  AZZERA_MNW();
  if (!SAVED) {
    SALVUNDO(false);
    return;
  }
  // Detaching the list keeps SALVUNDO(true) from freeing or replacing it; whatever that call
  // leaves in the scratch list is emptied before the kept pointer goes back.
  REC_GUIDA* modificate = GUIDE_SCAMBIO;
  GUIDE_SCAMBIO = nullptr;
  SALVUNDO(true);
  SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
  GUIDE_SCAMBIO = modificate;
}

}  // namespace

// N1 and N2 come back reduced by MINORE. OK is written only on success, so the caller must preset
// it to false. SAVED says that the caller has already taken the undo copy.
void MODMNW(bool& OK, int& N1, int& N2, float DX, float DY, bool SAVED) {
  auto& M = MNW;
  const int L = DATAB.LIVELLO;
  // 1.
  AZZERA_MNW();
  M.INGRANAGGI = false;
  // 2.-3.
  if (nodo_ok(N1)) N1 = MINORE(N1);
  if (nodo_ok(N2)) N2 = MINORE(N2);
  // Defaults are set once and then persist, including values typed under D. With 3 loops, 12
  // vectors and 10 nodes the first iteration limit is 35.
  if (!M.PARAMETRI) {
    M.PARAMETRI = true;
    M.TOLL_MNW = 5.0e-5f;
    M.MAXIT_MNW = DATAC.NUMLOOP + DATAC.NUMVET + DATAB.NNODI(L) + 10;
  }
  // 4.-5.
  EQ_PATTINGUIDA(false);
  SKVETT();
  if (!SAVED) SALVUNDO(false);
  // A picked pair opens the dialog, and so does the whole mechanism unless SAVED is set. A
  // displaced node (N1 = 0, N2 given) goes straight to the stepping.
  const bool dialogo = (N1 != 0 && N2 != 0) || (N1 == 0 && N2 == 0 && !SAVED);
  bool lista = true;
  for (;;) {
    // 6.-8. from the present node table, 9. the guides.
    PREPARA_MNW(N1, N2, DX, DY);
    GUIDE_MNW(N2, SAVED);
    if (lista) {
      LISTE_MNW(N1, N2);
      if (dialogo) DIALOGO();
    }
    INCREMENTI_MNW();
    // C repeats only this loop, on the present geometry; R and D leave it and go through the
    // preparation again.
    for (;;) {
      if (PASSI_MNW()) {
        NUMNOD(false);
        OK = true;
        return;
      }
      char c = ' ';
      ASKOK(0, 0, con_nul(" IL METODO NON CONVERGE ! NUOVO TENTATIVO ?"), c);
      if (c != 'Y') {
        RIPUNDO();
        NUMNOD(false);
        return;
      }
      const std::string menu = MENU_RECUPERO();
      char k = ' ';
      for (;;) {
        MENU(0.0f, 1.0f, menu, k, 0, 7, 5, 10);
        if (k == 'P') {
          int u = 6;
          bool ann = false;
          do {
            u = 6;
            ASKINT(0, 0, con_nul(" UNITA\" DI USCITA [1=PRINT,6=SCREEN]"), con_nul(" "), u, 0, ann);
          } while (u != 1 && u != 6);
          STAMPA_MNW(u);
          continue;
        }
        if (k == 'R' || k == 'C' || k == 'D' || k == 'E') break;
      }
      if (k == 'E') {
        RIPUNDO();
        NUMNOD(false);
        return;
      }
      if (k == 'C') {
        // Lists from the present geometry, the dialog again. The increments count
        // from that geometry, so it is the stepping's reference too (a failure
        // part-way has moved the nodes since the reference was taken).
        DELTA();
        RICORD(M.MODULO_REF, M.ANGOLO_REF);
        AZZERA_IMPOSTI();
        LISTE_MNW(N1, N2);
        if (dialogo) DIALOGO();
        INCREMENTI_MNW();
        continue;
      }
      if (k == 'D') {
        bool ann = false;
        int it = M.MAXIT_MNW;
        do ASKINT(0, 0, con_nul(" NUMERO MAX. ITERAZIONI "), con_nul(" "), it, 0, ann);
        while (it < 1);
        M.MAXIT_MNW = it;
        float t = M.TOLL_MNW;
        // Written as a negated comparison so that a value that is not a number is asked again too;
        // the tolerance must exceed 1e-5.
        do ASKREAL(0, 0, con_nul(" TOLLERANZA  "), con_nul(" "), t, 0, 0, ann);
        while (!(t > 1.0e-5f));
        M.TOLL_MNW = t;
      }
      // R and D start again from the state on entry (D with the values typed).
      RIPARTI(SAVED);
      // After D the lists are not rebuilt, so the typed values survive the restart and are turned
      // into increments again; R reads them anew and reopens the dialog where one applies.
      lista = k == 'R';
      break;
    }
  }
}
