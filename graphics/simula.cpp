#include "graphics/simula.h"

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "files/image.h"
#include "diagrams/rifrel.h"
#include "forces/posizioni.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "guides/draw.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/equaut.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Simula / [S]: Simula()";
constexpr float DUEPI = 6.2831855f;
constexpr char ESC = 27;
constexpr char DESTRA = 77, SINISTRA = 75;  // scan codes of the arrows ("M", "K")

struct Impostazioni {
  float intervallo = 0.03f;  // s between two drawn steps
  int16_t sfondo = 0, disegno = 3, cancella = 0, secondo = 1;
};

// The two point lists, used alternately so that the previous position can be erased.
ClistSimula LISTA1, LISTA2;

int liv() { return DATAB.LIVELLO; }
int nodi() { return DATAB.NNODI(liv()) > 300 ? 300 : DATAB.NNODI(liv()); }

// One record of the positions file: jam marker, time, then x and y of every node.
// TEMPO, XSOL and YSOL take its values. A record too short for the level's nodes
// is a read error.
int leggi_record(int u, std::vector<std::byte>& rec) {
  int ios = fio::read_record(u, rec);
  if (ios != 0) return ios;
  const int n = nodi();
  if (rec.size() < 8 + 8 * std::size_t(n)) return fio::IOS_BAD_RECORD;
  std::memcpy(&TEMPO, rec.data() + 4, 4);
  for (int i = 1; i <= n; ++i) {
    std::memcpy(&DATAB.XSOL(i), rec.data() + 8 + 8 * std::size_t(i - 1), 4);
    std::memcpy(&DATAB.YSOL(i), rec.data() + 12 + 8 * std::size_t(i - 1), 4);
  }
  return 0;
}

// A step back of n records (at the first record the file stands at its start).
void indietro(int u, int n) {
  for (int k = 0; k < n; ++k) fio::backspace(u);
}

int costruisci_lista(ClistSimula& c) {
  const int l = liv();
  int k = 0;
  auto metti = [&](float x, float y, float pen) {
    if (k >= MAX_CLIST_SIMULA) return;
    ++k;
    c(1, k) = x;
    c(2, k) = y;
    c(3, k) = pen;
  };
  const auto& XS = DATAB.XSOL;
  const auto& YS = DATAB.YSOL;
  const int n = nodi();
  for (int i = 1; i <= n; ++i) {
    const int ipen = DATAB.IPEN(i, l), elem = DATAB.ELEM(i, l), kod = DATAB.KOD(i, l);
    if (ipen != 1 && elem <= 0) {
      metti(XS(i), YS(i), 0.0f);
      continue;
    }
    if (elem == 0) {
      metti(XS(i), YS(i), kod == 8 ? 2.0f : 1.0f);
      continue;
    }
    if (kod == 9 && i + 1 <= 300)
      metti((XS(i) + XS(i + 1)) / 2, (YS(i) + YS(i + 1)) / 2, 0.0f);
    else
      metti(XS(i), YS(i), ipen == 1 ? 1.0f : 0.0f);
    const int m = MASTER(i);
    if (m >= 2 && m <= 300 && DATAB.IPEN(m, l) == 1) {
      metti((XS(m) + XS(m - 1)) / 2, (YS(m) + YS(m - 1)) / 2, 1.0f);
      metti(XS(i), YS(i), 0.0f);
    }
  }
  return k;
}

// The frame symbols at the nodes' initial coordinates, in the second colour.
void simboli_telaio(const Impostazioni& s) {
  INK(s.disegno);
  RIQUADRO();
  SHOWRIFREL(2);
  INK(s.secondo);
  const int n = nodi();
  for (int i = 1; i <= n; ++i) {
    const int kod = DATAB.KOD(i, liv());
    float x = 0, y = 0;
    COORD(x, y, i);
    if (kod == 1 || kod > 10) {
      CERCHI(x, y, DIM_SIMBOLO, 0.0f, DUEPI, 6);
      TRIANG(x, y);
    } else if (kod == 2) {
      CERCHI(x, y, DIM_SIMBOLO, 0.0f, DUEPI, 6);
      TRIANG(x, y);
      PATTIN(x, y, i);
    } else if (kod == 3) {
      TRIANG(x, y);
      PATTIN(x, y, i);
    } else if (kod == 8) {
      SQUARE(x, y);
    }
  }
  INK(s.disegno);
}

void scrivi(float fx, float fy, int16_t colore, const std::string& t) {
  if (t.empty()) return;
  MOVABS(fx, fy);
  SYMBOL(15, colore, t);
}

// The wait between two drawn steps, for the person's key (0 when none came in T
// seconds, one poll at least): a change of the frame's size is followed there, the
// graphics window sized again and the animation's picture drawn anew, and the wait
// goes on. Measured on a monotonic clock.
char attendi(float t) {
  auto tasto = [] {
    SEGUI_AREA_FRAME();
    return IICHAR1();
  };
  char k = tasto();
  if (k != 0) return k;
  using clock = std::chrono::steady_clock;
  const auto inizio = clock::now();
  do {
    k = tasto();
  } while (k == 0 && std::chrono::duration<double>(clock::now() - inizio).count() < double(t));
  return k;
}

// A key of step mode, with an extended key given by its scan code; the wait follows
// the frame's size as the animation's does.
char leggi_tasto() {
  SEGUI_AREA(true);
  char c = IICHAR();
  if (c == '\0') GET_CHAR(c);
  SEGUI_AREA(false);
  return c;
}

// The value dialogs; true when the user cancelled.
bool chiedi_reale(std::string_view domanda, std::string_view unita, float& v) {
  bool ann = false;
  ASKREAL(0, 0, domanda, unita, v, 0, 0, ann);
  return ann;
}
bool chiedi_intero(std::string_view domanda, int& v) {
  bool ann = false;
  ASKINT(0, 0, domanda, "", v, 0, ann);
  return ann;
}

char maiuscola(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

char aiuto() {
  char k = 0;
  COMANDO(
      " TASTI ABILITATI:\n\n S : Ripete la Simulazione\n D : Modifica i Default\n"
      " W : Salva la configurazione attuale \n T : Posiziona al tempo T \n\n"
      " P : Abilita/Disabilita simulazione Passo-Passo \n"
      " E : Ripristino condizioni standard durante 'Step'\n \n G : GESTORE     \n \n H : HELP\n"
      " Z : ZOOM\n \n S > ",
      k);
  return maiuscola(k);
}

// Settings (D); a cancelled question keeps what was accepted so far.
void impostazioni(Impostazioni& s) {
  float v = s.intervallo;
  if (chiedi_reale("INTERVALLO TRA IL DISEGNO DI DUE POSIZ. SUCCESSIVE", "sec", v)) return;
  s.intervallo = v >= 0 ? v : LEGINP.PASSO(liv());
  struct Domanda {
    const char* testo;
    int16_t* colore;
  } domande[] = {{"COLORE DI FONDO [0..15] ", &s.sfondo},
                 {"COLORE CON CUI DISEGNARE [0..15] ", &s.disegno},
                 {"COLORE CON CUI CANCELLARE [0..15] ", &s.cancella}};
  for (const Domanda& d : domande) {
    int c = *d.colore;
    do {
      if (chiedi_intero(d.testo, c)) return;
    } while (c < 0 || c > 15);
    *d.colore = int16_t(c);
  }
}

void fine_comando(int u) {
  PAPER(0);
  JCLOSE(u, TAG);
}

}  // namespace

void POLYLINECOL(const ClistSimula& CLIST, int32_t N, int16_t C1, int16_t C2) {
  INK(C1);
  if (N > MAX_CLIST_SIMULA) N = MAX_CLIST_SIMULA;
  for (int32_t k = 1; k <= N; ++k) {
    const float x = CLIST(1, k), y = CLIST(2, k), pen = CLIST(3, k);
    if (pen == 0.0f) {
      MOVEA(x, y);
    } else if (pen == 1.0f) {
      DRAWA(x, y);
    } else {
      INK(C2);
      DRAWA(x, y);
      INK(C1);
    }
  }
}

// A time at or before the start rewinds; a time beyond the last record shows the
// last record, the nearest the analysis has.
void POSIZIONA_SIMULAZIONE(int U, float T) {
  float t = T;
  chiedi_reale(" Tempo a cui posizionarsi ?", "sec", t);
  fio::rewind(U);
  if (t <= 0) return;
  std::vector<std::byte> rec;
  for (;;) {
    if (leggi_record(U, rec) != 0) {
      indietro(U, 2);  // over the end and over the last record
      return;
    }
    if (TEMPO >= t) {
      indietro(U, 1);
      return;
    }
  }
}

void AGGIORNA_POSIZIONE_CORRENTE(bool& FATTO) {
  FATTO = false;
  char r = 'N';
  ASKOK(0, 0, " Aggiorno la posizione corrente ?", r);
  if (r != 'Y') return;
  CARICA_XSOLYSOL();
  WRITCO();
  bool ok = false;
  EQUAUT(ok);
  CINEMATICA_OK = false;
  FATTO = true;
}

void AGGIORNA_POSIZIONE_CORRENTE2(bool& FATTO) {
  FATTO = false;
  char r = 'N';
  ASKOK(0, 0, " Aggiorno la posizione corrente ?", r);
  if (r != 'Y') return;
  ASKOK(0, 0, " Aggiorno il tempo di sincronismo ?", r);
  if (r == 'Y') {
    const int l = liv();
    for (int j = 1; j <= LEGINP.NINP(l) && j <= 40; ++j) LEGINP.TSIN(j, l) = TEMPO;
  }
  CARICA_XSOLYSOL();
  WRITCO();
  bool ok = false;
  EQUAUT(ok);
  CINEMATICA_OK = false;
  FATTO = true;
}

void SIMULA() {
  Impostazioni imp;
  imp.secondo = imp.disegno == 1 ? 3 : 1;
  // 1. Start.
  if (!LEXIST(NOMEXY.view())) {
    ERRORE("Mancano i files delle leggi di moto\ne' impossibile simulare il movimento !!");
    return;
  }
  // 2.
  const int u = GETUNIT();
  int ierr = -1;
  if (u != 0) JOPEN(u, NOMEXY.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
  if (ierr != 0) {
    ERRORE("ERRORE NELL'APERTURA DEL FILE XY.DAT");
    fine_comando(u);
    return;
  }
  // 3. The records are counted by reading the whole file.
  std::vector<std::byte> rec;
  int nrec = 0, ios = 0;
  while ((ios = leggi_record(u, rec)) == 0) ++nrec;
  if (ios != fio::IOS_EOF) {
    ERRORE("ERRORE NELLA LETTURA DEL FILE XY.DAT");
    fine_comando(u);
    return;
  }
  if (nrec == 0) {
    ERRORE("ERRORE:FILE XY.DAT VUOTO");
    fine_comando(u);
    return;
  }

  enum class Fase { Ripartenza, Passo, PassoPasso, Arresto, Comando };
  Fase fase = Fase::Ripartenza;
  int passo = 0;
  int n1 = 0, n2 = 0;              // points of lists 1 and 2
  char arresto = ' ';              // key that stopped the last continuous run
  char comando = 0;                // a key already read for the command prompt, or 0
  std::string testo_tempo;         // time text of the continuous run on the screen
  std::string testo_passo;         // time text of step mode on the screen
  const std::string frecce = "  <-- INDIETRO   AVANTI --> ";
  bool schema = false;             // the scheme zoomed (Z) is on the screen
  // A change of the frame's size shows what the animation shows: the frame's border
  // and symbols, the guides, the position drawn last and the time; after Z, the scheme.
  RidisegnoComando ridisegno([&] {
    if (schema) {
      ridisegno.esterno();
      return;
    }
    DISEGNA_GUIDE(-1, 0);
    if (passo > 0) {
      if (passo % 2 == 1)
        POLYLINECOL(LISTA2, n2, imp.disegno, imp.secondo);
      else
        POLYLINECOL(LISTA1, n1, imp.disegno, imp.secondo);
      simboli_telaio(imp);
    } else {
      INK(imp.disegno);
      RIQUADRO();
    }
    scrivi(0.05f, 0.95f, 1, testo_tempo);
    scrivi(0.05f, 0.95f, 6, testo_passo);
    if (!testo_passo.empty()) scrivi(0.05f, 0.90f, 6, frecce);
  });
  for (;;) {
    switch (fase) {
      case Fase::Ripartenza: {
        // 4.
        float xmin, xmax, ymin, ymax;
        SEEDW(xmin, xmax, ymin, ymax);
        DIM_SIMBOLO = (xmax - xmin) / 150.0f;
        PAPER(imp.sfondo);
        NEWPAG();
        INK(imp.disegno);
        RIQUADRO();
        if (imp.secondo == imp.disegno) imp.secondo = 3;
        fio::rewind(u);
        passo = 0;
        schema = false;
        testo_tempo.clear();
        testo_passo.clear();
        fase = Fase::Passo;
        break;
      }
      case Fase::Passo: {
        // 1.
        DISEGNA_GUIDE(-1, 0);
        scrivi(0.05f, 0.95f, 0, testo_tempo);
        testo_tempo.clear();
        // 2. After the last record the animation starts again; in step mode it
        // stays at the last record.
        ios = leggi_record(u, rec);
        if (ios == fio::IOS_EOF && PASSO_PASSO && passo > 0) {
          indietro(u, 2);
          ios = leggi_record(u, rec);
        } else if (ios == fio::IOS_EOF) {
          if (passo > 1) {
            if (passo % 2 == 1)
              POLYLINECOL(LISTA2, n2, imp.cancella, imp.cancella);
            else
              POLYLINECOL(LISTA1, n1, imp.cancella, imp.cancella);
          }
          fio::rewind(u);
          passo = 0;
          break;
        }
        if (ios != 0) {
          ERRORE("ERRORE NELLA LETTURA DEL FILE XY.DAT");
          fine_comando(u);
          return;
        }
        // 3.-6.
        ++passo;
        const bool dispari = passo % 2 == 1;
        ClistSimula& nuova = dispari ? LISTA2 : LISTA1;
        ClistSimula& vecchia = dispari ? LISTA1 : LISTA2;
        int& n_nuova = dispari ? n2 : n1;
        const int n_vecchia = dispari ? n1 : n2;
        RIFRELXYSOL();
        n_nuova = costruisci_lista(nuova);
        if (passo > 1) POLYLINECOL(vecchia, n_vecchia, imp.cancella, imp.cancella);
        POLYLINECOL(nuova, n_nuova, imp.disegno, imp.secondo);
        // 7.
        if (passo == 1 || passo % 10 == 0) simboli_telaio(imp);
        // 8.-9.
        if (PASSO_PASSO) {
          fase = Fase::PassoPasso;
          break;
        }
        testo_tempo = "Tempo= " + fio::fmt_f(TEMPO, 8, 4);
        scrivi(0.05f, 0.95f, 1, testo_tempo);
        const char k = attendi(imp.intervallo);
        if (k != 0) {
          arresto = k;
          fase = Fase::Arresto;
        }
        break;
      }
      case Fase::PassoPasso: {
        scrivi(0.05f, 0.95f, 0, testo_passo);
        scrivi(0.05f, 0.90f, 0, testo_passo.empty() ? std::string() : frecce);
        testo_passo = "Tempo  = " + fio::fmt_f(TEMPO, 15, 4);
        scrivi(0.05f, 0.95f, 6, testo_passo);
        scrivi(0.05f, 0.90f, 6, frecce);
        const char k = maiuscola(leggi_tasto());
        if (k == DESTRA) {
          fase = Fase::Passo;
          break;
        }
        if (k == SINISTRA) {
          indietro(u, 2);
          fase = Fase::Passo;
          break;
        }
        scrivi(0.05f, 0.95f, 0, testo_passo);
        scrivi(0.05f, 0.90f, 0, frecce);
        testo_passo.clear();
        if (k == 'W') {
          comando = 'W';
          fase = Fase::Comando;
        } else if (k == 'P') {
          // Step mode off, then the prompt of a stopped run.
          PASSO_PASSO = false;
          arresto = ' ';
          fase = Fase::Arresto;
        } else {
          arresto = k;
          fase = Fase::Arresto;
        }
        break;
      }
      case Fase::Arresto: {
        scrivi(0.05f, 0.95f, 0, testo_tempo);
        testo_tempo.clear();
        bool preso = false;
        while (!preso) {
          preso = true;
          switch (maiuscola(arresto)) {
            case 'S':
              PASSO_PASSO = false;
              fase = Fase::Passo;
              break;
            case 'P':
              PASSO_PASSO = !PASSO_PASSO;
              fase = Fase::Passo;
              break;
            case 'F':
              SWITCHDISFLAG();
              fase = Fase::Passo;
              break;
            case 'T':
              POSIZIONA_SIMULAZIONE(u, TEMPO);
              PASSO_PASSO = true;
              fase = Fase::Passo;
              break;
            case 'E':
              PASSO_PASSO = false;
              fio::rewind(u);
              fase = Fase::Comando;
              break;
            case 'N':
              fio::rewind(u);
              fase = Fase::Comando;
              break;
            case 'H':
              comando = aiuto();
              fase = Fase::Comando;
              break;
            case 'G':
            case ESC:
              arresto = ' ';
              fine_comando(u);
              return;
            default: {
              std::string t = " S >  Tempo = " + fio::fmt_f(TEMPO, 12, 5) +
                              "\n\n [S] continua  [G] Gestore\n [H] Help  [P] Passo-Passo\n"
                              " [F] Disegna nel Rif Relativo [ON/OFF]\n [T] Posiziona al tempo T ";
              PROMPT(t, arresto);
              preso = false;
            }
          }
        }
        break;
      }
      case Fase::Comando: {
        char k = comando;
        comando = 0;
        if (k == 0) PROMPT(" S > ", k);
        switch (maiuscola(k)) {
          case 'S':
            fase = Fase::Ripartenza;
            break;
          case 'D':
            impostazioni(imp);
            fase = Fase::Ripartenza;
            break;
          case 'W': {
            bool fatto = false;
            AGGIORNA_POSIZIONE_CORRENTE(fatto);
            if (fatto) {
              fine_comando(u);
              return;
            }
            break;
          }
          case 'Z':
            NUMNOD(true);
            schema = true;
            break;
          case 'H':
            comando = aiuto();
            break;
          case 'G':
            fine_comando(u);
            return;
          default:
            break;
        }
        break;
      }
    }
  }
}
