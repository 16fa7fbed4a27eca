// Command ? of the cam window: a point of the cam picked on the profile, on a diagram
// or on the stress diagrams, or given by its time or angle; its values in a box.
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/keys.h"
#include "app/messages.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "cams/defced.h"
#include "cams/sollecit.h"
#include "cams/traca.h"
#include "diagrams/grafcin.h"
#include "kinetostatics/grafforze.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// Shared state of the cam window; VSCRW(i, k) is read below as the world window of box k.
StatoTraca& S = TRACA_STATO;

// For box 1 VSCRW holds origin and extent (x, width, y, height), hence VWINDO; for boxes 2 to 4 it
// holds minimum and maximum, hence DWINDO in linee.
void finestra_profilo() {
  const float* c = COLONNA_TRACA(1);
  SWINDO(c[0], c[1], c[2], c[3]);
  VWINDO(S.VSCRW(1, 1), S.VSCRW(2, 1), S.VSCRW(3, 1), S.VSCRW(4, 1));
}

// The vertical line at cam angle TETA in every diagram's plot box, exclusive-or.
void linee(float TETA) {
  // Exclusive-or makes the call its own eraser: POSIZIONE_TRACA repeats it with the same angle to
  // remove the lines.
  XORMODE();
  INK(7);
  for (int k = 2; k <= 4; ++k) {
    const float* c = COLONNA_TRACA(k);
    // These margins come back in the pick test and the angle formula of POSIZIONE_TRACA (0.06
    // left, 0.065 off the width). Change them together, or the line misses the picked spot.
    SWINDO(c[0] + 0.06f, c[1] - 0.065f, c[2] + 0.01f, c[3] - 0.05f);
    DWINDO(S.VSCRW(1, k), S.VSCRW(2, k), S.VSCRW(3, k), S.VSCRW(4, k));
    MOVEA(TETA, S.VSCRW(3, k));
    DRAWA(TETA, S.VSCRW(4, k));
  }
  SETMODE();
}

// The arrow pointing at the profile point Q from the side opposite to the normal.
void freccia(const RecordProfilo& r, int colore) {
  finestra_profilo();
  INK(int16_t(colore));
  // All sizes follow the window's width: the tip stops a quarter of L short of the point, the
  // shaft reaches 3 L, the barbs 1.5 L at 0.25 rad to each side.
  const float L = S.VSCRW(2, 1) / 50;
  const float psi = RAD(r.PSI);
  const float nx = std::cos(psi), ny = std::sin(psi);
  const float qx = float(r.X), qy = float(r.Y);
  const float ax = qx - 0.25f * L * nx, ay = qy - 0.25f * L * ny;
  MOVEA(ax, ay);
  DRAWA(qx - 3 * L * nx, qy - 3 * L * ny);
  MOVEA(ax, ay);
  DRAWA(qx - 1.5f * L * std::cos(psi + 0.25f), qy - 1.5f * L * std::sin(psi + 0.25f));
  DRAWA(qx - 1.5f * L * std::cos(psi - 0.25f), qy - 1.5f * L * std::sin(psi - 0.25f));
  DRAWA(ax, ay);
}

std::string riga(const char* etichetta, float v, const char* unita) {
  return std::string(etichetta) + fio::fmt_f(v, 10, 3) + unita;
}

}  // namespace

// For a rocking follower s comes in radians and is turned into degrees, while v and a stay in
// radians.
std::string TESTO_POSIZIONE(float TETA, float T, float RHO, float PRESS, float SPINTA, float PH, float s, float v,
                            float a) {
  const bool bil = IS_BILANCIERE();
  return riga("ANGOLO CAMMA        =", TETA, " [gradi]    ") + "\n" +
         riga("TEMPO               =", T, " [s]        ") + "\n" +
         riga("RAGGIO DI CURVATURA =", RHO, " [mm]       ") + "\n" +
         riga("ANGOLO DI PRESSIONE =", PRESS, " [gradi]    ") + "\n" +
         riga("SPINTA SULLA CAMMA  =", SPINTA, " [N]        ") + "\n" +
         riga("PRESSIONE DI HERTZ  =", PH, " [MPa]      ") + "\n" +
         riga("SPOSTAMENTO CEDENTE =", bil ? DEG(s) : s, bil ? " [gradi]    " : " [mm]       ") + "\n" +
         riga("VELOCITA'   CEDENTE =", v, bil ? " [rad/sec]  " : " [mm/sec]   ") + "\n" +
         riga("ACCELERAZ.  CEDENTE =", a, bil ? " [rad/sec**2]" : " [mm/sec**2] ");
}

// Each pass turns a pick or typed value into a point or an angle, finds the record and shows it.
// True on ESC, or after the box when no marks were drawn; false when one of the files cannot be
// read.
bool POSIZIONE_TRACA(int UMOTO, int UPROF, float WD) {
  for (;;) {
    float px = 0, py = 0;
    char c = 0;
    VCURSR(1, "Indica la Posizione ( [ESC] termina | [T/A] assegna tempo/angolo )", px, py, c);
    if (c == 27) return true;
    int modo = 0;
    float tx = 0, ty = 0, toll = 0, angolo = 0;
    const char k = TOUPPER(c);
    if (k == 'A' || k == 'T') {
      float v = 0;
      bool annullato = false;
      ASKREAL(0, 0, k == 'A' ? " Angolo" : " Tempo", k == 'A' ? "grad" : "s", v, 0, 0, annullato);
      if (annullato) continue;
      // A time becomes an angle: 0.25 s at 360 degrees per second gives 90.
      angolo = k == 'A' ? v : v * WD;
      modo = 2;
    } else {
      bool valido = false;
      // The second window is tried first; when it has the focus, px refers to its diagrams and not
      // to the profile.
      if (FOCUS_WINDOW_CAMME()) {
        float tmin = 0, tmax = 0, t = 0;
        GET_T_MINMAX(tmin, tmax);
        GET_CURSOR_POSITION(tmin, tmax, 0.005f, 0.995f, px, t, valido);
        if (valido) {
          angolo = t * WD;
          modo = 2;
        }
      }
      if (!valido) {
        int area = 0;
        // With four boxes the left half is the profile and the right half is split by height at
        // 0.3 and 0.6; a pick elsewhere asks again.
        if (S.QUATTRO) {
          if (px <= 0.5f) area = 1;
          else if (py >= 0 && py < 0.3f) area = 2;
          else if (py >= 0.3f && py < 0.6f) area = 3;
          else if (py >= 0.6f && py < 1.0f) area = 4;
          else continue;
        } else {
          area = S.AREA == 0 ? 1 : S.AREA;
        }
        const float* col = COLONNA_TRACA(area);
        const float x = col[0], w = col[1], y = col[2], h = col[3];
        if (area == 1) {
          // From screen fraction to world: origin -50, extent 100, box from 0 with width 0.5, px
          // 0.25 gives -50 + 0.25 * 100 / 0.5 = 0.
          tx = S.VSCRW(1, 1) + (px - x) * S.VSCRW(2, 1) / w;
          ty = S.VSCRW(3, 1) + (py - y) * S.VSCRW(4, 1) / h;
          toll = S.VSCRW(2, 1) / 100;
          modo = 1;
        } else {
          if (px < x + 0.06f || px > x + w - 0.005f) continue;
          angolo = S.VSCRW(1, area) + (px - x - 0.06f) * (S.VSCRW(2, area) - S.VSCRW(1, area)) / (w - 0.065f);
          modo = 2;
        }
      }
    }
    // The record.
    const float delta = WD * 0.5f * LEGINP.PASSO(DATAB.LIVELLO);
    // The two files pair by position, row n with row n, so both must start from the top.
    fio::rewind(UPROF);
    fio::rewind(UMOTO);
    RecordProfilo r{};
    float m[4] = {0, 0, 0, 0};
    bool trovato = false;
    for (;;) {
      int ios = 0;
      if (!LEGGI_RECORD_PROFILO(UPROF, r, ios)) {
        if (ios != fio::IOS_EOF) return false;
        break;
      }
      ios = fio::read_record_into(UMOTO, m, sizeof m);
      if (ios == fio::IOS_EOF) break;
      if (ios != 0) return false;
      TEMPO = m[0];
      if (modo == 1) {
        trovato = std::fabs(float(r.X) - tx) <= toll && std::fabs(float(r.Y) - ty) <= toll;
      } else {
        // The second test takes the next sample when none lies within delta; an angle before the
        // first sample gets the first record.
        trovato = std::fabs(r.TETA - angolo) < delta || r.TETA > angolo;
      }
      if (trovato) break;
    }
    if (!trovato) continue;
    // The values.
    float t = TEMPO, spinta = 0, press = 0;
    bool valido = false;
    // With the second window closed both values stay 0 and are shown so.
    GETFORZEPRESSIONI(t, spinta, press, valido);
    const std::string testo = TESTO_POSIZIONE(r.TETA, TEMPO, r.RHO, r.PRESS, spinta, press, m[1], m[2], m[3]);
    // Toggles the cursor line on; the second call below, on either branch, takes it off.
    DISEGNAFORZEPRESSIONI(false, TEMPO);
    bool segni = false;
    if (S.QUATTRO) {
      linee(r.TETA);
      freccia(r, 6);
      segni = true;
    } else if (modo == 1) {
      freccia(r, 6);
      segni = true;
    }
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 1, 0, 1);
    MESSAGGIO(testo);
    // A single diagram carries no marks, so the command ends after its box instead of asking for
    // another point.
    if (!segni) {
      DISEGNAFORZEPRESSIONI(false, TEMPO);
      return true;
    }
    DISEGNAFORZEPRESSIONI(false, TEMPO);
    if (S.QUATTRO) linee(r.TETA);
    // The arrow is not exclusive-or: it is wiped by drawing the same strokes in colour 0.
    freccia(r, 0);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 1, 0, 1);
  }
}
