// Node diagram viewer: displacement, velocity and acceleration of one node over time,
// as moduli, as components along a direction, or as tangential and normal
// acceleration, with its own command loop "Comandi View".
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/ridisegno.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "diagrams/plot1d.h"
#include "graphics/primitives.h"
#include "lawedit/swapfile.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "outputs/viewer.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Plotd / [S]: Plot1D()";

std::string lista_comandi() {
  const char* righe[] = {"V: Nuovo Punto/Asta",
                         "C: Continuo",
                         "P: Plotta il Grafico",
                         "L: Stampa la Legge di Moto",
                         "N: Nuova Visualizzazione/Modifica",
                         "R: Salva la Legge di Moto",
                         "?: Richiesta Valori S,V,A",
                         " ",
                         "S: Cambia le Scale dei Grafici",
                         "D: Definisce il Movente principale",
                         "A: Ridisegna tutto il Grafico",
                         " ",
                         "Z: Zoom dei Grafici",
                         "H: Help ",
                         "G: Gestore"};
  return TESTO_MENU(righe);
}

// Puts the terminator inside the string, so it counts in the length handed to the text and error
// routines.
std::string nul(std::string s) { return s + '\0'; }

// Moduli cannot be negative, so their diagram spans 0 to 1. Projections and tangential or normal
// accelerations carry a sign and need -1 to 1.
float ordinata_min() { return GRAFVIEW.TIPO == 'M' ? 0.0f : -1.0f; }

// Default full scales from the header maxima.
void scale_default() {
  Grafview& G = GRAFVIEW;
  for (int i = 1; i <= 6; ++i) {
    // MAXIMA holds x and y pairs for displacement, velocity and acceleration. The lower limits,
    // 0.01 for displacement and 0.1 for the rest, keep the scales of a motionless node away from
    // zero.
    const float floor = i <= 2 ? 0.01f : 0.1f;
    if (G.MAXIMA(i) < floor) G.MAXIMA(i) = floor;
  }
  const float c = static_cast<float>(std::cos(G.DIREZ)), s = static_cast<float>(std::sin(G.DIREZ));
  for (int q = 0; q < 3; ++q) {
    const float mx = G.MAXIMA(2 * q + 1), my = G.MAXIMA(2 * q + 2);
    // Combines the two component maxima as if they fell at the same instant, which gives an upper
    // bound for the modulus: 3 and 4 give 5 before ARROTO.
    float m = std::sqrt(mx * mx + my * my);
    ARROTO(m);
    G.FS(q + 1) = m;
    // Bounds the projection in the same way, into scales 4 to 6. With maxima 3 and 4 and a
    // direction of 30 degrees it gives 2.60 + 2.00 = 4.60 before rounding. The result depends on
    // DIREZ, so a new direction needs new scales.
    float p = std::fabs(mx * c) + std::fabs(my * s);
    ARROTO(p);
    G.FS(q + 4) = p;
  }
}

void scritta(float x, float y, int16_t size, int16_t colour, const std::string& t) {
  MOVABS(x, y);
  SYMBOL(size, colour, nul(t));
}

// Reads its argument rather than the shared viewer state, so a repaint shows the captions that
// belong to the stored curves.
void didascalie(const Grafview& G) {
  if (G.TIPO == 'T') {
    scritta(0.015f, 0.565f, 19, 7,
            fio::fmt_a("analisi relativa al nodo:", 25) + fio::fmt_i(G.NODO, 3) +
                fio::fmt_a(" - diagrammi delle acc. tang. e norm.", 37));
    scritta(0.12f, 0.535f, 15, 3,
            "  Acc.Max(modulo)=" + fio::fmt_g(G.FS(3), 12, 3) + " [ mm/sec**2 ] ");
    INK(1);
    scritta(0.05f, 0.51f, 15, 1, " accelerazione tangenziale ");
    INK(2);
    scritta(0.55f, 0.51f, 15, 2, " accelerazione normale ");
    return;
  }
  // Shifts the index from the modulus scales 1 to 3 to the projection scales 4 to 6.
  const int o = G.TIPO == 'D' ? 3 : 0;
  if (G.TIPO == 'D')
    scritta(0.015f, 0.565f, 19, 7,
            fio::fmt_a("Analisi relativa al nodo: ", 26) + fio::fmt_i(G.NODO, 3) +
                fio::fmt_a("diagrammi secondo la direz. a ", 32) + fio::fmt_f(G.DIREZ_GRADI, 6, 1) + "^");
  else
    scritta(0.07f, 0.565f, 18, 7,
            fio::fmt_a("Analisi relativa al nodo: ", 26) + fio::fmt_i(G.NODO, 3) +
                fio::fmt_a(" sono diagrammati i moduli ", 27));
  scritta(0.05f, 0.535f, 15, 1, "Fondo scala Spost.=" + fio::fmt_g(G.FS(1 + o), 12, 3));
  scritta(0.35f, 0.535f, 15, 2, "Fondo scala Vel.=" + fio::fmt_g(G.FS(2 + o), 12, 3));
  scritta(0.65f, 0.535f, 15, 3, "Fondo scala Acc.=" + fio::fmt_g(G.FS(3 + o), 12, 3));
  scritta(0.15f, 0.515f, 10, 7, "[ mm ] ");
  scritta(0.45f, 0.515f, 10, 7, "[ mm/sec ]");
  scritta(0.75f, 0.515f, 10, 7, "[ mm/sec**2 ]");
}

}  // namespace

// Normalised values of one diagram record for the current kind; n is 3 or 2.
void VALORI_NODO(const float* r, float* y, int& n) {
  // A record is the time followed by x and y of displacement, velocity and acceleration. Results
  // are divided by the full scales, which must therefore not be zero; DISEGNA_NODO raises them to
  // at least 1e-4 first.
  Grafview& G = GRAFVIEW;
  const float c = static_cast<float>(std::cos(G.DIREZ)), s = static_cast<float>(std::sin(G.DIREZ));
  if (G.TIPO == 'T') {
    // The previous angles go back into ATAN3, so PHIV and PHIA carry state from one record to the
    // next.
    G.PHIV = ATAN3(r[4], r[3], G.PHIV);
    G.PHIA = ATAN3(r[6], r[5], G.PHIA);
    const float a = std::sqrt(r[5] * r[5] + r[6] * r[6]);
    // Splits the acceleration along and across the velocity. With velocity (1, 0) and acceleration
    // (3, 4), the modulus is 5 and the angle between them 53.13 degrees, giving 3 tangential and 4
    // normal before scaling. y[2] is left untouched.
    y[0] = a * std::cos(G.PHIA - G.PHIV) / G.FS(3);
    y[1] = a * std::sin(G.PHIA - G.PHIV) / G.FS(3);
    n = 2;
  } else if (G.TIPO == 'D') {
    y[0] = (r[1] * c + r[2] * s) / G.FS(4);
    y[1] = (r[3] * c + r[4] * s) / G.FS(5);
    y[2] = (r[5] * c + r[6] * s) / G.FS(6);
    n = 3;
  } else {
    y[0] = std::sqrt(r[1] * r[1] + r[2] * r[2]) / G.FS(1);
    y[1] = std::sqrt(r[3] * r[3] + r[4] * r[4]) / G.FS(2);
    y[2] = std::sqrt(r[5] * r[5] + r[6] * r[6]) / G.FS(3);
    n = 3;
  }
}

namespace {

// The node page as drawn last: the viewer state its captions show, and its lower part.
struct PaginaNodo {
  bool DISEGNATA = false;
  Grafview G;
  CurveVista C;
};
// Kept outside the functions so that a change of frame size can repaint the last page without
// reading the diagram file again.
PaginaNodo pagina;

void traccia_pagina(const PaginaNodo& P) {
  SWINDO(0, 1, 0, 0.598f);
  ERASE();
  INK(3);
  RIQUADRO();
  didascalie(P.G);
  TRACCIA_CURVE(P.C);
}

}  // namespace

// Turns the records of the open diagram file into normalised curves, held both in the page for
// repainting and in the curve file that key N hands on. If the curve file cannot be opened, the
// page is still traced with its captions, but no points are read. U_DIAGRAMMA must be open, and is
// rewound before and after the reading.
void DISEGNA_NODO() {
  const CalcoloInCorso disegno;
  Grafview& G = GRAFVIEW;
  PaginaNodo& P = pagina;
  // 1.-2. Page and captions, from the scales as they stand.
  P = PaginaNodo{};
  P.G = G;
  // 3. Full scales above 1e-4.
  for (int i = 1; i <= 6; ++i)
    if (!(G.FS(i) > 1e-4f)) G.FS(i) = 1e-4f;
  // 4.-7. Diagram box, zero line, time labels and ticks, letter stride.
  P.C.YMIN = ordinata_min();
  P.C.YLAB = G.TIPO == 'M' ? 0.005f : -0.1f;
  ASSE_TEMPO(P.C);
  P.C.LETTERE = G.TIPO == 'T' ? "TN " : "SVA";
  P.DISEGNATA = true;
  // 8. Curve file.
  const std::string curve = NOME_CURVE();
  const int u = GETUNIT();
  if (u <= 0) {
    traccia_pagina(P);
    ERRORE(nul("Err nella unit del file temporaneo"));
    return;
  }
  int ierr = 0;
  JOPENSTD(u, curve, ierr, "File: Plotd() 1");
  if (ierr != 0) {
    traccia_pagina(P);
    ERRORE(nul("(1) non posso aprire file temporaneo"));
    return;
  }
  // 9. Curves.
  fio::rewind(U_DIAGRAMMA);
  float r[7], y[3] = {0, 0, 0};
  int n = 3;
  fio::ListLine l;
  while (fio::read_record_into(U_DIAGRAMMA, r, sizeof r) == 0) {
    // Stops at the first record past TMAX, which relies on times that rise through the file.
    // Records before TMIN are still stored.
    if (r[0] > G.TMAX) break;
    VALORI_NODO(r, y, n);
    l.clear();
    l << r[0];
    for (int i = 0; i < n; ++i) l << y[i];
    fio::write_line(u, l.str());
    // For tangential and normal acceleration the third value remains the 0 set at the declaration,
    // and N tells how many curves count.
    P.C.PUNTI.push_back({r[0], y[0], y[1], y[2]});
  }
  fio::endfile(u);
  JCLOSE(u, " File: Plotd() 2");
  P.C.N = n;
  P.C.LETTE = true;
  traccia_pagina(P);
  fio::rewind(U_DIAGRAMMA);
}

namespace {

// The kind prompt; false when Escape was pressed (no drawing).
bool chiedi_tipo() {
  Grafview& G = GRAFVIEW;
  SWINDO(0, 1, 0, 1);
  // The time range returns to the whole analysis before the question is asked, so even Escape
  // undoes an earlier zoom in time.
  G.TMIN = G.T0;
  G.TMAX = TFINE_RIS;
  const std::string t = fio::fmt_a("  ANALISI CINEMATICA DEL NODO : ", 32) + fio::fmt_i(G.NODO, 3) + "\n" +
                        fio::fmt_a(" TIPO ANALISI ?[ M=MODULO  D=DIREZIONE T=ACC.TANG.-RAD.] > ", 60) + '\0';
  char k = 0;
  do COMANDO(t, k);
  while (k != 'M' && k != 'T' && k != 'D' && k != 27);
  if (k == 27) return false;
  G.TIPO = k;
  if (k == 'D') {
    bool annullato = false;
    ASKREAL(0, 0, " DIREZIONE SU CUI PROIETTARE  ", "gradi", G.DIREZ_GRADI, 0, 0, annullato);
    G.DIREZ = RAD(G.DIREZ_GRADI);
  }
  // Must follow the direction question, because the projection scales are computed from DIREZ.
  scale_default();
  DISEGNA_NODO();
  return true;
}

// Scale and time-range dialogs of key S.
void chiedi_scale() {
  Grafview& G = GRAFVIEW;
  bool annullato = false;
  auto chiedi = [&](const char* p, const char* u, int i) {
    // After one cancelled question the remaining ones are skipped. Scales already entered stay in
    // force, and the page is drawn again either way.
    if (annullato) return;
    ASKREAL(0, 0, p, u, G.FS(i), 0, 0, annullato);
  };
  if (G.TIPO == 'M') {
    chiedi("spostamento max.", "mm", 1);
    chiedi("velocita`  max.  ", "mm/sec", 2);
    chiedi("accelerazione  max.", "mm/sec**2", 3);
  } else if (G.TIPO == 'D') {
    chiedi("spostamento max. ", "mm", 4);
    chiedi("velocita`  max. ", "mm/sec", 5);
    chiedi("accelerazione  max.", "mm/sec**2", 6);
  } else {
    chiedi("accelerazione  max.", "mm/sec**2", 3);
  }
  if (!annullato) CHIEDI_INTERVALLO(G.T0, TFINE_RIS, G.TMIN, G.TMAX);
  DISEGNA_NODO();
}

}  // namespace

// Reads the node and its maxima from the scratch header, opens the diagram file, asks for the kind
// of diagram and then serves keys until V, G or a failed export. BACK becomes true for G alone.
// The diagram file stays open throughout the loop because the drawing reads it, so an exit from
// the loop has to close it.
void PLOT1D(bool& BACK) {
  Grafview& G = GRAFVIEW;
  // 1. Command list, saved scheme window, principal driver.
  const std::string comandi = lista_comandi();
  SEEDW(G.SX1, G.SX2, G.SY1, G.SY2);
  BACK = false;
  G.DIREZ = 0;
  G.MOVENTE = MOVENTE_INIZIALE();
  G.PHIV = G.PHIA = 0;
  G.ANGS = G.ANGV = G.ANGA = 0;
  // 2, 3. Header.
  const int u = GETUNIT();
  if (u <= 0) return;
  int ierr = 0;
  JOPEN(u, NOMETMP.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
  float h[10] = {};
  std::size_t got = 0;
  if (ierr == 0) {
    fio::rewind(u);
    // The needed part is six maxima and the node number, seven words of 4 bytes, hence the minimum
    // of 28. A shorter header is treated like a failed opening.
    if (fio::read_record_into(u, h, sizeof h, &got) != 0 || got < 28) ierr = 1;
    JCLOSE(u, TAG);
  }
  if (ierr != 0) {
    ERRORE(nul("ERRORE NELL\" APERTURA DEL FILE " + NOMETMP.str() + " "));
    return;
  }
  for (int i = 1; i <= 6; ++i) G.MAXIMA(i) = h[i - 1];
  int32_t nodo = 0;
  // The node number is stored as integer bits in a float slot, so a numeric conversion would give
  // a wrong node.
  std::memcpy(&nodo, &h[6], 4);
  G.NODO = nodo;
  // 4. Diagram file, and its start time.
  JOPEN(U_DIAGRAMMA, NOMEVA.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
  float r[7];
  // The read is attempted only after a successful opening, and it also supplies the start time. An
  // empty file therefore ends here with the error message.
  if (ierr != 0 || (fio::rewind(U_DIAGRAMMA), fio::read_record_into(U_DIAGRAMMA, r, sizeof r) != 0)) {
    ERRORE(nul("ERRORE NELL\" APERTURA DEL FILE " + NOMEVA.str() + " "));
    if (ierr == 0) JCLOSE(U_DIAGRAMMA, TAG);
    return;
  }
  G.T0 = r[0];
  fio::rewind(U_DIAGRAMMA);

  // Clears the page of an earlier call, so a repaint before the first drawing cannot show another
  // node.
  pagina = PaginaNodo{};
  chiedi_tipo();
  // A change of the frame's size shows the scheme band and the page as drawn last.
  RidisegnoComando ridisegno([&ridisegno] {
    ridisegno.esterno();
    if (pagina.DISEGNATA) traccia_pagina(pagina);
  });
  for (;;) {
    SWINDO(0, 1, 0, 1);
    // Drawing a page changes the screen window, so the whole screen and the scheme's limits saved
    // at entry are set again before each command.
    VWINDO(G.SX1, G.SX2 - G.SX1, G.SY1, G.SY2 - G.SY1);
    MENUCOM("Comandi View", comandi);
    char k = 0;
    PROMPT(" V >  ", k);
    MENUCOM_OFF();
    switch (k) {
      case 'V':
      case 'G':
        JCLOSE(U_DIAGRAMMA, TAG);
        BACK = k == 'G';
        return;
      case 'C':
        chiedi_tipo();
        break;
      case 'P':
        PLOT1P(G.NODO, G.MOVENTE);
        break;
      case 'L':
        STAMPA_NODO();
        break;
      case 'N':
        // The curves are handed on for moduli and projections; with tangential and normal
        // acceleration the key does nothing.
        if (G.TIPO != 'T') {
          FText<20> swap;
          SETSWAPFILE(0, swap.span());
          COPYANDCALL_PROGRAM(NOME_CURVE(), swap.view(), 1);
        }
        break;
      case 'R':
        if (!ESPORTA_NODO()) {
          JCLOSE(U_DIAGRAMMA, TAG);
          BACK = false;
          return;
        }
        break;
      case '?':
        RICHIESTA_VALORI_NODO();
        break;
      case 'S':
        chiedi_scale();
        break;
      case 'D':
        SCEGLI_MOVENTE();
        DISEGNA_NODO();
        break;
      case 'A':
        // Drops zooms and typed scales but keeps the kind and direction, unlike C, which asks for
        // them again.
        G.TMIN = G.T0;
        G.TMAX = TFINE_RIS;
        fio::rewind(U_DIAGRAMMA);
        scale_default();
        DISEGNA_NODO();
        break;
      case 'Z':
        if (ZOOM_GRAFICI(ordinata_min(), 1.0f, 6)) DISEGNA_NODO();
        break;
      case 'H':
        MESSAG_HELP("- Comandi Modulo View -", "Tasti Abilitati:\n" + comandi);
        break;
      default:
        break;
    }
  }
}
