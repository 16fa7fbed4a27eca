#include "cams/traca.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/cursor.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "cams/cedent.h"
#include "cams/daticamma.h"
#include "cams/defced.h"
#include "cams/plotcamma.h"
#include "cams/sollecit.h"
#include "cams/spinta.h"
#include "app/fileio.h"
#include "app/frame.h"
#include "app/scratch.h"
#include "app/state.h"
#include "kinetostatics/cineto.h"
#include "diagrams/datiscelta.h"
#include "graphics/curves.h"
#include "kinematics/kinstate.h"
#include "graphics/primitives.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

StatoTraca& S = TRACA_STATO;

const std::string& comandi() {
  static std::string m;
  m = "F: traccia il percorso Fresa\nR: Ridisegna Tutto\nM: Modifica Cedente\n?: Richiesta Posizione\n"
      "Z: Zoom  del Grafico\n\nP: Plotta il Grafico\nS: Stampa\nT: Salva su File (ASCII)\n"
      "W: Salva (file CMM; DXF)\n\n";
  if (DATISCELTA.FLAGLEGGE != 0)
    m += "D: Salva su File la pressione di contatto\nC: Calcola la Spinta/Pressione sulla camma \n";
  m += "\nH: help \nV: Ritorna alla selez. Legge\nG: Gestore";
  return m;
}

// The screen column of area K in the current layout.
const float* colonna(int k) { return COLONNA_TRACA(k); }

// Whether the kinetostatic results give the thrust over the cam's whole motion. A run on
// a kinematic (or dynamic) motion that jammed ends normally, but its force files stop
// at the jam while the profile goes on: for the cam that analysis has failed.
bool sollecitazioni_valide() { return CINETOSTATICA_OK && !IMPUNTATO; }

// The thrust and pressure of a driver-law subject in the second window, once the
// kinetostatic results are valid.
void sollecitazioni(bool calcola, int UPROF) {
  if (!sollecitazioni_valide() || DATISCELTA.FLAGLEGGE == 0) return;
  if (calcola) WRITEFILESFORZEPRESSIONI_CAMME(DATISCELTA.NMOV, UPROF);
  // Nothing computed (no unknowns carry the driver's action): no diagrams to show.
  if (!LEXIST(NOMESPINTA.trimmed())) return;
  OPENWINDOWCAMME();
  DISEGNAFORZEPRESSIONI(true, 0);
}

// C's kinetostatic run closes the drivers' law files on its way out, and the kinematic
// analysis it starts when needed writes them anew in place. A cam of a driver's law has
// its motion table on that driver's unit: it is opened again, at its start, by the
// name it had, so the diagrams and the query read it as before.
void cineto_con_legge(int UMOTO) {
  fio::UnitInfo prima;
  fio::inquire_unit(UMOTO, prima);
  CINETO();
  if (prima.opened && !ISOPEN_U(UMOTO)) {
    int ierr = 0;
    JOPEN(UMOTO, prima.name, "SEQUENTIAL", prima.form, "OLD", ierr, "File:Traca/[S]:Traca()");
    if (ierr != 0) ERRORE("Impossibile aprire il file " + prima.name);
  }
  fio::rewind(UMOTO);
}

void errore_lettura() { ERRORE(" ERRORE LETTURA FILE PROFIL"); }

// The records the picture was last drawn from, read from the files by the command's
// drawings and kept so that a change of the frame's size draws the same picture again
// without reading them: the profile file's records, and the motion table's (time,
// lift, speed, acceleration).
struct Letture {
  std::vector<RecordProfilo> profilo;
  bool profilo_ok = true;  // read to its end
  std::vector<std::array<float, 4>> moto;
};
Letture LETTE;

// The profile file read from its start to its end (where the unit stays); false after
// a read error, with the records before it kept.
bool leggi_profilo(int UPROF) {
  LETTE.profilo.clear();
  fio::rewind(UPROF);
  RecordProfilo r{};
  int ios = 0;
  while (LEGGI_RECORD_PROFILO(UPROF, r, ios)) LETTE.profilo.push_back(r);
  LETTE.profilo_ok = ios == fio::IOS_EOF;
  return LETTE.profilo_ok;
}

// The motion table up to its first record that does not read; the unit rewound.
void leggi_moto(int UMOTO) {
  LETTE.moto.clear();
  fio::rewind(UMOTO);
  std::array<float, 4> m{};
  while (fio::read_record_into(UMOTO, m.data(), sizeof m) == 0) LETTE.moto.push_back(m);
  fio::rewind(UMOTO);
}

std::string intero(float v) { return fio::fmt_i(std::lround(v), 6); }

// The profile area's window as drawn at the present size of the graphics window: the
// window asked for it widened to the area's shape, kept in VSCRW for the zoom and the
// query on the picture. The area's drawing and world windows are left set.
void finestra_profilo() {
  const float* c = colonna(1);
  SWINDO(c[0], c[1], c[2], c[3]);
  float x0 = S.CHIESTA1[0], dx = S.CHIESTA1[1], y0 = S.CHIESTA1[2], dy = S.CHIESTA1[3];
  RWINDO(x0, dx, y0, dy);
  S.VSCRW(1, 1) = x0;
  S.VSCRW(2, 1) = dx;
  S.VSCRW(3, 1) = y0;
  S.VSCRW(4, 1) = dy;
}

// Area 1: profile, radius label and, when set, the cutter path. False on a read error.
// LEGGI: the records read from the files first; else those of the last drawing.
bool area_profilo(int UPROF, bool solo_fresa, bool LEGGI) {
  const float* c = colonna(1);
  finestra_profilo();
  const float dx = S.VSCRW(2, 1), dy = S.VSCRW(4, 1);
  if (!solo_fresa) {
    INK(3);
    RIQUADRO();
    INK(5);
    MOVEA(-0.25f * dx, 0);
    DRAWA(0.25f * dx, 0);
    MOVEA(0, -0.25f * dy);
    DRAWA(0, 0.25f * dy);
  }
  if (LEGGI) leggi_profilo(UPROF);
  int n = 0;
  bool primo = true;
  double somma = 0;
  S.RMIN = 1e30f;
  S.RMAX = 0;
  for (const RecordProfilo& r : LETTE.profilo) {
    if (n == 0 && !solo_fresa) {
      INK(3);
      CEDENT(float(r.X), float(r.Y), RAD(r.PSI));
      MOVEA(float(r.X), float(r.Y));
      INK(1);
    }
    if (!solo_fresa) PTRAC(float(r.X), float(r.Y), primo, false);
    const float d = float(std::hypot(r.X, r.Y));
    S.RMIN = std::min(S.RMIN, d);
    S.RMAX = std::max(S.RMAX, d);
    somma += d;
    ++n;
  }
  if (!LETTE.profilo_ok) return false;
  if (!solo_fresa) PTRAC(0, 0, primo, true);
  if (n == 0) S.RMIN = 0;
  S.RMED = n > 0 ? float(somma / n) : 0;
  MOVABS(c[0] + 0.01f, c[2] + 0.01f);
  SYMBOL(10, 6, "Raggio camma min, med, max [mm]: " + fio::fmt_f(S.RMIN, 7, 2) + fio::fmt_f(S.RMED, 7, 2) +
                    fio::fmt_f(S.RMAX, 7, 2));
  if (S.FRESA) {
    if (LEGGI) leggi_profilo(UPROF);
    bool p = true;
    std::vector<float> centri;
    for (const RecordProfilo& r : LETTE.profilo) {
      const float ps = RAD(r.PSI);
      const float cx = float(r.X - S.RFRESA * std::cos(ps)), cy = float(r.Y - S.RFRESA * std::sin(ps));
      INK(3);
      PTRAC(cx, cy, p, false);
      centri.push_back(cx);
      centri.push_back(cy);
    }
    if (!LETTE.profilo_ok) return false;
    PTRAC(0, 0, p, true);
    INK(2);
    for (std::size_t i = 0; i + 1 < centri.size(); i += 2)
      CERCHI(centri[i], centri[i + 1], S.RFRESA, 0, 6.2831855f, 10);
    MOVABS(c[0] + 0.003f, c[2] + 0.04f);
    SYMBOL(10, 2, " RAGGIO FRESA =" + fio::fmt_f(S.RFRESA, 8, 2) + " mm");
  }
  return true;
}

// Frame, labels and plot box of diagram area K; leaves the plot box's window set.
void cornice(int k, const char* titolo) {
  const float* c = colonna(k);
  const float x = c[0], w = c[1], y = c[2], h = c[3];
  const float x1 = S.VSCRW(1, k), x2 = S.VSCRW(2, k), y1 = S.VSCRW(3, k), y2 = S.VSCRW(4, k);
  SWINDO(x, w, y, h);
  INK(3);
  RIQUADRO();
  MOVABS(x + 0.01f, y + 0.01f);
  SYMBOL(10, 6, intero(y1));
  if (k == 2) {
    MOVABS(x + 0.01f, y + 0.01f + (h - 0.06f) / 2);
    SYMBOL(10, 6, intero((y1 + y2) / 2));
  }
  MOVABS(x + 0.01f, y + h - 0.04f);
  SYMBOL(10, 6, intero(y2));
  MOVABS(x + 0.01f + w / 5, y + h - 0.04f);
  SYMBOL(10, 6, titolo);
  SWINDO(x + 0.06f, w - 0.065f, y + 0.01f, h - 0.05f);
  DWINDO(x1, x2, y1, y2);
  INK(4);
  RIQUADRO();
}

// Diagram K in its area; LEGGI as for area_profilo. False after a read error of the
// profile file.
bool diagramma(int k, const EstremiProfilo& EST, int UMOTO, int UPROF, float WD, bool LEGGI) {
  if (LEGGI && k != 4) leggi_profilo(UPROF);
  if (LEGGI && k == 4) leggi_moto(UMOTO);
  if (k == 2) {
    cornice(2, " ANGOLO DI PRESSIONE");
    INK(1);
    MOVEA(S.VSCRW(1, 2), 45);
    DRAWA(S.VSCRW(2, 2), 45);
    MOVEA(EST.TETA1, 45.5f);
    MOVREL(0.003f, 0);
    SYMBOL(10, 3, "45^");
    bool p = true;
    INK(2);
    for (const RecordProfilo& r : LETTE.profilo) PTRAC(r.TETA, std::fabs(r.PRESS), p, false);
    PTRAC(0, 0, p, true);
  } else if (k == 3) {
    cornice(3, "RAGGIO DI CURVATURA");
    INK(4);
    MOVEA(S.VSCRW(1, 3), 0);
    DRAWA(S.VSCRW(2, 3), 0);
    if (S.KIND == 1 || S.KIND == 3) {
      INK(1);
      MOVEA(S.VSCRW(1, 3), S.R);
      DRAWA(S.VSCRW(2, 3), S.R);
      MOVEA(EST.TETA1, S.R);
      MOVREL(0.003f, 0.003f);
      std::string t = fio::fmt_f(S.R, 10, 2);
      t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
      SYMBOL(10, 3, t);
    }
    bool p = true;
    INK(3);
    for (const RecordProfilo& r : LETTE.profilo) {
      // An infinite radius (a straight stretch) is drawn at the window's edge.
      const float v = std::isfinite(r.RHO) ? r.RHO : S.VSCRW(4, 3);
      PTRAC(r.TETA, std::clamp(v, -1e30f, 1e30f), p, false);
    }
    PTRAC(0, 0, p, true);
  } else {
    cornice(4, " LEGGE DI MOTO");
    INK(4);
    MOVEA(S.VSCRW(1, 4), 0);
    DRAWA(S.VSCRW(2, 4), 0);
    MOVEA(S.VSCRW(1, 4), 0);
    SYMBOL(10, 3, "0.");
    if (LETTE.moto.size() >= 2) {
      const float dt = LETTE.moto[1][0] - LETTE.moto[0][0];
      int n = 1;
      if (dt != 0 && WD != 0) n = std::max(1, int((EST.TETA2 - EST.TETA1) / dt / WD / 3));
      bool p = true;
      float y[3] = {0, 0, 0};
      float t = 0;
      for (const std::array<float, 4>& m : LETTE.moto) {
        t = m[0];
        TEMPO = t;
        y[0] = m[1] / EST.SMAX;
        y[1] = m[2] / EST.VMAX;
        y[2] = m[3] / EST.AMAX;
        PTRAC0(t * WD, y, 3, p, n, "SVA", false);
      }
      PTRAC0(t * WD, y, 3, p, n, "SVA", true);
    }
  }
  return k == 4 || LETTE.profilo_ok;
}

// The drawing of DISEGNA_TRACA, with no message; LEGGI as for area_profilo.
bool traccia(const EstremiProfilo& EST, int UMOTO, int UPROF, float WD, int MODO, bool LEGGI) {
  S.AREA = 1;
  if (!area_profilo(UPROF, MODO == 2, LEGGI)) return false;
  if (MODO != 0 || !S.QUATTRO) return true;
  for (int k = 2; k <= 4; ++k) {
    S.AREA = k;
    if (!diagramma(k, EST, UMOTO, UPROF, WD, LEGGI)) return false;
  }
  S.AREA = 0;
  return true;
}

}  // namespace

const float* COLONNA_TRACA(int k) { return S.QUATTRO ? SCRW[k - 1] : SCRW[4]; }

void SET_RIQUADRO(float X1, float X2, float Y1, float Y2, float& OX1, float& OX2, float& OY1, float& OY2) {
  OX1 = X1 + 0.1f * (X2 - X1);
  OX2 = X2 - 0.02f * (X2 - X1);
  OY1 = Y1 + 0.02f * (Y2 - Y1);
  OY2 = Y2 - 0.1f * (Y2 - Y1);
}

bool DISEGNA_TRACA(const EstremiProfilo& EST, int UMOTO, int UPROF, float WD, int MODO) {
  const bool quattro = MODO == 0 && S.QUATTRO;
  if (!traccia(EST, UMOTO, UPROF, WD, MODO, true)) {
    errore_lettura();
    return false;
  }
  if (quattro) sollecitazioni(false, UPROF);
  return true;
}

bool DISEGNA_DIAGRAMMA(int K, const EstremiProfilo& EST, int UMOTO, int UPROF, float WD) {
  S.AREA = K;
  if (!diagramma(K, EST, UMOTO, UPROF, WD, true)) {
    errore_lettura();
    return false;
  }
  if (K == 4) sollecitazioni(false, UPROF);
  return true;
}

void IMPOSTA_FINESTRE(EstremiProfilo& EST, int UMOTO, int UPROF) {
  fio::rewind(UPROF);
  fio::rewind(UMOTO);
  const float at = RAD(S.AT);
  const float wx = std::max(1.5f * std::fabs(EST.XMAX - EST.XMIN), 2 * std::fabs(S.T * std::cos(at)));
  const float wy = std::max(1.5f * std::fabs(EST.YMAX - EST.YMIN), 2 * std::fabs(S.T * std::sin(at)));
  S.VSCRW(1, 1) = -wx;
  S.VSCRW(2, 1) = 2 * wx;
  S.VSCRW(3, 1) = -wy;
  S.VSCRW(4, 1) = 2 * wy;
  S.CHIESTA1 = {S.VSCRW(1, 1), S.VSCRW(2, 1), S.VSCRW(3, 1), S.VSCRW(4, 1)};
  auto diag = [&](int k, float y1, float y2) {
    S.VSCRW(1, k) = EST.TETA1;
    S.VSCRW(2, k) = EST.TETA2;
    S.VSCRW(3, k) = y1;
    S.VSCRW(4, k) = y2;
  };
  diag(2, 0, 180);
  const float a = std::max(EST.RMAX, std::fabs(std::min({EST.RMIN, 0.0f, 1.1f * S.R})));
  const float rr = std::max(std::min(a, 5 * S.T), 1.1f * S.R);
  diag(3, -rr, rr);
  diag(4, -1, 1);
  EST.SMAX = std::max(EST.SMAX, 1.0e-4f);
  EST.VMAX = std::max(EST.VMAX, 1.0e-4f);
  EST.AMAX = std::max(EST.AMAX, 1.0e-4f);
}

bool ZOOM_TRACA(float X1, float Y1, float X2, float Y2) {
  Y1 = std::min(Y1, 0.9f);
  Y2 = std::min(Y2, 0.9f);
  float xa = std::min(X1, X2), xb = std::max(X1, X2), ya = std::min(Y1, Y2), yb = std::max(Y1, Y2);
  if (xb - xa <= 0.001f || yb - ya <= 0.001f) return false;
  int k = 0;
  if (S.QUATTRO) {
    if (xb <= 0.5f) k = 1;
    else if (yb >= 0 && yb < 0.3f) k = 2;
    else if (yb >= 0.3f && yb < 0.6f) k = 3;
    else if (yb >= 0.6f && yb < 1.0f) k = 4;
    else return false;
  } else {
    k = S.AREA == 0 ? 1 : S.AREA;
  }
  const float* c = colonna(k);
  const float x = c[0], w = c[1], y = c[2], h = c[3];
  if (k == 1) {
    const float dx = S.VSCRW(2, 1), dy = S.VSCRW(4, 1);
    S.VSCRW(1, 1) += (xa - x) * dx / w;
    S.VSCRW(2, 1) = (xb - xa) * dx / w;
    S.VSCRW(3, 1) += (ya - y) * dy / h;
    S.VSCRW(4, 1) = (yb - ya) * dy / h;
    S.CHIESTA1 = {S.VSCRW(1, 1), S.VSCRW(2, 1), S.VSCRW(3, 1), S.VSCRW(4, 1)};
  } else {
    const float sx = (S.VSCRW(2, k) - S.VSCRW(1, k)) / (w - 0.065f);
    const float sy = (S.VSCRW(4, k) - S.VSCRW(3, k)) / (h - 0.05f);
    xa = std::max(xa, x + 0.06f);
    xb = std::min(xb, x + w - 0.005f);
    ya = std::max(ya, y + 0.01f);
    yb = std::min(yb, y + h - 0.04f);
    S.VSCRW(1, k) += (xa - x - 0.06f) * sx;
    S.VSCRW(3, k) += (ya - y - 0.01f) * sy;
    S.VSCRW(2, k) = S.VSCRW(1, k) + (xb - xa) * sx;
    S.VSCRW(4, k) = S.VSCRW(3, k) + (yb - ya) * sy;
  }
  S.QUATTRO = false;
  S.AREA = k;
  return true;
}

void TRACA(int KT, int KP, int KB, float T, float AT, float E, float ANG, int& STATO, int& UMOTO, int UPROF,
           EstremiProfilo& EST, float WD, float ANGROT) {
  const std::string& menu = comandi();
  S = StatoTraca{};
  S.KIND = GET_TIPO_CEDENTE();
  GET_OLD_COMMON(S.KIND, S.R, S.T, S.AT, S.E, S.ANG, S.VERSO);
  sollecitazioni(true, UPROF);
  IMPOSTA_FINESTRE(EST, UMOTO, UPROF);
  NEWPAG();
  if (!DISEGNA_TRACA(EST, UMOTO, UPROF, WD)) return CLOSEWINDOWCAMME();
  // A change of the frame's size draws the last drawing again at the new size, from the
  // records it was drawn from; the window's state and the time stay as they were.
  RidisegnoComando ridisegno([&] {
    const StatoTraca prima = S;
    const float tempo = TEMPO;
    if (S.QUATTRO || S.AREA <= 1)
      traccia(EST, UMOTO, UPROF, WD, 0, false);
    else
      diagramma(S.AREA, EST, UMOTO, UPROF, WD, false);
    S = prima;
    TEMPO = tempo;
  });
  for (;;) {
    MOVEA(0, 0);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 1, 0, 1);
    MENUCOM("Comandi Profilatura", menu);
    char k = 0;
    const uint64_t seguite = AREA_SEGUITA();
    PROMPT(" C > ", k);
    MENUCOM_OFF();
    // The profile drawn again at a new size of the frame: the zoom and the query
    // work on its window as drawn.
    if (AREA_SEGUITA() != seguite && (S.QUATTRO || S.AREA == 1)) {
      finestra_profilo();
      SWINDO(0, 1, 0, 1);
      VWINDO(0, 1, 0, 1);
    }
    k = TOUPPER(k);
    bool ok = true;
    switch (k) {
      case 'F': {
        float r = S.RFRESA;
        bool annullato = false;
        do {
          ASKREAL(0, 0, " RFRESA", "mm", r, 0, 0, annullato);
        } while (!annullato && std::fabs(r) <= 0.01f);
        if (annullato) break;
        S.RFRESA = r;
        SET_RAGGIOFRESA(r);
        if (!S.FRESA) {
          S.FRESA = true;
          ok = DISEGNA_TRACA(EST, UMOTO, UPROF, WD, 2);
        } else {
          const float* c = colonna(1);
          ERAS1(c[0], c[0] + c[1], c[2], c[2] + c[3]);
          ok = DISEGNA_TRACA(EST, UMOTO, UPROF, WD, 1);
        }
        break;
      }
      case 'R':
        S.QUATTRO = true;
        S.FRESA = false;
        SWINDO(0, 1, 0, 1);
        IMPOSTA_FINESTRE(EST, UMOTO, UPROF);
        NEWPAG();
        ok = DISEGNA_TRACA(EST, UMOTO, UPROF, WD);
        break;
      case 'M':
        STATO = 0;
        CLOSEWINDOWCAMME();
        return;
      case 'Z': {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        char c = 0;
        VCURSR(1, "PRIMO PUNTO [R] ridisegna", x1, y1, c);
        if (c == 27) break;
        if (TOUPPER(c) != 'R') {
          x2 = x1;
          y2 = y1;
          VCURSR(5, "SECONDO PUNTO [R] ridisegna", x2, y2, c);
          if (c == 27) break;
        }
        if (TOUPPER(c) == 'R') {
          S.QUATTRO = true;
          S.FRESA = false;
          IMPOSTA_FINESTRE(EST, UMOTO, UPROF);
          NEWPAG();
          ok = DISEGNA_TRACA(EST, UMOTO, UPROF, WD);
          break;
        }
        if (!ZOOM_TRACA(x1, y1, x2, y2)) break;
        NEWPAG();
        ok = S.AREA == 1 ? DISEGNA_TRACA(EST, UMOTO, UPROF, WD) : DISEGNA_DIAGRAMMA(S.AREA, EST, UMOTO, UPROF, WD);
        break;
      }
      case 'S':
        if (!S.FRESA) ERRORE("ERRORE: RAGGIO FRESA NON ASSEGNATO");
        else PRINCE(UMOTO, UPROF, S.RFRESA);
        break;
      case 'T':
        if (!S.FRESA) S.RFRESA = 0;
        SAVECAMMA(UMOTO, UPROF, S.RFRESA);
        break;
      case 'P':
        PTRACA(S.E, S.AT, S.ANG, UMOTO, UPROF, EST.SMAX, EST.VMAX, EST.AMAX, WD, S.QUATTRO, S.FRESA, S.RFRESA,
               S.VSCRW, S.AREA);
        break;
      case 'W':
        switch (ESPORTA_TRACA(KT, KP, KB, T, AT, E, ANG, STATO, UMOTO, UPROF, EST, WD, ANGROT)) {
          case ESPORTA_ESCI:
            return;
          case ESPORTA_ERRORE:
            ok = false;
            errore_lettura();
            break;
          case ESPORTA_ERRORE_SILENZIOSO:
            ok = false;
            break;
          default:
            break;
        }
        break;
      case '?':
        if (!POSIZIONE_TRACA(UMOTO, UPROF, WD)) {
          errore_lettura();
          ok = false;
        }
        break;
      case 'C':
        if (DATISCELTA.FLAGLEGGE == 0) break;
        if (!CINETOSTATICA_OK) cineto_con_legge(UMOTO);
        sollecitazioni(true, UPROF);
        SWINDO(0, 1, 0, 1);
        IMPOSTA_FINESTRE(EST, UMOTO, UPROF);
        NEWPAG();
        ok = DISEGNA_TRACA(EST, UMOTO, UPROF, WD);
        break;
      case 'D':
        if (DATISCELTA.FLAGLEGGE == 0) break;
        if (sollecitazioni_valide()) SAVEPRESSIONISPINTA();
        else ERRORE("La pressione di contatto non e' stata calcolata\nSelezionare il comando [C]");
        break;
      case 'H':
        MESSAG_HELP("- Profilatura Camma -", "Tasti Abilitati :\n" + menu);
        break;
      case 'V':
      case 'G': {
        char a = 'N';
        MESSAGGIONY(std::string("Hai salvato il cedente? ... Confermi ritorno al modulo [") + k + "]" +
                        (k == 'V' ? "isualizza ?" : "estore ?"),
                    a);
        if (a != 'Y') break;
        if (k == 'G') fio::rewind(UMOTO);
        STATO = k == 'V' ? 1 : 2;
        CLOSEWINDOWCAMME();
        return;
      }
      default:
        break;
    }
    if (!ok) return CLOSEWINDOWCAMME();
  }
}
