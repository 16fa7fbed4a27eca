#pragma once
// The screen side of the kinetostatic diagrams (command K): the lower panel with the
// title and statistics of the current kind, the time curves of the two-column result
// files, the time axis, and the two polar diagrams of a joint reaction. They read the
// force-graph state (kinetostatics/grafforze.h) and draw in the current viewport.
#include <string>
#include <string_view>
#include <vector>

// Erases and frames the panel (viewport 0..1 by 0..0.59) and writes the title and the
// statistics lines of the kind; NODE becomes its smallest coincident node.
void SCR_OUT(int& NODE, int LINK, float FSMOD, float FSM);
// The curve of a two-column file over TMIN..TMAX by -FS..FS; nothing when FS is not
// above the drawing tolerance or the file cannot be opened; a line that cannot be read
// is passed over. REVERSE negates the values.
void CURVE(std::string_view FILE, float TMIN, float TMAX, float FS, bool REVERSE);
// CURVE in its two steps: the points of the file, read (false when it cannot be
// opened), then drawn; a picture drawn again from the points it was drawn from reads
// no file.
struct PuntoCurva {
  float t, v;
};
bool LEGGI_CURVA(std::string_view FILE, std::vector<PuntoCurva>& P);
void TRACCIA_CURVA(const std::vector<PuntoCurva>& P, float TMIN, float TMAX, float FS, bool REVERSE);
// One line (time, value) of a two-column result file: 1 read, 0 the end, -1 a line
// that cannot be read or holds a value beyond a 4-byte real (passed; T and V as they
// were). A line too long to read ends the file.
int LEGGI_RIGA(int U, float& T, float& V);
// Eleven ticks, the zero line and the two end times of the current viewport.
void ASF();
void GET_T_MINMAX(float& TMIN, float& TMAX);
// Both polar panels of a joint reaction at modulus full scale FS; the viewport is the
// graph area afterwards. A full scale of 0 draws the frames and axes only.
void DISEGNAGRAFPOLARI(float FS);
// PERCORSO_POLARE in its two steps: the pairs (t, x, y) of a pair of files up to the
// first line of either that cannot be read (false when either cannot be opened), then
// their path drawn. DISEGNA_POLARI: both polar panels from the pairs of the absolute
// (comx, comy) and of the relative (relx, rely) reaction.
struct PuntoPolare {
  float t, x, y;
};
bool LEGGI_POLARE(std::string_view FX, std::string_view FY, std::vector<PuntoPolare>& P);
void TRACCIA_POLARE(const std::vector<PuntoPolare>& P, int BANDE, const int* COLORI, void (*COLORE)(int),
                    void (*PUNTO)(float, float), void (*LINEA)(float, float));
void DISEGNA_POLARI(float FS, const std::vector<PuntoPolare>& ASS, const std::vector<PuntoPolare>& REL);
// The path of the reaction's tip from a pair of files, coloured by time in ten bands.
void CURVEP(std::string_view FX, std::string_view FY);
// The path of a pair of files (x and y against time) over the force-graph time range in
// BANDE bands: COLORE(COLORI[k]) at the start of band k, PUNTO at each point, LINEA to
// the next one. Nothing when either file cannot be opened.
void PERCORSO_POLARE(std::string_view FX, std::string_view FY, int BANDE, const int* COLORI, void (*COLORE)(int),
                     void (*PUNTO)(float, float), void (*LINEA)(float, float));

// The texts of the panel for the current kind, as drawn: title, then the statistics
// lines (the plotter page uses its own layouts).
struct RigaGraf {
  float x, y;
  int colore;
  std::string testo;
};
void RIGHE_SCR_OUT(int NODE, int LINK, float FSMOD, float FSM, RigaGraf* RIGHE, int& N);
