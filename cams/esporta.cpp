// Command W of the cam window: the largest point spacing bounded by refining the
// analysis step, then the profile written as a DXF drawing or as a "*.cmm" point file.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/frame.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "cams/defced.h"
#include "cams/dxfcamma.h"
#include "cams/output1b.h"
#include "cams/traca.h"
#include "diagrams/datiscelta.h"
#include "graphics/primitives.h"
#include "kinematics/speed.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Traca / [S]: Traca()";
constexpr std::string_view TAG_F = "[F] Traca/[S] Traca()";
// The DXF writer uses unit 9 too, so the two exports must not be open together.
constexpr int U_CMM = 9;

std::string senza_blanchi(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

void riga(const std::string& t) { fio::write_line(U_CMM, std::string(" ").append(senza_blanchi(t))); }

// Blanks from the fixed-width fields are removed by riga, so 12.5 goes out as 12.50000000000, with
// a comma between the coordinates.
void punto(double x, double y) { riga(fio::fmt_f(x, 20, 11) + "," + fio::fmt_f(y, 20, 11)); }

// Largest distance between consecutive profile points; DMAX kept when there are none.
bool distanza_massima(int UPROF, float& DMAX) {
  fio::rewind(UPROF);
  RecordProfilo r{};
  int ios = 0, n = 0;
  double x0 = 0, y0 = 0;
  float d = 0;
  while (LEGGI_RECORD_PROFILO(UPROF, r, ios)) {
    // The first record has no predecessor and only sets x0 and y0, so a single point gives a
    // distance of 0.
    if (n++ > 0) d = std::max(d, float(std::hypot(r.X - x0, r.Y - y0)));
    x0 = r.X;
    y0 = r.Y;
  }
  if (ios != fio::IOS_EOF) return false;
  if (n > 0) DMAX = d;
  return true;
}

// Start angle of the point file: the farthest profile point where the follower rests
// or reverses.
bool angolo_inizio(int UMOTO, int UPROF, float& INIZIO) {
  INIZIO = 0;
  fio::rewind(UPROF);
  fio::rewind(UMOTO);
  float m[4] = {0, 0, 0, 0};
  float vref = 0;
  if (fio::read_record_into(UMOTO, m, sizeof m) == 0) vref = m[2];
  fio::rewind(UMOTO);
  double lontano = -1.0e7;
  for (;;) {
    // The two files are read in step, one record each, so the velocity m[2] and the profile point
    // belong together. The shorter file ends the search.
    if (fio::read_record_into(UMOTO, m, sizeof m) != 0) break;
    RecordProfilo r{};
    int ios = 0;
    if (!LEGGI_RECORD_PROFILO(UPROF, r, ios)) {
      if (ios != fio::IOS_EOF) return false;
      break;
    }
    const float v = m[2];
    // A reversal is a sign opposite to vref, which changes only when a farther point is accepted.
    // After a rest is accepted vref is 0, so only further rests can qualify. The product is taken
    // in double so that tiny velocities do not underflow to zero.
    if (!(v == 0 || double(v) * double(vref) < 0)) continue;
    const double d = std::hypot(r.X, r.Y);
    if (d > lontano) {
      lontano = d;
      INIZIO = r.TETA;
      vref = v;
    }
  }
  return true;
}

// The point file on unit U_CMM, open and rewound. False after a read error.
bool scrivi_cmm(int UMOTO, int UPROF, float WD, float ANGROT) {
  const StatoTraca& S = TRACA_STATO;
  riga(fio::fmt_i(S.KIND, 2) + "," + (IS_ORARIA() ? "O" : "A") + "," + fio::fmt_f(WD / 6, 15, 6) + "," +
       fio::fmt_f(S.R, 10, 3) + "," + fio::fmt_f(S.T, 10, 3) + "," + fio::fmt_f(S.AT, 10, 3) + "," +
       fio::fmt_f(S.E, 10, 3) + "," + fio::fmt_f(S.ANG, 10, 3));
  float inizio = 0;
  if (!angolo_inizio(UMOTO, UPROF, inizio)) return false;
  if (S.QUATTRO) {
    const float* c = COLONNA_TRACA(4);
    SWINDO(c[0] + 0.06f, c[1] - 0.065f, c[2] + 0.01f, c[3] - 0.05f);
    DWINDO(S.VSCRW(1, 4), S.VSCRW(2, 4), S.VSCRW(3, 4), S.VSCRW(4, 4));
    INK(7);
    MOVEA(inizio, -1);
    DRAWA(inizio, 1);
  }
  RecordProfilo r{};
  int ios = 0;
  bool primo = true;
  float x1 = 0, y1 = 0;
  fio::rewind(UPROF);
  while (LEGGI_RECORD_PROFILO(UPROF, r, ios)) {
    // The profile is written from the start angle round to itself in two passes, which relies on
    // TETA rising through the file. With angles 0, 90, 180, 270 and a start of 180, this pass
    // writes 180 and 270, the next 0 and 90.
    if (r.TETA < inizio) continue;
    punto(r.X, r.Y);
    if (primo) {
      x1 = float(r.X);
      y1 = float(r.Y);
      primo = false;
    }
  }
  if (ios != fio::IOS_EOF) return false;
  fio::rewind(UPROF);
  while (LEGGI_RECORD_PROFILO(UPROF, r, ios) && r.TETA < inizio) punto(r.X, r.Y);
  // Here ios is 0 when the pass stopped at the start angle, which is a normal end like end of
  // file.
  if (ios != 0 && ios != fio::IOS_EOF) return false;
  // Only a full turn is closed by repeating its first point.
  if (std::fabs(ANGROT - 360.0f) < 1.0e-5f && !primo) punto(x1, y1);
  punto(9999.0, 9999.0);
  return true;
}

}  // namespace

// Cancelling a dialog returns ESPORTA_FATTO, like a finished export. UMOTO, EST and S.DISTMAX are
// updated when the step is refined, so the caller goes on with the new motion and profile even if
// no file is then written.
int ESPORTA_TRACA(int KT, int KP, int KB, float T, float AT, float E, float ANG, int& STATO, int& UMOTO,
                  int UPROF, EstremiProfilo& EST, float WD, float ANGROT) {
  StatoTraca& S = TRACA_STATO;
  const int L = DATAB.LIVELLO;
  if (!distanza_massima(UPROF, S.DISTMAX)) return ESPORTA_ERRORE;
  // Point spacing.
  for (;;) {
    float d = S.DISTMAX;
    bool annullato = false;
    ASKREAL(0, 0, "MASSIMA DISTANZA TRA I PUNTI", "mm", d, 0, 0, annullato);
    if (annullato) return ESPORTA_FATTO;
    // Leaving the proposed value unchanged skips the recalculation. This comes before the 0.1
    // minimum, so a present spacing of 0.05 can be kept.
    if (std::fabs(d - S.DISTMAX) < 1.0e-4f) break;
    if (d < 0.1f) continue;
    if (!(S.DISTMAX > 0)) {
      ERRORE("La distanza massima tra i punti e' nulla\nNon posso infittire il profilo");
      break;
    }
    // The step scales with the spacing asked for: step 2 with a largest distance of 4 mm and a
    // request of 1 mm becomes 0.5. A larger request widens it.
    LEGINP.PASSO(L) = LEGINP.PASSO(L) / (S.DISTMAX / d);
    // The kinetostatic results belong to the old step.
    CINETOSTATICA_OK = false;
    if (ISOPEN_U(UMOTO)) JCLOSE(UMOTO, TAG_F);
    const Datiscelta& D = DATISCELTA;
    // Both indices are checked against 1..300 before the tables are read; otherwise pr is 0 and
    // guida is false.
    const int pr = D.NODORIF >= 1 && D.NODORIF <= 300 ? DATAB.PUMEC(D.NODORIF, L) : 0;
    const bool guida = LG(D.FLAGPATT) && pr >= 1 && pr <= 300 && DATAB.KOD(pr, L) == 11;
    if (LG(D.FLAGLEGGE) && !guida) {
      ALLPOS(false, D.NMOV);
      UMOTO = UNITINP.NUNIT(D.NMOV);
      fio::rewind(UMOTO);
    } else {
      int esito = 0;
      bool interrotto = false, escape = false;
      SPEED(esito, LEGINP.NR_TOLL, LEGINP.NR_MAXIT, interrotto, escape);
      if (esito == SPEED_AZIONAMENTI) {
        CINEMATICA_OK = false;
        STATO = 2;
        CLOSEWINDOWCAMME();
        return ESPORTA_ESCI;
      }
      CINEMATICA_OK = true;
      const bool ok = LG(D.FLAGREL) ? OUTPUT2B() : OUTPUT1B();
      if (!ok) return ESPORTA_ERRORE_SILENZIOSO;
      int ierr = 0;
      JOPEN(UMOTO, NOMEVA.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
      if (ierr != 0) return ESPORTA_ERRORE;
      fio::rewind(UMOTO);
    }
    fio::rewind(UPROF);
    // PROF2 works on a copy, and only angles, radii and maxima are taken back. The two maxima are
    // kept at 0.0001 or more, so neither is zero for a follower at rest.
    EstremiProfilo nuovo = EST;
    int st = 0;
    PROF2(KT, KP, KB, T, AT, E, ANG, st, UMOTO, UPROF, nuovo, WD);
    EST.TETA1 = nuovo.TETA1;
    EST.TETA2 = nuovo.TETA2;
    EST.RMIN = nuovo.RMIN;
    EST.RMAX = nuovo.RMAX;
    EST.VMAX = std::max(nuovo.VMAX, 1.0e-4f);
    EST.AMAX = std::max(nuovo.AMAX, 1.0e-4f);
    // Measured again because scaling the step only approximates the requested spacing; there is no
    // second refinement.
    if (!distanza_massima(UPROF, S.DISTMAX)) return ESPORTA_ERRORE;
    break;
  }
  // File.
  char nome[256], percorso[256];
  std::fill(std::begin(nome), std::end(nome), ' ');
  std::fill(std::begin(percorso), std::end(percorso), ' ');
  std::copy_n("CAMMA", 5, nome);
  nome[5] = '\0';
  bool ok = false;
  using namespace std::string_literals;
  // The s suffix keeps the NULs inside the filter list, which separate descriptions from patterns.
  ASK_FILEQNJ(0, 0, " NOME DEL FILE", nome, percorso, "", "cmm", ok,
              "Disegno profilo (*.dxf)\0*.dxf\0Dati camma (*.cmm)\0*.cmm\0\0"s, false);
  if (!ok) return ESPORTA_FATTO;
  // The buffer may hold a NUL, trailing blanks or both, so the path is cut at the first NUL and
  // then trimmed.
  std::string file(percorso, 256);
  file = file.substr(0, file.find('\0'));
  while (!file.empty() && file.back() == ' ') file.pop_back();
  if (LEXIST2(file)) {
    char a = 'Y';
    MESSAGGIOYN(" file gia' esistente, continuo ?", a);
    if (a != 'Y') return ESPORTA_FATTO;
  }
  // Only the extension is compared in lower case: the name stays as typed.
  std::string est = file.size() >= 4 ? file.substr(file.size() - 4) : "";
  std::transform(est.begin(), est.end(), est.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (est == ".dxf") {
    bool fallito = false;
    SAVE_CAMMA_DXF(file, UPROF, fallito);
    if (fallito) MESSAGGIO("ERORE NEL SALVATAGGIO DEL FILE .DXF");
    return ESPORTA_FATTO;
  }
  int ierr = 0;
  JOPEN(U_CMM, file, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE("Impossibile aprire il file " + file);
    return ESPORTA_FATTO;
  }
  fio::rewind(U_CMM);
  const bool letto = scrivi_cmm(UMOTO, UPROF, WD, ANGROT);
  fio::endfile(U_CMM);
  JCLOSE(U_CMM, TAG);
  fio::rewind(UPROF);
  fio::rewind(UMOTO);
  // A read error is returned only after the file is closed and both input units are rewound.
  return letto ? ESPORTA_FATTO : ESPORTA_ERRORE;
}
