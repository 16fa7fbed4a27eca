#include "files/vrlread.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/ui_standins.h"
#include "erase/elimtab.h"
#include "files/directories.h"
#include "files/lawname.h"
#include "files/mechname.h"
#include "files/missing.h"
#include "files/vrlfields.h"
#include "files/vrlwrite.h"
#include "forces/barycentre.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "forces/spline.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "graphics/bitmapfile.h"
#include "graphics/bitmaps.h"
#include "graphics/primitives.h"
#include "guides/guide.h"
#include "guides/copy.h"
#include "guides/guidefile.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/scannodi.h"
#include "lawedit/settrattiacost.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/equaut.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG_READC21 = "File:Libwr2/[S]:readc21()";
constexpr std::string_view TAG_LDM_OPEN = "File:libwr2o/[S]:read_ldm_seltro()";
constexpr std::string_view TAG_LDM = "File:archivio/[S]:read_ldm_seltro()";
constexpr int UNIT_LDM = 4;

// Every table the main body writes, kept to be put back when a read fails.
struct Copia {
  Datab datab;
  Leginp leginp;
  Masse masse;
  Datiforze forze;
  FText<50> nome;
  FText<61> titolo;
  bool impuntato = false;
  float tfine_ris = 0.0f;
};

Copia& copia() {
  static std::unique_ptr<Copia> c = std::make_unique<Copia>();
  return *c;
}

void save_tables() {
  Copia& c = copia();
  c.datab = DATAB;
  c.leginp = LEGINP;
  c.masse = MASSE;
  c.forze = DATIFORZE;
  c.nome = NOME_MECCANISMO;
  c.titolo = TITOLO_LAVORO;
  c.impuntato = IMPUNTATO;
  c.tfine_ris = TFINE_RIS;
}

void restore_tables() {
  const Copia& c = copia();
  DATAB = c.datab;
  LEGINP = c.leginp;
  MASSE = c.masse;
  DATIFORZE = c.forze;
  NOME_MECCANISMO = c.nome;
  TITOLO_LAVORO = c.titolo;
  IMPUNTATO = c.impuntato;
  TFINE_RIS = c.tfine_ris;
}

void read_error(int code) { ERRORE(" errore LETTURA FILE .VRL  --> " + std::to_string(code) + " "); }

// Column text of a line, columns from..to counted from 1, blank-padded.
std::string columns(const std::string& line, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += std::size_t(c) <= line.size() ? line[std::size_t(c - 1)] : ' ';
  return s;
}

// A logical written as T or F, optionally after a point (.TRUE., .F.).
bool parse_logical(std::string_view s, bool& v) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && s[i] == '.') ++i;
  if (i >= s.size()) return false;
  char c = char(std::toupper(static_cast<unsigned char>(s[i])));
  if (c != 'T' && c != 'F') return false;
  v = c == 'T';
  return true;
}

// The main body, read into the shared tables. Returns false after the failing step's
// message.
class Corpo {
 public:
  explicit Corpo(int u) : u_(u) {}
  bool read(float area[4]);

 private:
  // Skips caption lines (and, unless ONLY, empty lines) before a step.
  bool skip(bool only = false) {
    bool ok = only ? SKIPCOMMENT_ONLY(u_, '@') : SKIPCOMMENT(u_, '@');
    if (!ok) ERRORE(" FINE FILE NON ATTESO ");
    return ok;
  }
  bool line(std::string& s, int code) {
    if (fio::read_line(u_, s) == 0) return true;
    read_error(code);
    return false;
  }
  bool done(fio::ListRead& r, int code) {
    if (r.end() == 0) return true;
    read_error(code);
    return false;
  }
  bool level(int h);
  bool segment(int k, int j, int h);
  bool masses(int o);
  bool table(int t, int o, int mode, int period, int name_code);

  int u_;
};

bool Corpo::read(float area[4]) {
  std::string s;
  // Head: name, title, node counts, current level, level-present flags.
  // An all-blank name line is the name of an unnamed mechanism.
  if (!skip(true) || !line(s, 2200)) return false;
  NOME_MECCANISMO = VRL_TESTO(columns(s, 6, 55));
  if (!skip(true) || !line(s, 3000)) return false;
  TITOLO_LAVORO = VRL_TESTO(columns(s, 3, 63));
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    for (int h = 1; h <= 4; ++h) r >> DATAB.NNODI(h);
    if (!done(r, 4000)) return false;
  }
  for (int h = 1; h <= 4; ++h) {
    if (DATAB.NNODI(h) < 0 || DATAB.NNODI(h) > MAXNODI) {
      read_error(4000);
      return false;
    }
  }
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> DATAB.LIVELLO;
    if (!done(r, 5000)) return false;
  }
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    for (int h = 1; h <= 4; ++h) r >> DATAB.VERCO(h);
    if (!done(r, 5000)) return false;
  }
  if (DATAB.LIVELLO < 1 || DATAB.LIVELLO > 4) {
    read_error(5000);
    return false;
  }

  // Level descriptions.
  for (int h = 1; h <= 4; ++h) {
    if (DATAB.VERCO(h) != 0 && !level(h)) return false;
  }

  // Working area, jam flag (columns 11 to 13) and jam time.
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> area[0] >> area[1] >> area[2] >> area[3];
    if (!done(r, 16000)) return false;
  }
  if (!skip() || !line(s, 17000)) return false;
  if (!parse_logical(columns(s, 11, 13), IMPUNTATO)) {
    read_error(17000);
    return false;
  }
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> TFINE_RIS;
    if (!done(r, 18000)) return false;
  }

  // Masses and forces.
  for (int o = 1; o <= 4; ++o) {
    if (DATAB.VERCO(o) != 0 && !masses(o)) return false;
  }
  return true;
}

bool Corpo::level(int h) {
  // Node table, in one step; an empty level has no node values.
  int n = DATAB.NNODI(h);
  if (n >= 1) {
    if (!skip()) return false;
    fio::ListRead r(u_);
    for (int i = 1; i <= n; ++i) {
      int num = 0;
      r >> num >> DATAB.XM(i, h) >> DATAB.YM(i, h) >> DATAB.KOD(i, h) >> DATAB.PUMEC(i, h) >>
          DATAB.PUUG(i, h) >> DATAB.ELEM(i, h) >> DATAB.IPEN(i, h);
    }
    if (!done(r, 6000)) return false;
  }
  for (int i = 1; i <= n; ++i) DEBUGPUMEC(i, h, "in Readc21( )");

  // Driver count, step and end time.
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> LEGINP.NINP(h) >> LEGINP.PASSO(h) >> LEGINP.TMAX(h);
    if (!done(r, 6100)) return false;
  }
  if (LEGINP.NINP(h) < 0 || LEGINP.NINP(h) > 40) {
    read_error(6100);
    return false;
  }
  // Driver blocks.
  for (int j = 1; j <= LEGINP.NINP(h); ++j) {
    if (!skip()) return false;
    {
      fio::ListRead r(u_);
      r >> LEGINP.ITIPO(j, h) >> LEGINP.ISOTTP(j, h);
      if (!done(r, 7000)) return false;
    }
    if (!skip()) return false;
    {
      fio::ListRead r(u_);
      r >> LEGINP.NVETDIP(j, h) >> LEGINP.NODINP1(j, h) >> LEGINP.NODINP2(j, h);
      if (!done(r, 8000)) return false;
    }
    if (!skip()) return false;
    {
      fio::ListRead r(u_);
      r >> LEGINP.TINIZ(j, h) >> LEGINP.TFINE(j, h) >> LEGINP.TSIN(j, h) >> LEGINP.TCICLO(j, h);
      if (!done(r, 9000)) return false;
    }
    if (!skip()) return false;
    {
      fio::ListRead r(u_);
      r >> LEGINP.NCICLI(j, h);
      if (!done(r, 10000)) return false;
    }
    // The law-file name: the whole line without its leading blanks, 50 characters,
    // held as the writer gives it back (a control character reads as a blank).
    std::string s;
    if (!skip(true) || !line(s, 11000)) return false;
    VRL_NOME_LEGGE(s, LEGINP.FILEIN(j, h).span());
    if (!skip()) return false;
    {
      fio::ListRead r(u_);
      r >> LEGINP.NTRAT(j, h);
      if (!done(r, 12000)) return false;
    }
    if (LEGINP.NTRAT(j, h) < 0 || LEGINP.NTRAT(j, h) > 30) {
      read_error(12000);
      return false;
    }
  }
  // Law parameters; law types 3 and 4 keep theirs in segment 4.
  int kept = DATAB.LIVELLO;
  for (int j = 1; j <= LEGINP.NINP(h); ++j) {
    if (LEGINP.ISOTTP(j, h) <= 2) {
      for (int k = 1; k <= LEGINP.NTRAT(j, h); ++k)
        if (!segment(k, j, h)) return false;
    } else {
      if (!segment(4, j, h)) return false;
    }
    DATAB.LIVELLO = h;
    SETTRATTIACOST(j);
    DATAB.LIVELLO = kept;
  }
  return true;
}

bool Corpo::segment(int k, int j, int h) {
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> LEGINP.TEFG(k, j, h) >> LEGINP.HF(k, j, h) >> LEGINP.ISOTTPT(k, j, h);
    if (!done(r, 13000)) return false;
  }
  // Codes from 50 mark shapes 1..5 with their own end velocities; none goes beyond.
  if (LEGINP.ISOTTPT(k, j, h) >= 55) {
    read_error(13000);
    return false;
  }
  if (LEGINP.ISOTTPT(k, j, h) >= 50) {
    LEGINP.TYPELEG(k, j, h) = 1;
    LEGINP.ISOTTPT(k, j, h) -= 49;
  }
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    for (int p = 1; p <= 5; ++p) r >> LEGINP.DAL(p, k, j, h);
    if (!done(r, 14000)) return false;
  }
  {
    fio::ListRead r(u_);
    for (int p = 6; p <= 10; ++p) r >> LEGINP.DAL(p, k, j, h);
    if (!done(r, 15000)) return false;
  }
  int shape = LEGINP.ISOTTPT(k, j, h);
  bool vel = LEGINP.TYPELEG(k, j, h) == 1 || shape == 15 || (shape == 14 && LEGINP.DAL(4, k, j, h) == 1.0f);
  bool acc = shape == 12 || shape == 13;
  if (vel || acc) {
    if (!skip()) return false;
    fio::ListRead r(u_);
    r >> LEGINP.VI_VF(1, k, j, h) >> LEGINP.VI_VF(2, k, j, h);
    if (acc) r >> LEGINP.AI_AF(1, k, j, h) >> LEGINP.AI_AF(2, k, j, h);
    if (!done(r, 15000)) return false;
  }
  return true;
}

bool Corpo::masses(int o) {
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> MASSE.INERZIA(o);
    if (!done(r, 19000)) return false;
  }
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> MASSE.GRAVX(o) >> MASSE.GRAVY(o);
    if (!done(r, 20000)) return false;
  }
  if (!MASSE.INERZIA(o)) return true;

  // Link count: the node table decides how many mass lines follow.
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> MASSE.NELEM(o);
    if (!done(r, 21000)) return false;
  }
  if (!skip()) return false;
  CIN_SCANNODI(o);
  for (int v = 1; v <= MASSE.NELEM(o); ++v) {
    int num = 0;
    float x = 0, y = 0;
    fio::ListRead r(u_);
    r >> num >> x >> y >> MASSE.M(v, o) >> MASSE.MJ(v, o);
    if (!done(r, 22000)) return false;
    SETBARL(v, x, y, o);
  }

  // Force count, then the table count from the same line when it is there.
  if (!skip()) return false;
  {
    fio::ListRead r(u_);
    r >> DATIFORZE.TOTFORZE(o);
    if (r.end() != 0) {
      ERRORE(" errore NELLE LETTURA DEL NUMERO FORZE 1107");
      return false;
    }
  }
  if (DATIFORZE.TOTFORZE(o) > MAX_FORZE) {
    ERRORE(" errore NELLE LETTURA DEL NUMERO FORZE 1107");
    return false;
  }
  fio::backspace(u_);
  {
    int unused = 0, ntab = 0;
    fio::ListRead r(u_);
    r >> unused >> ntab;
    if (r.end() == 0) {
      DATIFORZE.NUM_TAB(o) = ntab;
    } else {
      DATIFORZE.NUM_TAB(o) = 0;
      fio::backspace(u_);
    }
  }

  for (int v = 1; v <= DATIFORZE.TOTFORZE(o); ++v) {
    if (!skip()) return false;
    {
      fio::ListRead r(u_);
      for (int k = 1; k <= 6; ++k) r >> DATIFORZE.MFORZE(v, k, o);
      if (!done(r, 23000)) return false;
    }
    int t1 = DATIFORZE.MFORZE(v, 4, o), t2 = DATIFORZE.MFORZE(v, 5, o);
    if (t1 < 0 || t1 > 21 || t2 < 0 || t2 > 21) {
      read_error(23000);
      return false;
    }
    {
      fio::ListRead r(u_);
      for (int k = 1; k <= 6; ++k) r >> DATIFORZE.MFORZE1(v, k, o);
      if (!done(r, 24000)) return false;
    }
    // A second table takes the mode and period of the first (the start values when
    // the force has no first table).
    int mode = 1, period = 1;
    if (t1 != 0) {
      if (!skip()) return false;
      float fperiod = 0;
      fio::ListRead r(u_);
      r >> mode >> fperiod;
      if (!done(r, 25000)) return false;
      // Both are written back in three columns.
      if (!(std::fabs(fperiod) < 1000.0f) || !VRL_INTERO_IN_CAMPO(int(fperiod), 3) || !VRL_INTERO_IN_CAMPO(mode, 3)) {
        read_error(25000);
        return false;
      }
      period = int(fperiod);
      if (!table(t1, o, mode, period, 26000)) return false;
    }
    if (t2 != 0 && !table(t2, o, mode, period, 27000)) return false;
  }
  return true;
}

bool Corpo::table(int t, int o, int mode, int period, int name_code) {
  RecTabella& r = DATIFORZE.TABELLA(t, o);
  std::string s;
  if (!line(s, name_code)) return false;
  // The writer gives back the name's first 15 characters: the rest is held blank.
  r.NOME = VRL_TESTO(columns(s, 7, 21));
  r.MODO_INTERP = int16_t(mode);
  r.MODO_FUORI = int16_t(period);
  const char* msg = " Errore NELLE LETTURA DELLA  TABELLE    1105";
  int n = 0;
  {
    fio::ListRead lr(u_);
    lr >> n;
    // No table has a negative count: the points that follow would be read as the
    // lines after the table.
    if (lr.end() != 0 || n > 200 || n < 0) {
      ERRORE(msg);
      return false;
    }
  }
  r.NULTIMO = int16_t(n);
  for (int i = 0; i <= n; ++i) {
    fio::ListRead lr(u_);
    lr >> r.X(i) >> r.Y(i);
    if (lr.end() != 0) {
      ERRORE(msg);
      return false;
    }
  }
  r.IN_USO = true;
  CALCOLA_SPLINE(t, o);
  return true;
}

std::string up_to_nul(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

bool is_end_line(const std::string& line, char C) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos || line[i] != C) return false;
  std::string_view rest(line);
  rest.remove_prefix(i);
  return rest.substr(0, 31) == FINE_LDM.substr(0, 31);
}

}  // namespace

namespace {

constexpr std::string_view MSG_LDM = "Errore in read_ldm_seltro (Un tasto)";

// The message of a damaged law block, with the offending line.
bool blocco_rotto(std::string_view riga) {
  ERRORE(" Errore nel file *.vrl (leggi di moto)\n" + std::string(riga.substr(0, 100)));
  return false;
}

// The message of a law file that could not be written whole.
bool legge_non_scritta(const LeggiInArrivo& leggi) {
  ERRORE(std::string(MSG_LDM) + "\n" + leggi.errore());
  return false;
}

// Puts the law files read in place, or says which one could not be.
bool leggi_al_posto(LeggiInArrivo& leggi) { return leggi.al_posto() || legge_non_scritta(leggi); }

// Reads the law block from U; the records of every file-defined driver go to its law
// file in LEGGI as they are read, to be put in place once the whole file is accepted.
// False after the block's message when the block is damaged or a law file cannot be
// written whole; the end of the file ends the block, the remaining drivers unread.
bool leggi_blocchi(int U, char C, LeggiInArrivo& leggi) {
  if (!ISOPEN_U(U)) return true;
  std::string line;
  for (int h = 1; h <= 4; ++h) {
    for (int j = 1; j <= LEGINP.NINP(h) && j <= 40; ++j) {
      if (LEGINP.ISOTTP(j, h) != 2) continue;
      // Only a plain name is written, in the working directory; the block of a name
      // without one is passed over, so the next driver reads its own block.
      const std::string nome = LAW_PLAIN_NAME(LEGINP.FILEIN(j, h).view());
      const bool scrive = !nome.empty();
      if (!scrive) {
        ERRORE(std::string(MSG_LDM) + "\nNome del file legge di moto non valido: movente No. " + std::to_string(j) +
               " del livello " + std::to_string(h));
      } else {
        LEGINP.FILEIN(j, h) = nome;
        if (!leggi.apri(nome)) return legge_non_scritta(leggi);
      }
      // The driver's records up to the block's end line.
      bool ended = false;
      while (!ended) {
        if (int ios = fio::read_line(U, line); ios != 0) {
          if (ios == fio::IOS_EOF) return leggi.chiudi() || legge_non_scritta(leggi);
          const std::string lunga = "riga piu' lunga di " + std::to_string(fio::MAX_LINE) + " caratteri";
          return blocco_rotto(ios == fio::IOS_LONG_LINE ? lunga : std::string());
        }
        char first = CHECKSTRING(line);
        if (first == ' ') continue;
        if (first == C) {
          ended = is_end_line(line, C);
          continue;
        }
        fio::backspace(U);
        float v[4] = {0, 0, 0, 0};
        fio::ListRead r(U);
        r >> v[0] >> v[1] >> v[2] >> v[3];
        const bool finite = std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]);
        if (r.end() == 0 && !finite) {
          // A value beyond a 4-byte real.
          std::string bad;
          fio::backspace(U);
          fio::read_line(U, bad);
          return blocco_rotto(bad);
        }
        if (r.end() != 0) {
          // A record cut short by a caption: the caption is read next.
          fio::backspace(U);
          std::string bad;
          fio::read_line(U, bad);
          char c = CHECKSTRING(bad);
          if (c == ' ' || c == C) {
            fio::backspace(U);
            continue;
          }
          return blocco_rotto(bad);
        }
        TEMPO = v[0];
        if (scrive && !leggi.scrivi(v[0], v[1], v[2], v[3])) return legge_non_scritta(leggi);
      }
      if (scrive && !leggi.chiudi()) return legge_non_scritta(leggi);
    }
  }
  return true;
}

}  // namespace

void READ_LDM_SELTRO(int U, char C) {
  LeggiInArrivo leggi(UNIT_LDM, TAG_LDM_OPEN, TAG_LDM);
  if (leggi_blocchi(U, C, leggi)) leggi_al_posto(leggi);
}

bool READC21(std::string_view FILE, bool SECTIONS) {
  int U = GETUNIT();
  if (U == 0) return false;
  int ierr = 0;
  JOPEN(U, FILE, "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_READC21);
  if (ierr != 0) {
    FILE_NON_LETTO(FILE, " Impossibile aprire il file .vrl");
    return false;
  }
  fio::rewind(U);

  // 1-2. Keep every table; forces and the drivers' law types start from zero.
  save_tables();
  INIZIAF();
  for (int h = 1; h <= 4; ++h) {
    LEGINP.NINP(h) = 0;
    for (int j = 1; j <= 40; ++j) {
      LEGINP.ISOTTP(j, h) = 0;
      for (int k = 1; k <= 30; ++k) {
        LEGINP.TYPELEG(k, j, h) = 0;
        for (int c = 1; c <= 2; ++c) {
          LEGINP.VI_VF(c, k, j, h) = 0.0f;
          LEGINP.AI_AF(c, k, j, h) = 0.0f;
        }
      }
    }
  }

  // 3-8. Main body.
  float area[4] = {0, 0, 0, 0};
  Corpo corpo(U);
  bool letto = corpo.read(area);
  if (letto) {
    // What the file could not hold again is refused: the mechanism must save.
    int code = VRL_AREA_AMMESSA(area) ? VRL_NON_SCRIVIBILE(true) : 16000;
    if (code != 0) ERRORE(VRL_MSG_LETTURA(code));
    letto = code == 0;
  }
  const std::string name(FILE.substr(0, std::size_t(std::max(0, BLEN(FILE)))));
  if (!letto) {
    restore_tables();
    JCLOSE(U, TAG_READC21);
    ERRORE("Impossibile caricare " + name);
    return false;
  }

  // 9. Appended sections.
  if (SECTIONS) {
    // Gears and guides of every level give way to those of the file; a malformed
    // guide section brings the mechanism that was there back whole.
    CopiaGuide guide_prima;
    guide_prima.prendi();
    CopiaIngr ingr_prima;
    ingr_prima.prendi();
    CANCELLA_INGR_GUIDE();
    // The law files are put in place only once the whole file is accepted.
    LeggiInArrivo leggi(UNIT_LDM, TAG_LDM_OPEN, TAG_LDM);
    const bool leggi_lette = leggi_blocchi(U, '@', leggi);
    // The pictures held are kept aside until the sections have been read whole.
    static FArray<MyBmp, Dim<1, 4>> bmp_prima, bmp_nuove;
    PRENDI_BITMAP(bmp_prima);
    if (leggi_lette) READ_BMP_SELTRO(U, '@');
    if (!leggi_lette || !LEGGI_INGR(U) || !LEGGI_GUIDE(U) || !leggi_al_posto(leggi)) {
      CANCELLA_INGR_GUIDE();
      guide_prima.rimetti();
      ingr_prima.rimetti();
      RIMETTI_BITMAP(bmp_prima);
      restore_tables();
      JCLOSE(U, TAG_READC21);
      ERRORE("Impossibile caricare " + name);
      return false;
    }
    // The guides of the sections put their reference nodes on their first points,
    // which moves the links at those nodes after their centres were read.
    TIENI_BARICENTRI();
    // The file's pictures stay; those held before are released.
    PRENDI_BITMAP(bmp_nuove);
    RIMETTI_BITMAP(bmp_prima);
    RIMETTI_BITMAP(bmp_nuove);
    for (int g = 1; g <= std::min(NUM_GUIDA(DATAB.LIVELLO), MAX_GUIDE); ++g) EVIDENZIA_GUIDA(g) = 7;
  }
  // 10-11. Close, and show the working area widened to the viewport.
  JCLOSE(U, TAG_READC21);
  VRL_AREA(area);
  return true;
}

void ARCH_READ_SELTRO(bool& LOAD, bool CHECK) {
  LOAD = false;
  FText<80> name(up_to_nul(NOME_MECCANISMO.view()) + std::string(1, '\0'));
  FText<128> path;
  bool chosen = false;
  std::string dir = GET_DIR_ARCH();
  ASK_FILEQN(0, 0, "Legge dall'archivio", name.span(), path.span(), dir, ".vrl", chosen,
             "Varlo files  (*.Vrl)", true);
  if (!chosen) return;
  if (!LEXIST(path.view())) {
    ERRORE("Il Meccanismo non e' in Archivio");
    return;
  }
  std::string chosen_path = up_to_nul(path.view());
  LOAD = READC21(chosen_path, true);
  if (!LOAD) return;
  NOMECORRENTE = chosen_path;
  ELIMINA_TAB(DATAB.LIVELLO);
  if (CHECK) {
    bool ok = false;
    EQUAUT(ok);
    if (!ok) ERRORE("File Sistema Articolato Non Completo..\nPremi un Tasto..");
  }
}

void READCO1() { READC21(NOMETRAS.view(), false); }
