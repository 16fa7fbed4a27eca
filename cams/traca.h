#pragma once
// The cam window: the profile on the left half; pressure angle, radius of curvature
// and motion law on the right half; its command loop "Comandi Profilatura".
#include <array>
#include <string>

#include "cams/prof2.h"
#include "platform/ftable.h"

// Window state, shared by the drawing and the commands.
struct StatoTraca {
  int KIND = 0;
  float R = 0, T = 0, AT = 0, E = 0, ANG = 0, VERSO = 0;
  bool QUATTRO = true;   // four areas side by side; false: one area fills the drawing area
  int AREA = 1;          // area being drawn or shown alone; 0 after a whole four-area drawing
  bool FRESA = false;    // the cutter path is shown
  float RFRESA = 0;      // cutter radius, mm
  float DISTMAX = 0;     // largest distance between profile points (export)
  FArray<float, Dim<1, 4>, Dim<1, 4>> VSCRW;  // world window of each area
  // The profile area's window as asked (x0, dx, y0, dy), before it is widened to the
  // area's shape into VSCRW.
  std::array<float, 4> CHIESTA1{};
  float RMIN = 0, RMED = 0, RMAX = 0;          // profile radii of the last drawing
};
inline StatoTraca TRACA_STATO;

// Screen areas (x, w, y, h) of the profile, pressure angle, radius, law, whole area.
inline constexpr float SCRW[5][4] = {
    {0.0f, 0.5f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.0f, 0.3f}, {0.5f, 0.5f, 0.3f, 0.3f},
    {0.5f, 0.5f, 0.6f, 0.4f}, {0.0f, 1.0f, 0.0f, 1.0f}};

// STATO out: 0 define the follower again, 1 back to the calling view, 2 to the
// command manager; unchanged after a read error of the profile file.
void TRACA(int KT, int KP, int KB, float T, float AT, float E, float ANG, int& STATO, int& UMOTO,
           int UPROF, EstremiProfilo& EST, float WD, float ANGROT);
// World windows from the extremes, then a drawing (also after R and C).
void IMPOSTA_FINESTRE(EstremiProfilo& EST, int UMOTO, int UPROF);
// Draws from area 1 (all four when QUATTRO); MODO 1 stops after the profile, 2 draws
// only its radius label and the cutter path. False after a read error of the profile.
bool DISEGNA_TRACA(const EstremiProfilo& EST, int UMOTO, int UPROF, float WD, int MODO = 0);
// Draws diagram K alone in the whole drawing area.
bool DISEGNA_DIAGRAMMA(int K, const EstremiProfilo& EST, int UMOTO, int UPROF, float WD);
// The zoom of a screen rectangle (fractions of the drawing area): the area it names
// gets its window narrowed; false when it names none or is too small.
bool ZOOM_TRACA(float X1, float Y1, float X2, float Y2);
void SET_RIQUADRO(float X1, float X2, float Y1, float Y2, float& OX1, float& OX2, float& OY1, float& OY2);
// Screen column (x, w, y, h) of area K in the current layout.
const float* COLONNA_TRACA(int K);

// Command ?: false after a read error of the profile file or the motion table.
bool POSIZIONE_TRACA(int UMOTO, int UPROF, float WD);
// The nine lines of the query box for a record and its thrust and pressure.
std::string TESTO_POSIZIONE(float TETA, float T, float RHO, float PRESS, float SPINTA, float PH, float s, float v,
                            float a);

// Command W. UMOTO changes when the refinement tabulates the driver again.
enum : int { ESPORTA_FATTO, ESPORTA_ERRORE, ESPORTA_ERRORE_SILENZIOSO, ESPORTA_ESCI };
int ESPORTA_TRACA(int KT, int KP, int KB, float T, float AT, float E, float ANG, int& STATO, int& UMOTO,
                  int UPROF, EstremiProfilo& EST, float WD, float ANGROT);
