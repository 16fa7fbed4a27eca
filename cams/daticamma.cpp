/*
 * Writes the cam table as text by pairing two open input files record by record: one gives the
 * profile points, the other the follower's motion. WRITEFILE_DATICAMMA does the work, with blocco
 * printing the follower's dimensions ahead of the rows; SAVECAMMA and PRINCE only choose the
 * destination. Cam speed, follower kind and dimensions come from the shared follower settings, so
 * these must still be those the two inputs were computed with. Both inputs are rewound before
 * reading and stay open afterwards, with their positions moved.
 */
#include "cams/daticamma.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/textutil.h"
#include "cams/defced.h"
#include "cams/prof2.h"
#include "kinematics/kinstate.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Traca / [S]:WriteFile_DatiCamma()";

struct Riga {
  const char* etichetta;
  int campo;  // 0 R, 1 T, 2 AT, 3 E, 4 ANG, -1 always 0
};

// The follower block of kind K: title and value lines.
void blocco(int u, int K, const float* v) {
  // Each table picks its values from v by index, and an index changes meaning with the kind: v[3]
  // is the eccentricity for kind 1 but the arm length for kind 3, and v[4] is AT + 90 for kind 1
  // but the face's inclination for kind 2.
  static const Riga k1[] = {{"RAGGIO_DELLA_ROTELLA_[mm]..................=", 0},
                            {"ANGOLO_DELLA_DIREZIONE_DI_SCORRIMENTO_[gr].=", 2},
                            {"ECCENTRICITA`_[mm].........................=", 3},
                            {"ANGOLO_DELL`ECCENTRICITA`_[gr].............=", 4}};
  static const Riga k2[] = {{"DISASS._DEL_PIATTELLO_[mm].................=", -1},
                            {"ANGOLO_DELLA_DIREZIONE_DI_SCORRIMENTO_[gr].=", 2},
                            {"ICLINAZIONE_DEL_PIATTELLO_[gr].............=", 4}};
  static const Riga k3[] = {{"RAGGIO_DELLA_ROTELLA_[mm]............=", 0},
                            {"LUNGHEZZA_DEL_BILANCIERE_[mm]........=", 3},
                            {"ANGOLO_INIZIALE_DEL_BILANCIERE_[gr]..=", 4},
                            {"LUNGHEZZA_DEL_TELAIO_[mm]............=", 1},
                            {"ANGOLO_DEL_TELAIO_CON_L`ORIZZ._[gr]..=", 2}};
  static const Riga k4[] = {{"DISASS._DEL_PIATTELLO_[mm]...........=", 0},
                            {"ANGOLO_INIZIALE_DEL_BILANCIERE_[gr]..=", 4},
                            {"LUNGHEZZA_DEL_TELAIO_[mm]............=", 1},
                            {"ANGOLO_DEL_TELAIO_CON_L`ORIZZ._[gr]..=", 2}};
  static const char* titoli[] = {" CEDENTE_A_PUNTERIA_A_ROTELLA", " CEDENTE A PUNTERIA A PIATTELLO",
                                 " CEDENTE A BILANCIERE A ROTELLA", " CEDENTE A BILANCIERE A PIATTELLO"};
  const Riga* righe[] = {k1, k2, k3, k4};
  // Row counts of k1 to k4; a row added to or removed from a table needs the same change here. K
  // must be 1 to 4, which the caller checks before the call.
  const int n[] = {4, 3, 5, 4};
  fio::write_line(u, titoli[K - 1]);
  for (int i = 0; i < n[K - 1]; ++i) {
    const Riga& r = righe[K - 1][i];
    fio::write_line(u, std::string(" ") + r.etichetta + fio::fmt_f(r.campo < 0 ? 0.0f : v[r.campo], 8, 3));
  }
  fio::write_line(u, "");
}

// The leading blank keeps neighbouring columns apart even when a number fills its 20 places.
std::string f20(double v, int d) { return std::string(" ").append(fio::fmt_f(v, 20, d)); }

}  // namespace

bool WRITEFILE_DATICAMMA(std::string_view FILE, int UMOTO, int UPROF, float RC) {
  float w = 0;
  GET_OMEGA(w);
  // V and A are divided by the speed further down, so a cam at rest is refused before a unit is
  // taken or the file opened.
  if (std::fabs(w) < 1.0e-5f) {
    ERRORE("La velocita' di rotazione della camma e' nulla\nNon posso profilare la camma");
    return false;
  }
  const int u = GETUNIT();
  if (u <= 0) return false;
  int ierr = 0;
  JOPEN(u, FILE, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) return false;
  fio::rewind(u);
  const int K = GET_TIPO_CEDENTE();
  float v[5] = {0, 0, 0, 0, 0}, verso = 0;
  GET_OLD_COMMON(K, v[0], v[1], v[2], v[3], v[4], verso);
  // The kind indexes the tables in blocco, so others stop here. The file is already open by now
  // and has to be closed on this way out.
  if (K < 1 || K > 4) {
    JCLOSE(u, TAG);
    return false;
  }
  fio::write_line(u, " ");
  fio::write_line(u, "");
  blocco(u, K, v);
  fio::write_line(u, std::string(" ") + (IS_ORARIA() ? " VERSO_DI_ROTAZIONE_DELLA_CAMMA=ORARIO"
                                                     : " VERSO_DI_ROTAZIONE_DELLA_CAMMA=ANTIORARIO"));
  fio::write_line(u, "");
  fio::write_line(u, "  RAGGIO_DELLA_FRESA_[mm]..............=" + fio::fmt_f(RC, 9, 3));
  fio::write_line(u, "");
  fio::write_line(u, "");
  fio::write_line(u, std::string(" ANGOLO   COORDINATA_X COORDINATA_Y  COORDINATA_X COORDINATA_Y") +
                         " SPOSTAMENTO  VELOCITA'  ACCELERAZ.  ANGOLO_DI  RAGGIO_CURV. " + "  ANGOLO");
  fio::write_line(u, std::string(" ROTAZ.   CENTRO_FRESA CENTRO_FRESA  PROFILO      PROFILO     ") +
                         " CEDENTE      CEDENTE     CEDENTE     PRESSIONE  PROFILO_REALE" + "  DELLA_NORMALE");
  fio::write_line(u, std::string("  alfa     XCF          YCF           XP           YP         ") +
                         "  S            V           A           teta       ro          " + "   gamma");
  // For a rocker the stroke is an angle, which changes the units in the heading here and the
  // conversion of S in the loop.
  const bool bil = IS_BILANCIERE();
  fio::write_line(u, std::string("  [gradi]  [mm]         [mm]          [mm]         [mm]       ") +
                         (bil ? "  [gradi]    [rad/rad]   [rad/rad]    [gradi]     [mm]        "
                              : "  [mm]       [mm/rad]    [mm/rad]     [gradi]     [mm]        ") +
                         "  [gradi]");
  fio::write_line(u, "");
  fio::write_line(u, "");
  // Rows are matched by position alone, so both inputs have to start from their first record,
  // wherever earlier readers left them.
  fio::rewind(UPROF);
  fio::rewind(UMOTO);
  bool ok = true;
  for (;;) {
    RecordProfilo r{};
    int ios = 0;
    if (!LEGGI_RECORD_PROFILO(UPROF, r, ios)) {
      // The end of the profile file is the normal end of the table; any other status is a read
      // failure, and the rows written so far stay in the file.
      if (ios != fio::IOS_EOF) {
        ERRORE(" ERRORE LETTURA FILE PROFIL");
        ok = false;
      }
      break;
    }
    float m[4];
    std::size_t got = 0;
    ios = fio::read_record_into(UMOTO, m, sizeof m, &got);
    // If the motion table is the shorter one, the profile record just read is dropped and the
    // table still counts as complete.
    if (ios == fio::IOS_EOF) break;
    // A motion record is four floats: time, stroke, velocity and acceleration. A shorter one is an
    // error, since m is not initialised and would be used partly unset.
    if (ios != 0 || got < sizeof m) {
      ERRORE("Errore nella lettura della legge di moto del cedente");
      ok = false;
      break;
    }
    // Changes the shared TEMPO, which keeps the time of the last motion record after the return.
    TEMPO = m[0];
    const float g = RAD(r.PSI);
    // The cutter centre lies RC back from the profile point along the normal. With X = 50, Y = 0,
    // PSI = 180 degrees and RC = 10 it falls at (60, 0).
    const double xcf = r.X - double(std::cos(g) * RC), ycf = r.Y - double(std::sin(g) * RC);
    // A rocker's stroke is converted from radians to degrees, while its V and A stay in radians.
    const float S = bil ? DEG(m[1]) : m[1];
    // Turns rates per second into rates per radian of cam rotation. With w = -2, a velocity of 10
    // gives 5 and an acceleration of 8 gives 2; the absolute value keeps the velocity's sign
    // whichever way the cam turns.
    const float V = m[2] / std::fabs(w), A = m[3] / (w * w);
    fio::write_line(u, f20(r.TETA, 6) + f20(xcf, 11) + f20(ycf, 11) + f20(r.X, 11) + f20(r.Y, 11) + f20(S, 6) +
                           f20(V, 6) + f20(A, 6) + f20(r.PRESS, 6) + f20(r.RHO, 6) + f20(r.PSI, 6));
  }
  // Reached after a read error as well, so the file is ended and closed in both cases.
  fio::endfile(u);
  JCLOSE(u, TAG);
  return ok;
}

void SAVECAMMA(int UMOTO, int UPROF, float RC) {
  char nome[256], percorso[256];
  std::fill(std::begin(nome), std::end(nome), ' ');
  std::fill(std::begin(percorso), std::end(percorso), ' ');
  const std::string def = "Camma.dat";
  std::copy(def.begin(), def.end(), nome);
  nome[def.size()] = '\0';
  bool ok = false;
  ASK_FILEQN2(0, 0, "Inserisci il Nome del File", nome, percorso, "", ok, "Tutti i file (*.*)", false);
  if (!ok) return;
  std::string p(percorso, 256);
  // The path ends at the first null character, or runs to the full 256 when there is none; the
  // blanks that padded the buffer are then removed.
  p = p.substr(0, p.find('\0'));
  while (!p.empty() && p.back() == ' ') p.pop_back();
  WRITEFILE_DATICAMMA(p, UMOTO, UPROF, RC);
}

void PRINCE(int UMOTO, int UPROF, float RC) {
  // STAMPA2 runs only if the table was completed, so a partial one is not printed.
  if (WRITEFILE_DATICAMMA(NOMECAMMA.trimmed(), UMOTO, UPROF, RC)) STAMPA2(NOMECAMMA.trimmed(), false);
}
