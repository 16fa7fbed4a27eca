// Link, slider, law and relative-motion diagram viewer: one scalar motion over time
// (angles shown in degrees), with the command loop of the node viewer.
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "cams/prof.h"
#include "diagrams/interp.h"
#include "diagrams/plot1d.h"
#include "files/mechname.h"
#include "graphics/curves.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinematics/kinstate.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "lawedit/swapfile.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "outputs/viewer.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// Shows one scalar motion over time and runs the key loop around it until a key closes the diagram
// file. The item is fixed on entry and handed to each helper; the scales, the time range and the
// driver live in GRAFVIEW, and the samples come from the records on unit 1. Maxima are read first,
// default scales follow from them, and drawing divides each record by those scales. The drawn page
// is kept in memory, so a change of frame size repeats it without touching the file. Helpers that
// read unit 1 rewind it, because the next command reads from the top.
constexpr std::string_view TAG = "File: Plotd / [S]: Plot2D()";

// The four numbers change meaning with the kind. For rel they are the links p-q and r-s; for patt,
// q is the vector, r the reference node and s the carriage; for asta, q is the link and r, s its
// end nodes; otherwise p is the law, q its vector and r, s the nodes. Where flags overlap, the
// title and the printed list test rel, then patt, then asta, and fall back to the law.
struct Item {
  bool asta, patt, legge, rel;
  int p, q, r, s;
  // True when the first value of each record is in radians and has to be shown in degrees;
  // velocity and acceleration stay in radian units.
  bool angolare;
};

// Adds a terminating zero as a real character of the string, so it is still there when the text is
// passed on by length.
std::string nul(std::string s) { return s + '\0'; }

std::string lista_comandi() {
  const char* righe[] = {"V: Nuovo Punto/Asta",   "C: Profila la Camma",
                         "R: Salva la Legge di Moto", "L: Stampa la Legge di Moto",
                         "P: Plotta il Grafico",  " ",
                         "N: Nuova Visualizzazione/Modifica", "D: Definisce il Movente principale",
                         " ",                     "?: Richiesta Valori S,V,A",
                         "Z: Zoom dei Grafici",   "S: Cambia le Scale dei Grafici",
                         "A: Ridisegna tutto il Grafico", " ",
                         "H: Help ",              "G: Gestore"};
  return TESTO_MENU(righe);
}

// Reads the three maxima through a unit of its own, which leaves unit 1 where it is. The values go
// to GRAFVIEW only after the whole read succeeds, so a failure keeps the earlier maxima.
bool leggi_header() {
  const int u = GETUNIT();
  if (u <= 0) return false;
  int ierr = 0;
  JOPEN(u, NOMETMP.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
  float h[3] = {};
  std::size_t got = 0;
  if (ierr == 0) {
    fio::rewind(u);
    // A usable record holds at least three 4-byte floats, hence the 12 bytes; a shorter one counts
    // as a failed read.
    if (fio::read_record_into(u, h, sizeof h, &got) != 0 || got < 12) ierr = 1;
    JCLOSE(u, TAG);
  }
  if (ierr != 0) return false;
  for (int i = 1; i <= 3; ++i) GRAFVIEW.MAXIMA(i) = h[i - 1];
  return true;
}

// Needs MAXIMA from the header and T0 from the first record, so both must be set before the call.
// It discards scales and a time range chosen by the user.
void scale_default(const Item& it) {
  Grafview& G = GRAFVIEW;
  for (int i = 1; i <= 3; ++i) G.FS(i) = G.MAXIMA(i);
  // The header maximum is in radians, as the records are: 1.5708 becomes about 90 before the
  // rounding below.
  if (it.angolare) G.FS(1) = DEG(G.FS(1));
  fio::rewind(U_DIAGRAMMA);
  G.TMIN = G.T0;
  G.TMAX = TFINE_RIS;
  for (int i = 1; i <= 3; ++i) {
    // The floor comes before the rounding, so a motion that stands still, with a maximum of 0,
    // still gets a scale above zero to divide by.
    if (G.FS(i) < 0.01f) G.FS(i) = 0.01f;
    ARROTO(G.FS(i));
  }
}

// Numbers take three columns each. The carriage text is cut to its first 28 characters, which ends
// it right after "carrello", and the law's vector text is cut to "  vet".
std::string titolo(const Item& it) {
  using fio::fmt_a;
  using fio::fmt_i;
  if (it.rel) return TITOLO_MOTO_RELATIVO(it.p, it.q, it.r, it.s);
  if (it.patt)
    return std::string("analisi relativa al carrello n^").substr(0, 28) + fmt_i(it.s, 3) +
           fmt_a("  --  vettore n^", 17) + fmt_i(it.q, 3);
  if (it.asta)
    return fmt_a("analisi relativa all'asta n^", 28) + fmt_i(it.q, 3) + " nodoi =" + fmt_i(it.r, 3) + " nodof =" +
           fmt_i(it.s, 3);
  return fmt_a(" legge di moto n^ ", 20) + fmt_i(it.p, 3) + std::string("  vettore n^ ").substr(0, 5) + fmt_i(it.q, 3) +
         " nodoi =" + fmt_i(it.r, 3) + " nodof =" + fmt_i(it.s, 3);
}

// The page as drawn last: the scales its captions show, and its lower part.
struct PaginaAsta {
  bool DISEGNATA = false;
  // A copy of the scales at drawing time. The captions therefore agree with the stored curve
  // points even if GRAFVIEW has changed since.
  FArray<float, Dim<1, 6>> FS;
  CurveVista C;
};
// Outlives a single call, but it is redrawn only when DISEGNATA is set, and each drawing starts by
// clearing it.
PaginaAsta pagina;

// Draws from P and the item alone. It reads no file and changes no scale, which lets the resize
// handler call it while a command is halfway through unit 1.
void traccia_pagina(const PaginaAsta& P, const Item& it) {
  SWINDO(0, 1, 0, 0.598f);
  ERASE();
  INK(3);
  RIQUADRO();
  MOVABS(0.05f, 0.565f);
  SYMBOL(18, 7, nul(titolo(it)));
  const char* lab[] = {" Fondo scala Spost.=", "Fondo scala Vel.=", "Fondo scala Acc.="};
  const float xs[] = {0.05f, 0.35f, 0.65f};
  for (int i = 0; i < 3; ++i) {
    MOVABS(xs[i], 0.535f);
    SYMBOL(15, int16_t(i + 1), nul(lab[i] + fio::fmt_g(P.FS(i + 1), 10, 3)));
  }
  INK(7);
  const char* ua[] = {"[ gradi ] ", "[ rad/sec ]", "[ rad/sec**2 ]"};
  const char* ul[] = {"[ mm ] ", "[ mm/sec ]", "[ mm/sec**2 ]"};
  for (int i = 0; i < 3; ++i) {
    // The units sit under the captions at 0.15, 0.45 and 0.75, each 0.10 to the right of its
    // caption's start.
    MOVABS(0.15f + 0.3f * float(i), 0.515f);
    SYMBOL(10, 7, nul(it.angolare ? ua[i] : ul[i]));
  }
  TRACCIA_CURVE(P.C);
}

// Builds the page in memory first and then draws it. DISEGNATA stays false until the curves are
// complete, so a redraw in between cannot show half a page.
void disegna(const Item& it) {
  const CalcoloInCorso disegno;
  Grafview& G = GRAFVIEW;
  const int L = DATAB.LIVELLO;
  PaginaAsta& P = pagina;
  P = PaginaAsta{};
  // The test is written as a negation so that a NaN is replaced too, not only zero and negative
  // scales. It must precede both the copy into P.FS and the divisions below.
  if (!(G.FS(1) > 1e-4f)) G.FS(1) = 1e-4f;
  for (int i = 2; i <= 3; ++i)
    if (!(G.FS(i) > 1e-5f)) G.FS(i) = 1e-5f;
  P.FS = G.FS;
  P.C.YMIN = -1.0f;
  P.C.YLAB = -0.1f;
  // Called before the limit is worked out, because it may correct a too small analysis step and
  // the limit uses that step.
  ASSE_TEMPO(P.C);
  // One letter per curve, in the order of the ordinates pushed below.
  P.C.LETTERE = "SVA";
  fio::rewind(U_DIAGRAMMA);
  float r[4] = {};
  // Half a step of slack keeps the last valid record despite rounding. With a step of 0.01 and an
  // end at 1.0 the limit is 1.005: a record at 1.0001 is kept and one at 1.01 ends the reading.
  const float limite = TFINE_RIS + LEGINP.PASSO(L) / 2;
  while (fio::read_record_into(U_DIAGRAMMA, r, sizeof r) == 0) {
    if (r[0] > limite) break;
    const float s = it.angolare ? DEG(r[1]) : r[1];
    // Ordinates are fractions of full scale: 45 degrees with a full scale of 90 is stored as 0.5.
    // A value above its scale gives more than 1.
    P.C.PUNTI.push_back({r[0], s / G.FS(1), r[2] / G.FS(2), r[3] / G.FS(3)});
  }
  P.C.LETTE = true;
  P.DISEGNATA = true;
  traccia_pagina(P, it);
  fio::rewind(U_DIAGRAMMA);
}

// Repeats until the user escapes or picks a time outside the records. The marker and the box use
// TEMPO, not the picked t.
void richiesta_valori(const Item& it) {
  Grafview& G = GRAFVIEW;
  for (;;) {
    float t = 0;
    if (!ISTANTE_CURSORE(-1.0f, 0.0f, t)) return;
    float v[3] = {};
    bool mov = false;
    if (!VALORI_ISTANTE(t, v, 3, mov)) return;
    auto marca = [] { MARCA_ISTANTE(TEMPO, -1.0f, 1.0f); };
    // The marker is drawn here and the same call after the scheme removes it, so the two calls
    // must stay paired.
    marca();
    std::string m = mov ? RIGA_MOVENTE() : std::string();
    if (it.angolare) {
      const float sd = DEG(v[0]);
      // Taking sine and cosine drops whole turns, while ROTAZ. keeps them. A rotation of 400
      // degrees has the sine and cosine of 40; with phi at 40 the second figure, the opposite
      // direction, is 40 - 180 = -140.
      const float phi = DEG(ATAN3(std::sin(v[0]), std::cos(v[0]), 0.0f));
      const float phi2 = phi >= 0 ? phi - 180.0f : phi + 180.0f;
      m += " TEMPO  = " + fio::fmt_g(TEMPO, 16, 5) + " [s]      \n" + " ROTAZ. = " + fio::fmt_g(sd, 16, 5) +
           " [gradi]  \n" + " ANGOL. = " + fio::fmt_f(phi, 8, 3) + " | " + fio::fmt_f(phi2, 8, 3) + " [gradi]  \n" +
           " VELOC. = " + fio::fmt_g(v[1], 16, 4) + " [rad/s]  \n" + " ACCEL. = " + fio::fmt_g(v[2], 16, 4) +
           " [rad/s^2]";
    } else {
      m += " TEMPO  = " + fio::fmt_g(TEMPO, 16, 5) + " [sec]      \n" + " SPOST. = " + fio::fmt_g(v[0], 16, 5) +
           " [mm]       \n" + " VELOC. = " + fio::fmt_g(v[1], 16, 5) + " [mm/sec]   \n" +
           " ACCEL. = " + fio::fmt_g(v[2], 16, 5) + " [mm/sec**2]";
    }
    MENU_STRING = m + '\0';
    DIS_SCHEMA2(TEMPO, G.SX1, G.SX2, G.SY1, G.SY2, MENU_STRING.view());
    marca();
  }
}

// Writes the list to the print file on unit 8, then hands the file's name to STAMPA2. With a valid
// driver each line starts with its position, read from the driver's law file.
void stampa(const Item& it) {
  Grafview& G = GRAFVIEW;
  const int L = DATAB.LIVELLO;
  int ierr = 0;
  JOPEN(8, NOMESTAM.view(), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) return;
  fio::rewind(8);
  const int passo = passo_lista();
  titolo_lista(8);
  auto riga = [](fio::ListLine& l) {
    fio::write_line(8, l.str());
    l.clear();
  };
  fio::ListLine l;
  l << " -- analisi cinematica --";
  riga(l);
  l << " ";
  riga(l);
  if (it.rel) {
    // A relative motion heads with its two links, as its title does.
    l << titolo(it);
    riga(l);
  } else if (it.patt) {
    l << "     analisi relativa carrello :" << it.s;
    riga(l);
    l << " vettore associato al carrello :" << it.q << " nodo di riferimento = " << it.r;
    riga(l);
  } else if (it.asta) {
    l << "analisi relativa all'asta :" << it.q;
    riga(l);
    l << " nodo iniziale =" << it.r << "  nodo finale = " << it.s;
    riga(l);
  } else {
    l << "legge di moto n^" << it.p;
    riga(l);
    l << " si riferisce al vettore n^" << it.q;
    riga(l);
    l << " nodo iniziale =" << it.r << "  nodo finale = " << it.s;
    riga(l);
  }
  l << " ";
  riga(l);
  const bool mov = MOVENTE_VALIDO();
  // Type 2 is a linear driver, listed in mm as filed; other types are converted from radians to
  // degrees.
  const bool mlin = mov && LEGINP.ITIPO(G.MOVENTE, L) == 2;
  const std::string cols = "        tempo          spost.         veloc.         accel.";
  const std::string unit = it.angolare ? "      [ sec ]      [ gradi ]    [ rad/sec ]   [rad/sec**2]"
                                       : "      [ sec ]       [ mm ]      [ mm/sec ]     [mm/sec**2]";
  if (mov) {
    fio::write_line(8, fio::fmt_a(" Spost. mov. ", 13) + fio::fmt_a(cols, 59));
    l << (std::string(mlin ? "     [ mm ]  " : "    [gradi]  ") + unit);
    riga(l);
  } else {
    l << cols;
    riga(l);
    l << unit;
    riga(l);
  }
  l << " ";
  riga(l);
  int u = 0;
  if (mov) {
    // The law files are opened only for a valid driver, and CLOSINP at the end runs under the same
    // condition.
    OPENINP();
    u = UNITINP.NUNIT(G.MOVENTE);
    fio::rewind(u);
  }
  fio::rewind(U_DIAGRAMMA);
  float r[4];
  int k = 0;
  while (fio::read_record_into(U_DIAGRAMMA, r, sizeof r) == 0) {
    float pos = 0;
    if (mov) {
      float d[4];
      // One law record is read for each diagram record, ahead of the stride test. Reading it only
      // for printed lines would pair positions with the wrong times. The list ends if the law file
      // runs out first.
      if (fio::read_record_into(u, d, sizeof d) != 0) break;
      pos = mlin ? d[1] : DEG(d[1]);
    }
    // The count is raised before the test, so a stride of 5 prints records 5, 10, 15 and not the
    // first one.
    if (++k % passo != 0) continue;
    std::string line = mov ? fio::fmt_f(pos, 12, 3) : std::string(" ");
    line += fio::fmt_f(r[0], 15, 4) + fio::fmt_f(it.angolare ? DEG(r[1]) : r[1], 15, 4) + fio::fmt_f(r[2], 15, 4) +
            fio::fmt_f(r[3], 15, 4);
    fio::write_line(8, line);
  }
  fio::endfile(8);
  // Closed before STAMPA2 receives the name, so the list is complete on disk by then.
  JCLOSE(8, TAG);
  fio::rewind(U_DIAGRAMMA);
  if (mov) CLOSINP();
  STAMPA2(NOMESTAM.view(), false);
}

// False when the export file could not be opened (the viewer then ends).
bool esporta() {
  FText<21> cpar;
  FText<256> percorso;
  FText<80> arch;
  int n = 0;
  GET_ENVSTRING("V_ARCH", arch.span(), n);
  bool ok = false;
  ASK_FILEQN(0, 0, "NOME DEL FILE ", cpar.span(), percorso.span(), arch.trimmed(), ".txt", ok, "File (*.txt)",
             false);
  // A cancelled dialog returns true: nothing was exported, and the viewer goes on.
  if (!ok) return true;
  fio::rewind(U_DIAGRAMMA);
  const std::string f = percorso.str();
  int ierr = 0;
  JOPEN(9, f, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE(nul(" ERRORE NELL\" APERTURA DEL FILE \"" + f + "\""));
    return false;
  }
  fio::rewind(9);
  float r[4];
  fio::ListLine l;
  while (fio::read_record_into(U_DIAGRAMMA, r, sizeof r) == 0) {
    l.clear();
    // Values go out as filed, so an angular motion is exported in radians, unlike the page and the
    // printed list.
    l << r[0] << r[1] << r[2] << r[3];
    // A failed write ends the loop only; the file is still closed and the viewer continues.
    if (fio::write_line(9, l.str()) != 0) {
      ERRORE(nul("Problemi nella scrittura del file:\n" + f + "\nSospendo la scrittura dei dati"));
      break;
    }
  }
  fio::rewind(U_DIAGRAMMA);
  fio::endfile(9);
  JCLOSE(9, TAG);
  return true;
}

}  // namespace

std::string TITOLO_MOTO_RELATIVO(int P, int Q, int R, int S) {
  using fio::fmt_a;
  using fio::fmt_i;
  return fmt_a("Moto relativo tra l'asta ", 25) + fmt_i(P, 3) + " - " + fmt_i(Q, 3) + fmt_a("  e l'asta ", 11) +
         fmt_i(R, 3) + " - " + fmt_i(S, 3);
}

void PLOT2D(bool ASTA, bool PATT, bool LEGGE, bool RELATIVO, int P, int Q, int R, int S, bool& BACK,
            std::string_view CAPTION) {
  Grafview& G = GRAFVIEW;
  const int L = DATAB.LIVELLO;
  Item it{ASTA, PATT, LEGGE, RELATIVO, P, Q, R, S, false};
  // A relative motion or a link is angular and a carriage is linear. A law is linear only with a
  // number from 1 to 40 and type 2; the range is tested first so that ITIPO is not indexed outside
  // it.
  if (RELATIVO || (ASTA && !PATT))
    it.angolare = true;
  else if (PATT)
    it.angolare = false;
  else
    it.angolare = !(P >= 1 && P <= 40 && LEGINP.ITIPO(P, L) == 2);
  // 1. Command list, saved window, principal driver.
  const std::string comandi = lista_comandi();
  // The window found on entry is what the key loop restores and what the value query passes to the
  // scheme.
  SEEDW(G.SX1, G.SX2, G.SY1, G.SY2);
  BACK = false;
  G.MOVENTE = MOVENTE_INIZIALE();
  // 2. Header.
  if (GETUNIT() <= 0) return;
  const std::string msg = " ERRORE NELL\" APERTURA DEL FILE \"" + NOMEVA.str() + "\"";
  if (!leggi_header()) {
    ERRORE(nul(" ERRORE NELL\" APERTURA DEL FILE \"" + NOMETMP.str() + "\""));
    return;
  }
  // 3. Diagram file and its start time.
  int ierr = 0;
  JOPEN(U_DIAGRAMMA, NOMEVA.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
  float r[4];
  // The comma expression rewinds only after a successful open. A file without a first record fails
  // here as well, and is then closed because it had been opened.
  if (ierr != 0 || (fio::rewind(U_DIAGRAMMA), fio::read_record_into(U_DIAGRAMMA, r, sizeof r) != 0)) {
    ERRORE(nul(msg));
    if (ierr == 0) JCLOSE(U_DIAGRAMMA, TAG);
    return;
  }
  G.T0 = r[0];
  fio::rewind(U_DIAGRAMMA);
  scale_default(it);
  disegna(it);
  // A change of the frame's size shows the picture around the diagrams and the diagram
  // page anew.
  RidisegnoComando ridisegno([&] {
    ridisegno.esterno();
    // Uses the stored page, so the position on unit 1 does not move under a command that is
    // reading.
    if (pagina.DISEGNATA) traccia_pagina(pagina, it);
  });
  for (;;) {
    // Set again on each pass, because drawing and queries leave other windows behind.
    SWINDO(0, 1, 0, 1);
    VWINDO(G.SX1, G.SX2 - G.SX1, G.SY1, G.SY2 - G.SY1);
    MENUCOM("Comandi View", comandi);
    char k = 0;
    PROMPT(" V > ", k);
    MENUCOM_OFF();
    switch (k) {
      case 'V':
      case 'G':
        JCLOSE(U_DIAGRAMMA, TAG);
        BACK = k == 'G';
        return;
      case 'N': {
        // A relative item's p is a node, not a law: the default name.
        FText<20> swap;
        SETSWAPFILE(it.rel ? 0 : it.p, swap.span());
        WRITEANDCALL_PROGRAM(U_DIAGRAMMA, swap.view(), 1);
        fio::rewind(U_DIAGRAMMA);
        break;
      }
      case 'R':
        // Only a failed open gets here; the viewer then closes its file and ends as with key V.
        if (!esporta()) {
          JCLOSE(U_DIAGRAMMA, TAG);
          BACK = false;
          return;
        }
        break;
      case 'P':
        PLOT2P(it.asta, it.patt, it.rel, it.p, it.q, it.r, it.s, it.angolare, G.MOVENTE);
        break;
      case 'A':
        // Reading the header again returns scales and time range to their defaults, undoing keys S
        // and Z. If the header cannot be read, the page stays as it is.
        if (leggi_header()) {
          scale_default(it);
          disegna(it);
        }
        break;
      case 'C': {
        int esito = 1;
        PROF(it.angolare, 0, 0, LEGINP.TMAX(L), U_DIAGRAMMA, esito);
        SETTITOLO(CAPTION);
        if (esito == 1) NEWPAG();
        JCLOSE(U_DIAGRAMMA, TAG);
        // The viewer ends whatever the outcome: 1 starts a new page and goes on to another item,
        // other values return to the command loop.
        BACK = esito != 1;
        return;
      }
      case 'H':
        MESSAG_HELP("- Comandi Modulo View -", " Tasti Abilitati:\n" + comandi);
        break;
      case 'D':
        SCEGLI_MOVENTE();
        disegna(it);
        break;
      case 'L':
        stampa(it);
        break;
      case 'S': {
        bool annullato = false;
        const char* pr[] = {" spostamento massimo  ", " velocita`  massima    ", " accelerazione  massima "};
        // The loop stops at the first cancelled dialog, and the time range is then not asked.
        // Scales accepted before that remain, so the page is redrawn in either case.
        for (int i = 0; i < 3 && !annullato; ++i) ASKREAL(0, 0, pr[i], "", G.FS(i + 1), 0, 0, annullato);
        if (!annullato) CHIEDI_INTERVALLO(G.T0, TFINE_RIS, G.TMIN, G.TMAX);
        disegna(it);
        break;
      }
      case 'Z':
        if (ZOOM_GRAFICI(-1.0f, 1.0f, 3)) disegna(it);
        break;
      case '?':
        richiesta_valori(it);
        break;
      default:
        break;
    }
  }
}
