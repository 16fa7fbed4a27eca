#include "diagrams/angolo.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/textutil.h"
#include "diagrams/plot1d.h"
#include "diagrams/stepreader.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/picking.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Angolo / [S]: Angolo()";
constexpr int U_STAMPA = 8;

std::string z(std::string_view s) { return std::string(s) + '\0'; }

int lev() { return DATAB.LIVELLO; }

// Saved scheme window: origin, width, height.
struct Schema {
  float x = 0, w = 1, y = 0, h = 1;
};

Schema leggi_schema() {
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  return {x1, x2 - x1, y1, y2 - y1};
}

// The world window widened from the saved one to the viewport's aspect; the saved
// window stays as it was read, so that a drawing at another size widens it anew.
void finestra(Schema s) { RWINDO(s.x, s.w, s.y, s.h); }

// A node and a link picked on the scheme's window; false when the user gave up.
bool coppia(const Schema& s, int& n, int& o) {
  SWINDO(0, 1, 0.6f, 0.4f);
  finestra(s);
  bool annullato = false;
  NOD_AST(annullato, n, o);
  return !annullato;
}

// Step 2: the vectors that count and the nodes at their ends.
void incidenze() {
  const int L = lev();
  const int nn = DATAB.NNODI(L), nv = DATAC.NUMVET;
  for (int n = 1; n <= nn; ++n) {
    INCID.MOLT(n) = 0;
    for (int j = 1; j <= nv; ++j) INCID.INC(n, j) = 0;
  }
  for (int j = 1; j <= nv; ++j) {
    const int a = DATAC.MATEST(1, j), b = DATAC.MATEST(2, j);
    if (!NODO_VALIDO(a) || !NODO_VALIDO(b)) continue;
    const int kb = DATAB.KOD(b, L);
    if (DATAC.INDDIP(j) < 1 || DATAC.KODE(j) == 7 || kb == 2 || kb == 3 || kb == 5 || kb == 6) {
      ++INCID.MOLT(a);
      ++INCID.MOLT(b);
      INCID.INC(b, j) = a;
      INCID.INC(a, j) = b;
    }
  }
}

bool fra(int k, std::initializer_list<int> v) {
  for (int x : v)
    if (k == x) return true;
  return false;
}

// Step 3: one pair per counted vector at each moving end.
void coppie() {
  const int L = lev();
  Angtras& A = ANGTRAS;
  A.NCOPPIE = 0;
  for (int n = 1; n <= DATAB.NNODI(L); ++n) {
    if (fra(DATAB.KOD(n, L), {1, 2, 3, 7, 8, 9, 11}) || DATAB.ELEM(n, L) != 0 || INCID.MOLT(n) <= 0) continue;
    for (int j = 1; j <= DATAC.NUMVET; ++j) {
      if (INCID.INC(n, j) == 0) continue;
      const int m = std::abs(INCID.INC(n, j));
      if (fra(DATAB.KOD(m, L), {1, 2, 3, 8, 11}) || A.NCOPPIE >= 408) continue;
      ++A.NCOPPIE;
      A.NOD(1, A.NCOPPIE) = MINORE(n);
      A.NOD(2, A.NCOPPIE) = MINORE(m);
    }
  }
  for (int i = 1; i <= A.NCOPPIE; ++i) {
    A.ANGMIN(i) = 90;
    A.TANGMIN(i) = 0;
  }
}

bool apri(int U, const FText<15>& nome, std::string_view status) {
  int ierr = 0;
  JOPEN(U, nome.view(), "SEQUENTIAL ", "UNFORMATTED", status, ierr, TAG);
  if (ierr != 0) return false;
  fio::rewind(U);
  return true;
}

// Steps 5-9: one pass over the results; false when the files fail.
bool scansione() {
  Angtras& A = ANGTRAS;
  if (!apri(U_XY, NOMEXY, "OLD")) return false;
  if (!apri(U_SVN, NOMESVN, "UNKNOWN")) {
    JCLOSE(U_XY, TAG);
    return false;
  }
  int st;
  while ((st = LEGGI_PASSO_U()) == PASSO_LETTO) {
    for (int i = 1; i <= A.NCOPPIE; ++i) {
      const float a = ANGOLO_TRASMISSIONE(A.NOD(1, i), A.NOD(2, i));
      if (a < A.ANGMIN(i)) {
        A.ANGMIN(i) = a;
        A.TANGMIN(i) = TEMPO;
      }
    }
  }
  JCLOSE(U_XY, TAG);
  JCLOSE(U_SVN, TAG);
  if (st == PASSO_ERRORE) return false;
  float v = 90;
  A.IMIN = 0;
  for (int i = 1; i <= A.NCOPPIE; ++i) {
    if (A.ANGMIN(i) < v) {
      v = A.ANGMIN(i);
      A.IMIN = i;
    }
  }
  return true;
}

// Key S: the table of minima, then print or copy.
void tabella() {
  const Angtras& A = ANGTRAS;
  int ierr = 0;
  JOPEN(U_STAMPA, NOMESTAM.view(), "SEQUENTIAL ", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE_APERTURA(NOMESTAM.str());
    return;
  }
  fio::rewind(U_STAMPA);
  titolo_lista(U_STAMPA);
  auto libera = [](std::string_view s) {
    fio::ListLine l;
    l << s;
    fio::write_line(U_STAMPA, l.str());
  };
  for (const char* s : {" ", "   TABELLA ANGOLI DI TRASMISSIONE MINIMI", " ", " nodo  asta     angolo     tempo ",
                        "  n1  n1  n2    minimo           ", "               [gradi]     [sec]", " "})
    libera(s);
  if (A.NCOPPIE == 0) fio::write_line(U_STAMPA, "");
  for (int i = 1; i <= A.NCOPPIE; ++i)
    fio::write_line(U_STAMPA, fio::fmt_i(A.NOD(1, i), 4) + fio::fmt_i(A.NOD(1, i), 4) + fio::fmt_i(A.NOD(2, i), 4) +
                                  "  " + fio::fmt_f(A.ANGMIN(i), 10, 5) + fio::fmt_f(A.TANGMIN(i), 10, 5));
  // The closing lines name the absolute minimum; without one they are left out.
  if (A.IMIN > 0) {
    libera(" ");
    libera(" ");
    fio::write_line(U_STAMPA, fio::fmt_a("  ANGOLO DI TRASMISSIONE MINIMO IN ASSOLUTO=", 45) +
                                  fio::fmt_f(A.ANGMIN(A.IMIN), 7, 3) + fio::fmt_a("[gradi]", 8));
    fio::ListLine l;
    l << "                         al nodo " << A.NOD(1, A.IMIN) << " -" << "   con l'asta " << A.NOD(1, A.IMIN)
      << " -" << A.NOD(2, A.IMIN);
    fio::write_line(U_STAMPA, l.str());
  }
  JCLOSE(U_STAMPA, TAG);
  STAMPA2(NOMESTAM.view(), false);
}

std::string testo_menu() {
  const char* righe[] = {"M: Angolo di trasmissione minimo assoluto",
                         "2:   \"     \"        \"       \"    di una asta",
                         "D: Diagramma Angolo di trasmissione di una asta",
                         "S: Stampa tabella Angolo di trasmissione minimi",
                         " ",
                         "G: Gestore",
                         "H: Help",
                         "Z: Zoom"};
  return TESTO_MENU(righe);
}

void configurazione(Schema s, int i) {
  SWINDO(0, 1, 0, 0.595f);
  finestra(s);
  ANGDIS(ANGTRAS.TANGMIN(i), ANGTRAS.NOD(1, i), ANGTRAS.NOD(2, i), ANGTRAS.ANGMIN(i));
}

// Picks with the cursor at (X, Y) until CERCA finds an item numbered above MIN, in N;
// Z numbers the nodes again. False when the user gave up (W or Esc).
bool indica(const std::string& testo, void (*cerca)(float, float, int&, int&, const Mondo&), int min, float& x,
            float& y, int& n) {
  for (;;) {
    char k = 0;
    VCURSR_B(1, testo, x, y, k);
    if (k == 'W' || k == 27) return false;
    if (k == 'Z') {
      NUMNOD(true);
      continue;
    }
    Mondo w;
    SEEDW(w.x1, w.x2, w.y1, w.y2);
    int manca = 1;
    cerca(x, y, n, manca, w);
    if (manca == 0 && n > min) return true;
  }
}

}  // namespace

float ANGOLO_TRASMISSIONE(int P, int Q) {
  // The link's line and the velocity's line as undirected lines (plain arctangent).
  const double dx = double(DATAB.XSOL(Q) - DATAB.XSOL(P));
  const double dy = double(DATAB.YSOL(Q) - DATAB.YSOL(P));
  const double vx = KINRIS.TAUX(P), vy = KINRIS.TAUY(P);
  const float a1 = std::fabs(dx) > 1.0e-6 ? float(std::atan(dy / dx)) : 1.5707964f;
  float a2 = a1;
  if (std::fabs(vx) + std::fabs(vy) >= 1.0e-6) a2 = std::fabs(vx) > 1.0e-6 ? float(std::atan(vy / vx)) : 1.5707964f;
  float d = DEG(std::fabs(a2 - a1));
  if (d > 90) d = 180 - d;
  return 90 - d;
}

void NOD_AST(bool& ANNULLATO, int& NODO, int& ALTRO) {
  const int L = lev();
  float x = 0, y = 0;
  for (;;) {
    // 1. The node.
    int n = 0;
    ANNULLATO = !indica(z("    INDICA IL NODO  ( Z=zoom , W=reset) "), GUSE, 0, x, y, n);
    if (ANNULLATO) return;
    // 2. The link, as the end node of its segment.
    int e = 0;
    ANNULLATO = !indica(z("    INDICA ASTA / CARRELLO ( Z=zoom , W=reset) "), CEAP1, 1, x, y, e);
    if (ANNULLATO) return;
    const int f = IFIRST(e);
    const int p = MINORE(n), e1 = MINORE(e), f1 = MINORE(f);
    NODO = p;
    if (p == f1) {
      ALTRO = e1;
      return;
    }
    if (p == e1) {
      ALTRO = f1;
      return;
    }
    // A carriage or slider: the other node of its driver, or its reference node.
    if (DATAB.PUMEC(p, L) != 0) {
      for (int k = 1; k <= LEGINP.NINP(L); ++k) {
        const int o = MINORE(LEGINP.NODINP2(k, L));
        if (MINORE(LEGINP.NODINP1(k, L)) == p && (o == e1 || o == f1)) {
          ALTRO = o;
          return;
        }
      }
      const int o = MINORE(DATAB.PUMEC(p, L));
      if (o == e1 || o == f1) {
        ALTRO = o;
        return;
      }
    }
    ERRORE(z("IL NODO NON APPARTIENE ALL'ASTA ????"));
  }
}

void ANGOLO() {
  // 1.
  const std::string menu = testo_menu();
  NEWPAG();
  Schema s = leggi_schema();
  // 2-4.
  incidenze();
  coppie();
  // 5-9. A file that cannot be read ends the command.
  if (!scansione()) return;
  // A change of the frame's size shows the scheme in its part of the area and under it
  // what M, 2 or D showed last.
  enum class Sotto { niente, minimo, diagramma } sotto = Sotto::niente;
  RidisegnoComando ridisegno([&] {
    SWINDO(0, 1, 0.6f, 0.4f);
    finestra(s);
    NUMNOD(false);
    SWINDO(0, 1, 0, 0.595f);
    if (sotto == Sotto::minimo) RIDISEGNA_ANGDIS();
    if (sotto == Sotto::diagramma) RIDISEGNA_PLOT4D();
  });
  // 10.
  SWINDO(0, 1, 0.6f, 0.4f);
  finestra(s);
  NUMNOD(false);
  const Angtras& A = ANGTRAS;
  for (;;) {
    SWINDO(0, 1, 0, 1);
    MENUCOM(z("Comandi Angolo di Trasmissione"), menu);
    char k = 0;
    PROMPT(z(" U > "), k);
    MENUCOM_OFF();
    switch (k) {
      case 'H':
        MESSAG_HELP(z("Comandi Ammessi"), menu);
        break;
      case 'Z':
        SWINDO(0, 1, 0.6f, 0.4f);
        finestra(s);
        NUMNOD(true);
        s = leggi_schema();
        break;
      case 'M':
        if (A.IMIN == 0) {
          MESSAGGIO(z("NESSUNA COPPIA HA UN ANGOLO DI TRASMISSIONE MINORE DI 90 GRADI"));
          break;
        }
        sotto = Sotto::minimo;
        configurazione(s, A.IMIN);
        break;
      case '2': {
        int n = 0, o = 0;
        if (!coppia(s, n, o)) break;
        const int a = MINORE(n), b = MINORE(o);
        int trovata = 0;
        for (int i = 1; i <= A.NCOPPIE && trovata == 0; ++i)
          if (A.NOD(1, i) == a && A.NOD(2, i) == b) trovata = i;
        if (trovata == 0) {
          ERRORE(z("COPPIA DI ASTE NON AMMESSA"));
          break;
        }
        sotto = Sotto::minimo;
        configurazione(s, trovata);
        break;
      }
      case 'D': {
        int n = 0, o = 0;
        if (!coppia(s, n, o)) break;
        bool back = false;
        PLOT4D(n, o, back);
        sotto = Sotto::diagramma;
        if (!back) break;
        [[fallthrough]];
      }
      case 'G':
        SWINDO(0, 1, 0, 1);
        finestra(s);
        return;
      case 'S':
        tabella();
        break;
      default:
        break;
    }
  }
}
