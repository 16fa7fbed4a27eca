#include "laws/ldmfile.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/shell.h"
#include "app/valuedlg.h"
#include "files/directories.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG_W = "File:Libwr2/[S]:Open_writefileldm()";
constexpr const char* TAG_R = "File:Libwr2/[S]:Open_readfileldm()";
constexpr const char* TAG_S = "File:LIbwr2/[S]:Scala_legge()";

// The law as a file holds it.
struct LdmLaw {
  float TINIZ = 0, TFINE = 0, TSIN = 0, TCICLO = 0;
  int NCICLI = 0, NTRAT = 0;
  float TEFG[30] = {}, HF[30] = {};
  int ISOTTPT[30] = {};
  float DAL[30][10] = {};
};

// What a driver's law table and the mechanism file can hold again: every real a
// number of a 4-byte real, the count of cycles within its three columns, at most 30
// segments, each segment's shape code within its two columns and below the codes
// that mark shapes with their own end velocities.
bool ammessa(const LdmLaw& w) {
  bool ok = std::isfinite(w.TINIZ) && std::isfinite(w.TFINE) && std::isfinite(w.TSIN) && std::isfinite(w.TCICLO);
  ok = ok && w.NCICLI >= -99 && w.NCICLI <= 999 && w.NTRAT >= 0 && w.NTRAT <= 30;
  for (int k = 0; ok && k < w.NTRAT; ++k) {
    ok = std::isfinite(w.TEFG[k]) && std::isfinite(w.HF[k]) && w.ISOTTPT[k] >= -9 && w.ISOTTPT[k] <= 49;
    for (int m = 0; ok && m < 10; ++m) ok = std::isfinite(w.DAL[k][m]);
  }
  return ok;
}

// Driver J's law of level L as the file holds it.
LdmLaw legge(int J, int L) {
  LdmLaw w;
  w.TINIZ = LEGINP.TINIZ(J, L);
  w.TFINE = LEGINP.TFINE(J, L);
  w.TSIN = LEGINP.TSIN(J, L);
  w.TCICLO = LEGINP.TCICLO(J, L);
  w.NCICLI = LEGINP.NCICLI(J, L);
  w.NTRAT = LEGINP.NTRAT(J, L);
  for (int k = 0; k < w.NTRAT && k < 30; ++k) {
    w.TEFG[k] = LEGINP.TEFG(k + 1, J, L);
    w.HF[k] = LEGINP.HF(k + 1, J, L);
    w.ISOTTPT[k] = LEGINP.ISOTTPT(k + 1, J, L);
    for (int m = 0; m < 10; ++m) w.DAL[k][m] = LEGINP.DAL(m + 1, k + 1, J, L);
  }
  return w;
}

constexpr std::string_view MSG_FUORI_CAMPO =
    "Legge di moto non salvabile: un valore e' fuori dal suo campo";

// Skips captions and blank lines before a group; false at the end of the file.
bool group(int u) { return SKIPCOMMENT(u, '@'); }

// Copies a law text from the unformatted law file on unit u into the text file
// `name`, one free-form line of four values per record.
bool to_text(int u, const std::string& name) {
  const int t = GETUNIT();
  if (t == 0) return false;
  int ierr = 0;
  JOPEN(t, name, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_S);
  if (ierr != 0) return false;
  fio::rewind(t);
  fio::endfile(t);
  fio::rewind(u);
  LawRecord r;
  fio::ListLine l;
  while (read_law_record(u, r) == 0) {
    l.clear();
    l << r.t << r.s << r.v << r.a;
    fio::write_line(t, l.str());
  }
  JCLOSE(t, TAG_S);
  return true;
}

}  // namespace

bool WRITEFILELDM(int U, int J) {
  const int L = DATAB.LIVELLO;
  if (!ammessa(legge(J, L))) {
    ERRORE(MSG_FUORI_CAMPO);
    return false;
  }
  std::vector<std::string> lines;
  fio::ListLine v;
  lines.push_back(" @ Tipo Legge");
  v << LEGINP.ISOTTP(J, L);
  lines.push_back(v.str());
  lines.push_back(" @ t. Inizio - t. Fine - t. Sincr - t. Ciclo ");
  v.clear();
  // The reals with the digits that read back as the same values.
  v.exact(LEGINP.TINIZ(J, L)).exact(LEGINP.TFINE(J, L)).exact(LEGINP.TSIN(J, L)).exact(LEGINP.TCICLO(J, L));
  lines.push_back(v.str());
  lines.push_back(" @N. Cicli ");
  v.clear();
  v << LEGINP.NCICLI(J, L);
  lines.push_back(v.str());
  lines.push_back(" @ N tratti della Legge ");
  v.clear();
  v << LEGINP.NTRAT(J, L);
  lines.push_back(v.str());
  for (int k = 1; k <= LEGINP.NTRAT(J, L) && k <= 30; ++k) {
    lines.push_back(" @tempo fine tratto - Alzata fine tratto - Forma Acceleraz");
    v.clear();
    v.exact(LEGINP.TEFG(k, J, L)).exact(LEGINP.HF(k, J, L)) << LEGINP.ISOTTPT(k, J, L);
    lines.push_back(v.str());
    lines.push_back(" @ Dal1 .....  Dal10 ");
    v.clear();
    for (int m = 1; m <= 5; ++m) v.exact(LEGINP.DAL(m, k, J, L));
    lines.push_back(v.str());
    v.clear();
    for (int m = 6; m <= 10; ++m) v.exact(LEGINP.DAL(m, k, J, L));
    lines.push_back(v.str());
  }
  for (const auto& line : lines) {
    if (fio::write_line(U, line) != 0) {
      ERRORE("Errore nella scrittura file  Ldm");
      return false;
    }
  }
  return true;
}

void OPEN_WRITEFILELDM(int J) {
  const int L = DATAB.LIVELLO;
  if (LEGINP.ISOTTP(J, L) != 1) {
    MESSAGGIO("Impossibile salvare questo tipo di LdM");
    return;
  }
  // A law the file cannot hold is refused before a file is chosen and replaced.
  if (!ammessa(legge(J, L))) {
    ERRORE(MSG_FUORI_CAMPO);
    return;
  }
  FText<80> name;
  FText<256> path;
  bool ok = false;
  ASK_FILEQN(0, 0, "Nome Del File ", name, path, "", ".ldm", ok, "File (*.ldm)", false);
  if (!ok) return;
  const int u = GETUNIT();
  if (u == 0) return;
  int ierr = 0;
  JOPEN(u, path.str(), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_W);
  if (ierr != 0) {
    FILE_NON_SCRITTO(path.str(), "Errore in Open_writeFileLdm (Premi un tasto)");
    return;
  }
  fio::rewind(u);
  fio::endfile(u);  // an existing file is replaced
  WRITEFILELDM(u, J);
  JCLOSE(u, TAG_W);
}

bool READFILELDM(int U, int J) {
  const int L = DATAB.LIVELLO;
  auto fail = [] {
    ERRORE("Errore nel file contenente la legge di moto");
    return false;
  };
  LdmLaw w;
  // 1. Law type.
  int type = 0;
  if (!group(U)) return fail();
  {
    fio::ListRead r(U);
    r >> type;
    if (r.end() != 0) return fail();
  }
  if (type != 1) {
    ERRORE("Il file Ldm non contiene legge generica");
    return false;
  }
  // 2. Times, cycles, segments.
  if (!group(U)) return fail();
  {
    fio::ListRead r(U);
    r >> w.TINIZ >> w.TFINE >> w.TSIN >> w.TCICLO;
    if (r.end() != 0) return fail();
  }
  if (!group(U)) return fail();
  {
    fio::ListRead r(U);
    r >> w.NCICLI;
    if (r.end() != 0) return fail();
  }
  if (!group(U)) return fail();
  {
    fio::ListRead r(U);
    r >> w.NTRAT;
    if (r.end() != 0) return fail();
  }
  // A law holds at most 30 segments.
  if (w.NTRAT > 30) return fail();
  // 3. Segments.
  for (int k = 0; k < w.NTRAT; ++k) {
    if (!group(U)) return fail();
    {
      fio::ListRead r(U);
      r >> w.TEFG[k] >> w.HF[k] >> w.ISOTTPT[k];
      if (r.end() != 0) return fail();
    }
    if (!group(U)) return fail();
    {
      fio::ListRead r(U);
      for (int m = 0; m < 5; ++m) r >> w.DAL[k][m];
      if (r.end() != 0) return fail();
    }
    {
      fio::ListRead r(U);
      for (int m = 5; m < 10; ++m) r >> w.DAL[k][m];
      if (r.end() != 0) return fail();
    }
  }
  // 4. Only a law that can be written again.
  if (!ammessa(w)) {
    ERRORE("Errore nel file contenente la legge di moto:\nvalore fuori campo");
    return false;
  }
  // 5. The whole law was read: the driver takes it.
  LEGINP.ISOTTP(J, L) = 1;
  LEGINP.TINIZ(J, L) = w.TINIZ;
  LEGINP.TFINE(J, L) = w.TFINE;
  LEGINP.TSIN(J, L) = w.TSIN;
  LEGINP.TCICLO(J, L) = w.TCICLO;
  LEGINP.NCICLI(J, L) = w.NCICLI;
  LEGINP.FILEIN(J, L) = "";
  LEGINP.NTRAT(J, L) = w.NTRAT;
  for (int k = 0; k < w.NTRAT; ++k) {
    LEGINP.TEFG(k + 1, J, L) = w.TEFG[k];
    LEGINP.HF(k + 1, J, L) = w.HF[k];
    LEGINP.ISOTTPT(k + 1, J, L) = w.ISOTTPT[k];
    for (int m = 0; m < 10; ++m) LEGINP.DAL(m + 1, k + 1, J, L) = w.DAL[k][m];
  }
  return true;
}

void OPEN_READFILELDM(int J) {
  FText<80> name;
  FText<256> path;
  bool ok = false;
  ASK_FILEQN(0, 0, "Inserisci il Nome del File ", name, path, "", ".ldm", ok,
             "Files  leggi di moto (*.ldm)", true);
  if (!ok) return;
  const int u = GETUNIT();
  if (u == 0) return;
  int ierr = 0;
  JOPEN(u, path.str(), "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_R);
  if (ierr != 0) {
    ERRORE("Errore in Open_readFileLdm (Premi un tasto)");
    return;
  }
  fio::rewind(u);
  READFILELDM(u, J);
  JCLOSE(u, TAG_R);
}

std::string RIMVOT_PATH(std::string_view DIR) {
  std::string d(DIR);
  while (!d.empty() && (d.back() == ' ' || d.back() == '\0')) d.pop_back();
  if (d.empty()) return "rimvot";
  return (std::filesystem::path(d) / "rimvot").string();
}

std::string FMT_SCALA(float X) { return fio::fmt_g(X, 9, 3); }

bool SCALA_LEGGE_FILE(int J, std::string_view OUTFILE, float TF, float AF, std::string_view PROGRAM) {
  const int L = DATAB.LIVELLO;
  // 1. Temporary text file of this run.
  const std::string tmp = SCRATCH_NAME(SCR_SCA);
  // 2. Only a law read from a value file.
  if (LEGINP.ISOTTP(J, L) != 2) {
    MESSAGGIO("Legge non modificabile con questa opzione");
    return false;
  }
  // 3-5. The law's records as text.
  const int u = GETUNIT();
  if (u == 0) return false;
  int ierr = 0;
  JOPEN(u, LEGINP.FILEIN(J, L).str(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG_S);
  if (ierr != 0) {
    FILE_NON_LETTO(LEGINP.FILEIN(J, L).str(), "Impossibile aprire il file della legge di moto");
    return false;
  }
  const bool copied = to_text(u, tmp);
  JCLOSE(u, TAG_S);
  if (!copied) {
    FILE_NON_SCRITTO(tmp, "Impossibile aprire il file temporaneo");
    return false;
  }
  // 9. Arguments: the program, the two files, then the numbers as the command line
  // spells them (the zeros and "NO" as separate words).
  std::string out(OUTFILE);
  while (!out.empty() && (out.back() == ' ' || out.back() == '\0')) out.pop_back();
  const std::string numbers =
      FMT_SCALA(TF) + " " + FMT_SCALA(AF) + " " + FMT_SCALA(0.0f) + " " + FMT_SCALA(0.0f) + "NO";
  std::vector<std::string> args = {std::string(PROGRAM), tmp, out};
  std::size_t p = 0;
  while (p < numbers.size()) {
    const std::size_t b = numbers.find_first_not_of(' ', p);
    if (b == std::string::npos) break;
    const std::size_t e = numbers.find(' ', b);
    args.push_back(numbers.substr(b, e == std::string::npos ? std::string::npos : e - b));
    p = e == std::string::npos ? numbers.size() : e;
  }
  // The program gives only its exit status: an output file that may not be put in
  // place is told, with the reason, before the program is started.
  if (int e = fio::may_replace(out)) {
    fio::note_error(e);
    FILE_NON_SCRITTO(out, "La legge non e' stata scalata");
    return false;
  }
  // 10. The program must have run and written the scaled law: its exit status says so
  // (it puts its output in place whole, or leaves the old file as it was), and the file
  // is there. A modification time is no witness: a file system with coarse time stamps
  // gives a file rewritten within the same second the time it had.
  std::error_code ec;
  const int rc = EXEC(args);
  if (rc != 0 || !std::filesystem::exists(out, ec)) {
    if (rc > 0) ERRORE("La legge non e' stata scalata: il programma di scalatura ha restituito un errore");
    else if (rc == 0) ERRORE("La legge non e' stata scalata: il file " + out + " non e' stato scritto");
    return false;
  }
  MESSAGGIO("La legge scalata e' stata salvata nel file \n" + out);
  return true;
}

void SCALA_LEGGE(int J) {
  const int L = DATAB.LIVELLO;
  if (LEGINP.ISOTTP(J, L) != 2) {
    MESSAGGIO("Legge non modificabile con questa opzione");
    return;
  }
  // 6. The output file, in a save dialog.
  FText<256> nome = "noname";
  FText<4096> percorso;
  bool ok = false;
  ASK_FILEQN(0, 0, "File in cui salvare la legge", nome.span(), percorso.span(), "", ".txt", ok,
             "File (*.txt)", false);
  if (!ok) return;
  // 7-8. The factors, asked again until they are usable.
  float tf = 1.0f, af = 1.0f;
  bool annullato = false;
  for (;;) {
    ASKREAL(0, 0, "Fattore di scala dei tempi( >0 )", "", tf, 0, 0, annullato);
    if (annullato) return;
    if (tf > 0.0f) break;
    tf = 1.0f;
  }
  for (;;) {
    ASKREAL(0, 0, "Fattore di scala  ordinate (<>0)", "", af, 0, 0, annullato);
    if (annullato) return;
    if (af != 0.0f) break;
    af = 1.0f;
  }
  SCALA_LEGGE_FILE(J, percorso.str(), tf, af, RIMVOT_PATH(GET_DIR_BIN()));
}
