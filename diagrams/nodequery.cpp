// Commands of the node viewer that give numbers: the value query at an instant with
// the mechanism drawn at that instant, the printed report, the text export.
#include <cmath>
#include <filesystem>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "diagrams/interp.h"
#include "diagrams/plot1d.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinematics/kinstate.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Plotd / [S]: Plot1D()";

// Lower ordinate for the cursor and the marker; both take it from here so that they span the same
// range.
float ymin_tipo() { return GRAFVIEW.TIPO == 'M' ? 0.0f : -1.0f; }

// The same call draws the marker and takes it off again, so the two calls of one query need the
// same time.
void marcatore(float t) { MARCA_ISTANTE(t, ymin_tipo(), 1.0f); }

std::string riga(std::string_view lab, float v, std::string_view unit) {
  return std::string(lab) + fio::fmt_g(v, 16, 5) + std::string(unit);
}

// Tangential and normal acceleration of a record (r[5], r[6] against r[3], r[4]).
void tang_norm(const float* r, float& at, float& an) {
  // The last angles stay in GRAFVIEW and go back into ATAN3 at the next call, so the result angles
  // carry over from record to record.
  Grafview& G = GRAFVIEW;
  G.PHIV = ATAN3(r[4], r[3], G.PHIV);
  G.PHIA = ATAN3(r[6], r[5], G.PHIA);
  const float a = std::sqrt(r[5] * r[5] + r[6] * r[6]);
  // The acceleration is split along the velocity and across it. Velocity (1, 0) with acceleration
  // (3, 4) has length 5 and gives at = 3 and an = 4; an is negative when the acceleration points
  // to the other side.
  at = a * std::cos(G.PHIA - G.PHIV);
  an = a * std::sin(G.PHIA - G.PHIV);
}

}  // namespace

// Each pass asks for an instant, reads the values there and shows them beside the scheme. The loop
// ends when the cursor gives no instant or no values can be had for it.
void RICHIESTA_VALORI_NODO() {
  Grafview& G = GRAFVIEW;
  for (;;) {
    // 1. The instant on the diagrams; 2. escape ends, T types the time.
    float t = 0;
    if (!ISTANTE_CURSORE(ymin_tipo(), 0.5f, t)) return;
    // 3. Values at that time.
    float v[6] = {};
    bool mov = false;
    if (!VALORI_ISTANTE(t, v, 6, mov)) return;
    // 4. Marker at the time.
    marcatore(TEMPO);
    // 5. Value text.
    std::string m = mov ? RIGA_MOVENTE() : std::string();
    // Unit vector of the analysis direction; only kind 'D' projects on it.
    const float c = static_cast<float>(std::cos(G.DIREZ)), s = static_cast<float>(std::sin(G.DIREZ));
    std::string righe;
    if (G.TIPO == 'T') {
      // tang_norm expects the layout of a file record, with the time in front, so the six values
      // move up by one place.
      const float r[7] = {TEMPO, v[0], v[1], v[2], v[3], v[4], v[5]};
      float at, an;
      tang_norm(r, at, an);
      righe = riga(" TEMPO    ", TEMPO, " [sec]      ") + "\n" + riga(" A. NORM. ", an, " [mm/sec**2]") + "\n" +
              riga(" A. TANG. ", at, " [mm/sec**2]");
    } else {
      float sv, vv, av;
      if (G.TIPO == 'D') {
        // Kind 'D' keeps the sign along the direction, while the other branch gives a length: the
        // displacement (3, 4) with DIREZ = 0 reads 3 here and 5 there.
        sv = v[0] * c + v[1] * s;
        vv = v[2] * c + v[3] * s;
        av = v[4] * c + v[5] * s;
      } else {
        sv = std::sqrt(v[0] * v[0] + v[1] * v[1]);
        vv = std::sqrt(v[2] * v[2] + v[3] * v[3]);
        av = std::sqrt(v[4] * v[4] + v[5] * v[5]);
      }
      righe = riga(" TEMPO  = ", TEMPO, " [sec]      ") + "\n" + riga(" SPOST. = ", sv, " [mm]       ") + "\n" +
              riga(" VELOC. = ", vv, " [mm/sec]   ") + "\n" + riga(" ACCEL. = ", av, " [mm/sec**2]");
    }
    m += righe;
    // The text is cut before the closing null is added, so the null is not lost with the tail.
    if (m.size() > 300) m.resize(300);
    MENU_STRING = m + '\0';
    // 6. The scheme at that time, with the values.
    DIS_SCHEMA2(TEMPO, G.SX1, G.SX2, G.SY1, G.SY2, MENU_STRING.view());
    // 7. The marker removed.
    marcatore(TEMPO);
  }
}

// Column headings of the report, by kind and principal driver (0 none, 1 linear, 2 rotary).
std::string INTESTAZIONE_NODO(char TIPO, int MOV) {
  auto bl = [](int n) { return std::string(std::size_t(n), ' '); };
  // Each text returned below ends in a newline, which STAMPA_NODO needs: it writes only what
  // stands before a newline and drops an unfinished last line.
  std::string h;
  if (TIPO == 'D') {
    const std::string col1 = "        tempo          spost.           vel.           acc.  ";
    const std::string col2 = "        [ sec ]         [ mm ]       [ mm/sec ]     ";
    h = "\n\n";
    if (MOV == 0)
      h += " " + col1 + "\n" + col2 + "[ mm/sec**2 ] " + "\n";
    else
      h += " Spost. mov. " + col1 + "\n" + (MOV == 1 ? "      [mm]  " : "   [gradi]  ") + col2 + "[ mm/sec**2 ] " + "\n";
    return h;
  }
  if (TIPO == 'T') {
    const std::string acc = " [ mm/sec**2 ]  [ mm/sec**2 ] ";
    if (MOV == 0)
      return "          tempo       acc.tang.     acc.norm.\n" + bl(10) + "[ sec ]" + bl(4) + acc + "\n\n";
    return std::string(" Spost. mov.") + "     tempo       acc.tang.     acc.norm.\n" +
           (MOV == 1 ? "    [ mm ]  " : "    [gradi] ") + bl(5) + "[ sec ]" + bl(4) + acc + "\n\n";
  }
  // The remaining kind prints a modulus and an angle for each of displacement, velocity and
  // acceleration, so the column pair is repeated three times.
  const std::string p1 = MOV == 0 ? "  " : " Spost. mov. ";
  const std::string p3 = MOV == 0 ? "  " : (MOV == 1 ? "    [ mm ]   " : "   [gradi]   ");
  const std::string mod = "        modulo         angolo ";
  h = p1 + " tempo " + bl(20) + "spost." + bl(23) + "veloc." + bl(23) + "acc.\n";
  h += bl(MOV == 0 ? 2 : 13) + mod + mod + mod + "\n";
  h += p3 + "[ sec ]" + bl(9) + "[ mm ]" + bl(7) + "[ gradi ]" + bl(6) + "[ mm/sec ]" + bl(5) + "[ gradi ]" + bl(5) +
       "[ mm/sec**2 ]" + bl(4) + "[ gradi ]" + bl(3) + "\n\n";
  return h;
}

// Writes the report of the node to the print file and then hands that file to STAMPA2. The curve
// file is read side by side with the law file of the principal driver, if there is one, and only
// every passo-th record is printed.
void STAMPA_NODO() {
  Grafview& G = GRAFVIEW;
  const int L = DATAB.LIVELLO;
  // 1. Print file.
  int ierr = 0;
  JOPEN(8, NOMESTAM.view(), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  // Nothing else has been opened yet, so there is nothing to close.
  if (ierr != 0) return;
  fio::rewind(8);
  // 2. Stride.
  const int passo = passo_lista();
  // 3. Head lines.
  titolo_lista(8);
  auto libero = [](const std::string& s) {
    fio::ListLine l;
    l << s;
    fio::write_line(8, l.str());
  };
  libero(" -- analisi cinematica --");
  libero(" ");
  {
    fio::ListLine l;
    l << " analisi relativa al nodo :" << G.NODO;
    fio::write_line(8, l.str());
  }
  libero(" ");
  if (G.TIPO == 'D') {
    fio::ListLine l;
    l << " DIREZIONE di analisi =" << G.DIREZ_GRADI << " gradi in senso antiorario dall'orizz.";
    fio::write_line(8, l.str());
  }
  const bool mov = MOVENTE_VALIDO();
  // These codes are the MOV of INTESTAZIONE_NODO, and they also choose the unit of the first
  // column below.
  const int km = !mov ? 0 : (LEGINP.ITIPO(G.MOVENTE, L) == 2 ? 1 : 2);
  std::string h = INTESTAZIONE_NODO(G.TIPO, km);
  // Each heading line is one line of the file.
  for (std::size_t p = 0; p < h.size();) {
    // Two newlines in a row give an empty line in the file.
    const std::size_t q = h.find('\n', p);
    if (q == std::string::npos) break;
    fio::write_line(8, h.substr(p, q - p));
    p = q + 1;
  }
  libero(" ");
  // 4, 5. Records.
  int u = 0;
  // Record n of the law file is paired with record n of the curve file, so both start from the
  // top.
  if (mov) {
    OPENINP();
    u = UNITINP.NUNIT(G.MOVENTE);
    fio::rewind(u);
  }
  fio::rewind(U_DIAGRAMMA);
  float r[7];
  int k = 0;
  const float c = static_cast<float>(std::cos(G.DIREZ)), s = static_cast<float>(std::sin(G.DIREZ));
  while (fio::read_record_into(U_DIAGRAMMA, r, sizeof r) == 0) {
    // TEMPO is shared, so after the report it holds the time of the last record read.
    TEMPO = r[0];
    float pos = 0;
    if (mov) {
      float d[4];
      // The report ends with the shorter of the two files.
      if (fio::read_record_into(u, d, sizeof d) != 0) break;
      // A linear driver's position is printed as it is, a rotary one's in degrees.
      pos = km == 1 ? d[1] : DEG(d[1]);
    }
    ++k;
    // The test comes after both reads, so skipped records keep the files in step. Counting starts
    // at 1: with passo = 5 the records 5, 10, 15 are printed.
    if (k % passo != 0) continue;
    std::string line = mov ? fio::fmt_f(pos, 12, 3) : std::string(" ");
    auto col = [&](float x) { line += fio::fmt_f(x, 15, 4); };
    col(r[0]);
    if (G.TIPO == 'D') {
      col(r[1] * c + r[2] * s);
      col(r[3] * c + r[4] * s);
      col(r[5] * c + r[6] * s);
    } else if (G.TIPO == 'T') {
      float at, an;
      tang_norm(r, at, an);
      col(at);
      col(an);
    } else {
      // As in tang_norm, each angle is computed with the one before it, here that of the last
      // printed record, since skipped records do not get this far.
      G.ANGS = ATAN3(r[2], r[1], G.ANGS);
      G.ANGV = ATAN3(r[4], r[3], G.ANGV);
      G.ANGA = ATAN3(r[6], r[5], G.ANGA);
      col(std::sqrt(r[1] * r[1] + r[2] * r[2]));
      col(DEG(G.ANGS));
      col(std::sqrt(r[3] * r[3] + r[4] * r[4]));
      col(DEG(G.ANGV));
      col(std::sqrt(r[5] * r[5] + r[6] * r[6]));
      col(DEG(G.ANGA));
    }
    fio::write_line(8, line);
  }
  // 6. Close, print or copy.
  fio::endfile(8);
  JCLOSE(8, TAG);
  // The curve file stays open for the viewer and is left at its start.
  fio::rewind(U_DIAGRAMMA);
  if (mov) CLOSINP();
  STAMPA2(NOMESTAM.view(), false);
}

// Copies the curve file to the chosen path and writes its records as text to a .XY file beside it.
// The result is false only when the text file cannot be opened; a cancelled prompt, a refused
// replacement and a write error all return true.
bool ESPORTA_NODO() {
  // 1. The file.
  FText<21> cpar;
  FText<256> percorso;
  bool ok = false;
  ASK_FILEQN(0, 0, "NOME DEL FILE ", cpar.span(), percorso.span(), "", ".txt", ok, "File (*.txt)", false);
  if (!ok) return true;
  // 2. Copy of the curve file; the name of the text file beside it.
  fio::rewind(U_DIAGRAMMA);
  const std::string curve = NOME_CURVE();
  const std::string scelto = percorso.str();
  // The copy is made before the question about the .XY file, so a refusal there does not undo it.
  if (LEXIST(curve)) SYS_CP(curve, scelto);
  FText<256> dir, nome, est, xy;
  STNAMFQN(scelto, dir.span(), nome.span(), est.span());
  // The typed name has priority; when it is empty, the name part of the chosen path is used.
  const std::string base = cpar.str().empty() ? nome.trimmed() : std::string(cpar.trimmed());
  STNAMFCO(dir.view(), base, ".XY", xy.span());
  const std::string fxy = xy.str();
  // An existing file is replaced only when the user agrees.
  if (LEXIST(fxy)) {
    // Starts as a refusal: only an explicit 'Y' lets the file be replaced.
    char a = 'N';
    MESSAGGIONY("File " + fxy + " gia` esistente, lo sostituisco ?" + std::string(1, '\0'), a);
    if (a != 'Y') return true;
  }
  // 3. The node's time series.
  int ierr = 0;
  JOPEN(9, fxy, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE("ERRORE NELL\" APERTURA DEL FILE " + fxy + " " + std::string(1, '\0'));
    return false;
  }
  fio::rewind(9);
  float r[7];
  while (fio::read_record_into(U_DIAGRAMMA, r, sizeof r) == 0) {
    std::string line;
    // One line holds the seven reals of a record: the time, then the two components each of
    // displacement, velocity and acceleration.
    for (float x : r) {
      line += ' ';
      line += fio::fmt_g(x, 16, 6);
    }
    if (fio::write_line(9, line) != 0) {
      // 4. A write error stops the copy.
      ERRORE("Problemi nella scrittura del file:\n" + base + "\nSospendo la scrittura dei dati" +
             std::string(1, '\0'));
      // Only the loop is left, so the rewind and the closing below still run.
      break;
    }
  }
  // 5.
  fio::rewind(U_DIAGRAMMA);
  fio::endfile(9);
  JCLOSE(9, TAG);
  return true;
}
