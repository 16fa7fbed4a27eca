/*
 * Runs the dialog that changes a driver's law, then brings the law's times, files and diagrams in
 * line with the choice. MAINLE1 works in stages: a question loop that settles the kind, a
 * completion that recomputes the end times, and two optional diagrams. A law table goes from its
 * text file to a swap file through LEGGI_TABELLA_LEGGE, and its figures wait in a TabellaLegge
 * until the synchronisation time is given. Unit 4 carries the table's samples from that reading to
 * the base-cycle diagram, so it stays open across the stages.
 */
#include "lawedit/mainle1.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/fileio.h"
#include "app/filebr.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "files/directories.h"
#include "lawedit/disple.h"
#include "lawedit/dispin.h"
#include "lawedit/modtrat.h"
#include "lawedit/voacost.h"
#include "laws/allpos.h"
#include "laws/lawrecord.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// MOD_TCICLO rescales law files on unit 4 too, so the table must be closed before that runs.
constexpr int U_SWAP = 4, U_TXT = 9;
constexpr std::string_view TAG = "File: Inplib / [S]: Mainle1()";
constexpr std::string_view TAG_F = "F: Inplib / [S]: Mainle1()";

std::string z(std::string s) { return s + '\0'; }

// Cuts a fixed-length field at its NUL, or takes it whole when it has none, then drops trailing
// blanks, so that an unset name comes out empty.
std::string fino_nul(std::string_view s) {
  std::string r(s.substr(0, s.find('\0')));
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// Largest number of analysis steps a table's times may give: the count is kept in a
// 4-byte integer.
constexpr double PASSI_MAX = 2147483647.0;

}  // namespace

bool LEGGI_TABELLA_LEGGE(const std::string& path, TabellaLegge& tb) {
  // The name is stored before anything can fail, so tb has a meaning only when the result is true.
  tb.nome = NUOVO_FILE_SCAMBIO();
  int ierr = 0;
  JOPEN(U_SWAP, tb.nome, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    FILE_NON_SCRITTO(tb.nome, "Impossibile aprire il file di swap ");
    return false;
  }
  // The table's file given up: the new file is not made.
  auto scarta = [&] { fio::abandon(U_SWAP); };
  JOPEN(U_TXT, path, "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG);
  if (ierr != 0) {
    FILE_NON_LETTO(path, "Impossibile aprire il file .txt");
    scarta();
    return false;
  }
  fio::rewind(U_TXT);
  bool leggibile = true, scritto = true, fuori_campo = false;
  int riga = 0;
  for (;;) {
    float t = 0, s = 0, v = 0, a = 0;
    fio::ListRead r(U_TXT);
    r >> t >> s >> v >> a;
    const int ios = r.end();
    if (ios == fio::IOS_EOF) break;
    if (ios != 0) {
      leggibile = false;
      break;
    }
    ++riga;
    // A value beyond a 4-byte real (1e39 reads as infinite) could not be saved.
    if (!std::isfinite(t) || !std::isfinite(s) || !std::isfinite(v) || !std::isfinite(a)) {
      fuori_campo = true;
      break;
    }
    // A failed write is only noted here; it is reported after the loop, once the text file is
    // closed.
    if (write_law_record(U_SWAP, t, s, v, a) != 0) scritto = false;
  }
  // Closed before the checks, so that every later exit has only unit 4 to settle.
  JCLOSE(U_TXT, TAG);
  if (fuori_campo) {
    ERRORE(z("Tabella della legge non valida:\nvalore fuori campo alla riga " + std::to_string(riga)));
    scarta();
    return false;
  }
  if (!leggibile || !scritto) {
    if (leggibile) FILE_NON_SCRITTO(tb.nome, "Impossibile aprire il file di swap ");
    else FILE_NON_LETTO(path, "Errore nella lettura del file .txt");
    scarta();
    return false;
  }
  // The step and the cycle come from the sample times, which must grow.
  fio::rewind(U_SWAP);
  int n = 0;
  float t0 = 0, tp = 0;
  bool crescenti = true;
  for (;;) {
    LawRecord r;
    if (read_law_record(U_SWAP, r) != 0) break;
    ++n;
    if (n == 1) t0 = r.t;
    if (n == 2) tb.passo = r.t - t0;
    // Equal times are refused like falling ones. The step is the first interval: times 0, 0.01,
    // 0.02 give 0.01.
    if (n >= 2 && !(r.t > tp)) crescenti = false;
    tp = r.t;
    // The full scales grow from what tb already holds, so the caller must pass a fresh
    // TabellaLegge.
    tb.smax = std::fmax(tb.smax, std::fabs(r.s));
    tb.vmax = std::fmax(tb.vmax, std::fabs(r.v));
    tb.amax = std::fmax(tb.amax, std::fabs(r.a));
  }
  if (n < 2 || !crescenti) {
    ERRORE(z("Tabella della legge non valida:\nservono almeno due righe con tempi crescenti"));
    scarta();
    return false;
  }
  tb.tultimo = tp;
  // The cycle is the span of the samples, not the last time: times from 0.5 to 2.5 give 2.0.
  tb.tciclo = tp - t0;
  // The step and the cycle must be numbers the mechanism file holds, and give a step
  // count the analysis can keep.
  if (!std::isfinite(tb.passo) || !std::isfinite(tb.tciclo) || !(tb.passo > 0.0f) ||
      double(tb.tciclo) / double(tb.passo) > PASSI_MAX) {
    ERRORE(z("Tabella della legge non valida:\nil passo e il tempo di ciclo danno troppi passi d'analisi"));
    scarta();
    return false;
  }
  return true;
}

namespace {

// Full scales of the samples on an open unit.
void fondo_scala(int U, float& smax, float& vmax, float& amax) {
  smax = vmax = amax = 0;
  fio::rewind(U);
  LawRecord r;
  while (read_law_record(U, r) == 0) {
    smax = std::fmax(smax, std::fabs(r.s));
    vmax = std::fmax(vmax, std::fabs(r.v));
    amax = std::fmax(amax, std::fabs(r.a));
  }
  // Leaves the unit at its first sample for whoever reads it next.
  fio::rewind(U);
}

}  // namespace

// Only finds a name and makes no file, so the name must be opened before another call or the same
// one comes back.
std::string NUOVO_FILE_SCAMBIO() {
  for (int k = 1; k <= 9999; ++k) {
    // The number is padded with blanks, which the loop turns into zeros: k = 7 gives
    // "vlaw0007.swp".
    std::string n = "vlaw" + fio::fmt_i(k, 4) + ".swp";
    for (char& c : n)
      if (c == ' ') c = '0';
    // Free where nothing stands at the name, not even a link whose file is missing.
    std::error_code ec;
    if (!LEXIST(n) && !std::filesystem::is_symlink(std::filesystem::symlink_status(n, ec))) return n;
  }
  // Reached only when all 9999 numbered names are taken.
  return "vlaw" + PID.str() + ".swp";
}

// The returns inside the question loop leave before the completion: the kind is still K0, and
// neither the times, the tabulation file nor CINEMATICA_OK is touched. Leaving the loop by break
// or by fatto leads to the completion, even after a cancelled input.
void MAINLE1(int I, int UNIT, bool& REDRAW) {
  const int L = DATAB.LIVELLO;
  // The kind on entry: it is restored on a cancel, decides whether choice 5 is allowed, and tells
  // MOD_TRAT what to convert from.
  const int K0 = LEGINP.ISOTTP(I, L);
  bool annullato = false;
  bool tab_aperta = false;  // unit 4 open on the table's samples
  float smax = 0, vmax = 0, amax = 0;

  // A continue in the table branch comes back here with the chosen kind already stored, so each
  // pass first puts K0 back.
  for (bool fatto = false; !fatto;) {
    // Opening question.
    LEGINP.ISOTTP(I, L) = K0;
    DISPIN(I);
    std::string d(MENU_STRING.view());
    // DISPIN leaves the description in MENU_STRING. The text is cut at its NUL before the question
    // is added, since anything behind the NUL would be lost.
    const std::size_t nul = d.find('\0');
    if (nul == std::string::npos) return;
    d.resize(nul);
    MENU_STRING = d + " \nVuoi Modificare la Legge ?" + '\0';
    char r = 'N';
    SUBASKYN(MENU_STRING.view(), r);
    if (r != 'Y') return;

    // The kinds.
    static constexpr std::array<const char*, 11> RIGHE = {
        "===================================", " MODIFICA CICLO BASE LEGGE DI MOTO",
        "===================================", " 0/[ESC] = Sospende modifica",
        " 1 = generico ", " 2 = letto da file ", " 3 = con velocita' costante ",
        " 4 = con accelerazione cost. agli estremi corsa", " 5 = aggiorna legge letta da file ", "",
        "CICLO BASE LEGGE DI MOTO [0..5] "};
    int scelta = 0;
    for (;;) {
      std::string m;
      for (const char* s : RIGHE) m += std::string(s) + "\n";
      MENU_STRING = z(m);
      scelta = K0;
      bool canc = false;
      ASKINT(0, 0, z(m), std::string(1, '\0'), scelta, 0, canc);
      if (canc || scelta <= 0) return;
      // Zero and negative answers have already left like a cancel, so 1 to 5 remain after this
      // line.
      if (scelta > 5) continue;
      if (scelta == 5 && K0 != 2) {
        ERRORE(z("E' possibile aggiornare solo leggi lette da file"));
        continue;
      }
      break;
    }
    // Stored before the editors run, because MOD_TRAT refuses a law whose ISOTTP is not 1. Choice
    // 5 needs no change: K0 is 2 there.
    if (scelta != 5) LEGINP.ISOTTP(I, L) = scelta;
    if (scelta == 1) {
      MOD_TRAT(I, K0);
      REDRAW = true;
      break;
    }
    if (scelta == 3 || scelta == 4) {
      int canc = 0;
      INPUTAZION_VOA_COST(I, scelta, canc);
      annullato = canc != 0;
      break;
    }

    // A law table: the file, the replacement question, the reading.
    const std::string vecchio = fino_nul(LEGINP.FILEIN(I, L).str());
    std::array<char, 22> cpar{};
    cpar.fill(' ');
    // At most 20 characters are kept, so the NUL always fits in the 22 of cpar. A stored
    // "vlaw0007.swp" proposes "vlaw0007.swp.txt".
    const std::string proposto = (vecchio + ".txt").substr(0, 20);
    for (std::size_t k = 0; k < proposto.size(); ++k) cpar[k] = proposto[k];
    cpar[proposto.size()] = '\0';
    std::array<char, 6000> path{};
    bool ok = false;
    ASK_FILEBR(0, 0, "FILE CONTENENTE LA LEGGE DI MOTO", cpar, path, GET_DIR_ARCH(), ".txt", ok, "File (*.txt)",
               true);
    // Goes back to the opening question, not to the list of kinds; a refused replacement and an
    // unusable table do the same.
    if (!ok) continue;
    const std::string scelto = fino_nul(std::string_view(path.data(), path.size()));
    if (K0 == 2) {
      char c = 'N';
      MESSAGGIOYN(z("Attenzione il file in memoria: " + vecchio + "\nverra' sostituito con il file : " + scelto +
                    "\nConfermi  ?  -> \n(<S> per confermare sostituzione / <N> per mantenere la legge in memoria)"),
                  c);
      if (c != 'Y') continue;
    }
    TabellaLegge tb;
    if (!LEGGI_TABELLA_LEGGE(scelto, tb)) continue;
    tab_aperta = true;

    // The synchronisation time; the new law is taken only when it is given.
    float tsin = LEGINP.TSIN(I, L);
    for (;;) {
      tsin = LEGINP.TSIN(I, L);
      bool canc = false;
      ASKREAL(0, 0,
              z(" Tempo di ciclo   = " + fio::fmt_f(tb.tultimo, 10, 4) + " [ sec ] \n TEMPO DI SINCRONIZZAZIONE LEGGE "),
              z("sec"), tsin, 0, 0, canc);
      if (canc) {
        annullato = true;
        break;
      }
      // Both ends are allowed. With a cycle of 2.0, an answer of 2.5 asks again with the stored
      // TSIN proposed.
      if (tsin >= 0.0f && tsin <= tb.tciclo) break;
    }
    if (annullato) {
      // Apart from ISOTTP, which the completion restores, LEGINP has not been touched yet, so
      // dropping the new swap file is enough.
      fio::abandon(U_SWAP);
      tab_aperta = false;
    } else {
      LEGINP.ISOTTP(I, L) = 2;
      LEGINP.FILEIN(I, L) = z(tb.nome);
      LEGINP.TCICLO(I, L) = tb.tciclo;
      LEGINP.TSIN(I, L) = tsin;
      // PASSO belongs to the level, so the table's step replaces the one used for its other
      // drivers too.
      LEGINP.PASSO(L) = tb.passo;
      smax = tb.smax, vmax = tb.vmax, amax = tb.amax;
    }
    fatto = true;
  }

  // Completion.
  if (K0 == 1 && LEGINP.ISOTTP(I, L) != 1 && !annullato) {
    // A law that stops being segmented loses the end velocities and type marks of its old
    // segments.
    for (int k = 1; k <= std::min(LEGINP.NTRAT(I, L), 30); ++k) {
      LEGINP.VI_VF(1, k, I, L) = 0;
      LEGINP.VI_VF(2, k, I, L) = 0;
      LEGINP.TYPELEG(k, I, L) = 0;
    }
  }
  if (annullato) LEGINP.ISOTTP(I, L) = K0;
  // Fewer than one cycle counts as one: with TINIZ 0.5 and TCICLO 2, NCICLI 3 ends at 6.5 and
  // NCICLI 0 or -1 at 2.5.
  const int nc = LEGINP.NCICLI(I, L);
  LEGINP.TFINE(I, L) = LEGINP.TINIZ(I, L) + (nc >= 1 ? float(nc) : 1.0f) * LEGINP.TCICLO(I, L);
  LEGINP.TMAX(L) = LEGINP.TFINE(I, L);

  // The base cycle.
  const int kind = LEGINP.ISOTTP(I, L);
  char r = 'N';
  MESSAGGIONY(z("VISUALIZZO IL CICLO BASE ?"), r);
  if (r == 'Y') {
    // Kinds 1, 3 and 4 are tabulated afresh on UNIT; a table already holds its cycle and is drawn
    // straight from unit 4.
    int u = UNIT;
    bool disegna = true;
    if (kind == 1 || kind == 4) {
      fio::rewind(UNIT);
      LEG_GEN(I, UNIT, smax, vmax, amax);
    } else if (kind == 3) {
      fio::rewind(UNIT);
      WCICLOBASEVCOST(I, UNIT, smax, vmax, amax);
    } else if (kind == 2) {
      u = U_SWAP;
      if (!tab_aperta) {
        // The stored table (a cancelled input kept it).
        int ierr = 0;
        // A file that cannot be opened only drops this diagram; the rest of the command goes on.
        JOPEN(U_SWAP, fino_nul(LEGINP.FILEIN(I, L).str()), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
        tab_aperta = ierr == 0;
        disegna = tab_aperta;
        if (tab_aperta) fondo_scala(U_SWAP, smax, vmax, amax);
      }
    } else {
      disegna = false;
    }
    if (disegna) {
      float tc = LEGINP.TCICLO(I, L);
      DISPLE(0, tc, smax, vmax, amax, I, u);
      REDRAW = true;
    }
  }
  // Closes the table whether or not its diagram was asked for.
  if (tab_aperta) JCLOSE(U_SWAP, TAG_F);
  fio::rewind(UNIT);

  // The whole law.
  r = 'N';
  MESSAGGIONY(z("VISUALIZZO LA LEGGE DI MOTO ?"), r);
  if (r == 'Y') {
    // Must come before DISPLE, which draws from the driver's own unit and scales in UNITINP.
    ALLPOS(false, I);
    float tf = LEGINP.TFINE(I, L);
    DISPLE(0, tf, UNITINP.SPOMAX(I), UNITINP.VELMAX(I), UNITINP.ACCMAX(I), I, UNITINP.NUNIT(I));
    REDRAW = true;
    CLOSINP();
  }
  const std::string tab = fino_nul(UNITINP.NOMEFILE(I).str());
  if (!tab.empty()) CANCELLA_FILE_SCRATCH(tab);
  // While this is false, fine_comando in modinp.cpp also deletes the tabulation files of the
  // level's other drivers.
  CINEMATICA_OK = false;
}
