#pragma once
// The diagram viewers of command V: PLOT1D for a node (both components, moduli,
// projections or tangential and normal acceleration), PLOT2D for a link, a slider, a
// law or a relative motion. Both read the diagram and header files (datiscelta.h),
// keep the diagram file open on unit 1 and leave it rewound after every pass.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ftable.h"

// BACK false: pick another item (key V); true: back to the command loop (key G).
void PLOT1D(bool& BACK);
void PLOT2D(bool ASTA, bool PATT, bool LEGGE, bool RELATIVO, int P, int Q, int R, int S, bool& BACK,
            std::string_view CAPTION);

inline constexpr int U_DIAGRAMMA = 1;

// Viewer state, shared with the queries, the report and the export.
struct Grafview {
  char TIPO = 'M';             // analysis kind of the node viewer: M, D or T
  float DIREZ_GRADI = 0;       // direction of kind D, degrees (kept between calls)
  double DIREZ = 0;            // the same in radians
  int MOVENTE = 0;             // principal driver, 0 for none
  float T0 = 0;                // time of the first record
  float TMIN = 0, TMAX = 0;    // drawn time range
  // Full scales: S, V, A of the moduli (1..3), S', V', A' of the projections (4..6).
  FArray<float, Dim<1, 6>> FS;
  FArray<float, Dim<1, 6>> MAXIMA;  // header maxima
  int NODO = 0;
  float SX1 = 0, SX2 = 1, SY1 = 0, SY2 = 1;  // saved scheme window
  float PHIV = 0, PHIA = 0;    // previous velocity and acceleration angles (kind T)
  float ANGS = 0, ANGV = 0, ANGA = 0;  // previous angles of the report (kind M)
};
inline Grafview GRAFVIEW;
inline void RESET_GRAFVIEW() { GRAFVIEW = Grafview{}; }

// Plotter pages of the viewers (key P), drawn from the viewer state and the open
// diagram file, which they leave rewound. MOVENTE: the principal driver, 0 for none.
// The link page's subject is a relative motion, else a carriage, else a link, else a
// law.
void PLOT1P(int NODO, int MOVENTE);
void PLOT2P(bool ASTA, bool PATT, bool RELATIVO, int P, int Q, int R, int S, bool ANGOLARE, int MOVENTE);
// Title of a relative motion: the links P - Q and R - S.
std::string TITOLO_MOTO_RELATIVO(int P, int Q, int R, int S);

// The head of a printed list: the stride asked of the user (every N-th record, 5 by
// default, every record below 2) and the work's title as the first line on unit U.
int passo_lista();
void titolo_lista(int U);

// Pieces shared by the two viewers.
bool MOVENTE_VALIDO();
int MOVENTE_INIZIALE();
void BOX_DIAGRAMMA(float YMIN, float YMAX);

// The lower part of a diagram page as its viewer drew it last: the time axis and the
// curves, kept so that the page is drawn again, at another size, from them alone (no
// file read or written, no scale or state changed).
struct CurveVista {
  float TMIN = 0, TMAX = 0;
  float YMIN = -1.0f;  // the box's lower ordinate (its upper one is 1)
  float YLAB = -0.1f;  // the ordinate of the first and last time
  std::vector<std::string> POSIZIONI;  // the principal driver's position over ticks 0..8 ("": none)
  int PASSO = 1;       // a letter every PASSO points
  std::string LETTERE;
  bool LETTE = false;  // the curves were read (false: the page stopped before them)
  int N = 3;           // curves
  std::vector<std::array<float, 4>> PUNTI;  // time, then the N ordinates drawn
};
// The axis of the page from the viewer state: the drawn time range, the principal
// driver's positions over the ticks read from its law file, the letter stride (after
// a too small analysis step was put right).
void ASSE_TEMPO(CurveVista& C);
// The diagram box, its frame, the zero line, the times and ticks, and the curves.
void TRACCIA_CURVE(const CurveVista& C);
// The position of driver MOVENTE at time T (in degrees for a rotation), read on from
// its law file on unit U; false when the file ends first.
bool movente_al_tempo(int U, int MOVENTE, float T, float& POS);
int PASSO_LETTERE();
// The time-range dialogs of key S of every diagram over time: TMIN from T0 (the
// first record) to below TEND (the end of the valid results), then TMAX above TMIN up
// to TEND. Each offers a value it takes; a refused answer gets a box saying why and
// is asked again; only accepted answers are stored, and TMAX gives way to TEND when
// the new TMIN passes it. Where the results hold no range (TEND not above T0: one
// instant, as after a jam at the first step, or none) a box says so and nothing is
// asked. False when a dialog was cancelled or nothing could be asked.
bool CHIEDI_INTERVALLO(float T0, float TEND, float& TMIN, float& TMAX);
bool ZOOM_GRAFICI(float YMIN, float YMAX, int NFS);
void SCEGLI_MOVENTE();
std::string RIGA_MOVENTE();  // the principal driver's line of the value box
// Value query at an instant: the time picked on the diagrams (YMIN..1, cursor at Y0;
// T types it), false on escape; the N values of the diagram file at T into V (the
// principal driver's position, velocity and acceleration into KINAZ), false when T is
// outside the records; the instant's marker drawn (or removed) across YMIN..YMAX.
bool ISTANTE_CURSORE(float YMIN, float Y0, float& T);
bool VALORI_ISTANTE(float T, float* V, int N, bool& MOV);
void MARCA_ISTANTE(float T, float YMIN, float YMAX);

// Node viewer commands reading the diagram file again: value query, printed report,
// text export (false when the export file could not be opened: the viewer ends).
void RICHIESTA_VALORI_NODO();
void STAMPA_NODO();
bool ESPORTA_NODO();
// The curve file of the last drawing.
std::string NOME_CURVE();
// The node page for the current kind, time range and full scales (kept as drawn: the
// viewer's redraw draws it again from that alone), and the values of one diagram
// record as the page draws them.
void DISEGNA_NODO();
void VALORI_NODO(const float* R, float* Y, int& N);
// Column headings of the node report for kind TIPO and principal driver MOV
// (0 none, 1 linear, 2 rotary), lines ended by line feeds.
std::string INTESTAZIONE_NODO(char TIPO, int MOV);
