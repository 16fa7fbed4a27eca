/*
 * Saves the mechanism held in the shared tables as caption-and-value text that READC21 can read
 * back, and appends law values, pictures, gears and guides when a complete save is asked for.
 * WRITC21 passes one Out through the section writers in the reader's order: head, levels, working
 * area and jam data, then masses and forces. SALVA_FILE_VRL keeps that unit open, lets the section
 * writers continue on it, and closes or abandons it at the end. Line order, and in places the
 * column, is a contract with the reader, so a change here needs its match there.
 */
#include "files/vrlwrite.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "files/lawname.h"
#include "files/mechname.h"
#include "forces/barycentre.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gearfile.h"
#include "graphics/bitmapfile.h"
#include "graphics/primitives.h"
#include "guides/guidefile.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/os.h"
#include "platform/units.h"
#include "files/vrlfields.h"

namespace {

// The two units must differ: a law file is open on UNIT_LDM while its values are being written to
// the mechanism file on UNIT_VRL.
constexpr int UNIT_VRL = 10;
constexpr int UNIT_LDM = 4;
constexpr std::string_view TAG_WRITC21 = "File:Libwr2/[S]:writc21()";
constexpr std::string_view TAG_LDM = "File:archivio/[S]:write_ldm_seltro()";
constexpr std::string_view SEP = "@  ";

const std::string MSG_100 = "100 -> ERRORE NELL`APERTURA DEL FILE `TRASF.DAT`";
const std::string MSG_101 = "101 -> ERRORE NELLA SCRITTURA DEL FILE `TRASF.DAT`";
const std::string MSG_102 = "102 -> ERRORE NELLA CHIUSURA DEL FILE `TRASF.DAT`";

// Most values are read back list-directed, so these blanks only have to separate them. The name,
// the title, the jam flag and the table names are cut out by column, and there the count of blanks
// is part of the format.
std::string B(int n) { return std::string(std::size_t(n), ' '); }
std::string I(long long v, int w) { return fio::fmt_i(v, w); }
std::string N(float x) { return fio::fmt_num_exact(x); }

// The reader passes the name, the title and the table names through the same VRL_TESTO.
std::string T(std::string_view s) { return VRL_TESTO(s); }

// Lines of one file; after the first failed write nothing more is written.
struct Out {
  int u;
  // Holds the first failure, so the section writers need no checks of their own and the caller
  // tests it once at the end.
  int ios = 0;
  void operator()(std::string_view s) {
    if (ios == 0) ios = fio::write_line(u, s);
  }
};

void head(Out& w) {
  w("@    File Sistema Articolato creato da VARLO");
  w("@    Versione File ASCII  -  Dicembre 1994");
  w(SEP);
  w("@    Descrizione");
  w("@    Nome File");
  w(SEP);
  // An unnamed mechanism has a blank name line, which the reader takes as the name.
  w(B(5) + T(NOME_MECCANISMO.view()));
  w(SEP);
  w("@     Commento");
  w(SEP);
  // Two blanks put the title at column 3, where the reader starts its 61-character field.
  w(B(2) + T(TITOLO_LAVORO.view()));
  w(SEP);
  w("@    Numero Nodi/Livello");
  w(SEP);
  std::string l;
  for (int h = 1; h <= 4; ++h) l += B(h == 1 ? 6 : 5) + I(DATAB.NNODI(h), 3);
  w(l);
  w(SEP);
  w("@    Livello Attuale ");
  w(SEP);
  w(B(6) + I(DATAB.LIVELLO, 3));
  w(SEP);
  w("@    Puntatore Livello Presente (=0-->Liv.Vuoto,=1-->Liv.Pres.)");
  w("@       1               2               3               4");
  w(SEP);
  l.clear();
  for (int h = 1; h <= 4; ++h) l += B(h == 1 ? 6 : 12) + I(DATAB.VERCO(h), 2);
  w(l);
  w(SEP);
}

void nodes(Out& w, int h) {
  w("@    Descrizione LIVELLO" + B(5) + I(h, 2));
  w(SEP);
  w("@    Nodo        XM               YM      Kod.V.  Pumec  Puug   Elem  Ipen");
  w(SEP);
  int n = DATAB.NNODI(h);
  // An empty level has no node rows. The blank line does no harm, because the reader's next step
  // passes over empty lines.
  if (n < 1) {
    w("");
    return;
  }
  if (n > MAXNODI) n = MAXNODI;
  for (int i = 1; i <= n; ++i) {
    // The row number is for people: the reader discards it and stores the rows by position, so
    // they must go out in node order without gaps.
    w(B(5) + I(i, 3) + B(1) + N(DATAB.XM(i, h)) + B(2) + N(DATAB.YM(i, h)) + B(2) +
      I(DATAB.KOD(i, h), 3) + B(4) + I(DATAB.PUMEC(i, h), 3) + B(4) + I(DATAB.PUUG(i, h), 3) +
      B(4) + I(DATAB.ELEM(i, h), 3) + B(4) + I(DATAB.IPEN(i, h), 3));
  }
}

// Both the main body and the law block take their driver range from here, so they agree on which
// drivers exist. A count of zero or less makes the callers' loops empty.
int drivers_of(int h) {
  int n = LEGINP.NINP(h);
  return n > 40 ? 40 : n;
}

// Writes the blocks of all the drivers of a level before any law parameters. The reader needs this
// order: it collects ISOTTP and NTRAT for the whole level first, and they tell it how many
// segments follow.
void driver_blocks(Out& w, int h) {
  w(SEP);
  w("@    Numero Moventi  Passo Analisi          T.Max.");
  w(SEP);
  w(B(7) + I(LEGINP.NINP(h), 3) + B(10) + N(LEGINP.PASSO(h)) + B(8) + N(LEGINP.TMAX(h)));
  w(SEP);
  int nd = drivers_of(h);
  if (nd < 1) {
    w("");
    return;
  }
  for (int j = 1; j <= nd; ++j) {
    w("@    Movente No.  " + I(j, 2));
    w(SEP);
    w("@    Tipo Legge di Moto  Ciclo Base");
    w(SEP);
    w(B(9) + I(LEGINP.ITIPO(j, h), 3) + B(16) + I(LEGINP.ISOTTP(j, h), 3));
    w(SEP);
    w("@     NVETDIP       NODINP1     NODINP2");
    w(SEP);
    w(B(9) + I(LEGINP.NVETDIP(j, h), 3) + B(9) + I(LEGINP.NODINP1(j, h), 3) + B(9) +
      I(LEGINP.NODINP2(j, h), 3));
    w(SEP);
    w("@     T.Inizio            T.Fine           T.Sincro.          T.Ciclo");
    w(SEP);
    w(B(3) + N(LEGINP.TINIZ(j, h)) + B(5) + N(LEGINP.TFINE(j, h)) + B(5) + N(LEGINP.TSIN(j, h)) +
      B(5) + N(LEGINP.TCICLO(j, h)));
    w(SEP);
    w("@    No.Cicli");
    w(SEP);
    w(B(5) + I(LEGINP.NCICLI(j, h), 3));
    w(SEP);
    w("@    Nome File Legge di Moto");
    w(SEP);
    // This line is written even when the name is blank. The reader skips only captions before it,
    // so the next line is always taken as the name.
    w(B(5) + T(LEGINP.FILEIN(j, h).view()));
    w(SEP);
    w("@    No.Tratti");
    w(SEP);
    w(B(5) + I(LEGINP.NTRAT(j, h), 3));
  }
}

void segment(Out& w, int k, int j, int h) {
  int shape = LEGINP.ISOTTPT(k, j, h);
  int typeleg = LEGINP.TYPELEG(k, j, h);
  // Shapes 1..5 with their own end velocities are marked by adding 49 to the code.
  // A segment without a shape keeps its plain code, so the reader expects no
  // velocity line for it.
  bool own_vel = typeleg == 1 && shape >= 1 && shape < 6;
  // For example, shape 3 with TYPELEG 1 goes out as 52; the reader sees a code from 50 up, sets
  // TYPELEG to 1 and takes 52 - 49 = 3 as the shape.
  int code = own_vel ? shape + 49 : shape;
  w(SEP);
  w("@    Tratto " + I(k, 3));
  w(SEP);
  w("@    T.Fine Tratto  Alzata Fine Tr.  ISOTTPT");
  w(SEP);
  w(B(3) + N(LEGINP.TEFG(k, j, h)) + B(6) + N(LEGINP.HF(k, j, h)) + B(6) + I(code, 2));
  w(SEP);
  // Ten parameters on two lines: part 0 gives 1 to 5, part 1 gives 6 to 10. The reader takes the
  // second line straight after the first, so no caption may come between them.
  for (int part = 0; part < 2; ++part) {
    std::string l = B(4);
    for (int p = 1; p <= 5; ++p) {
      if (p > 1) l += B(3);
      l += N(LEGINP.DAL(part * 5 + p, k, j, h));
    }
    w(l);
  }
  std::string vel = B(4) + N(LEGINP.VI_VF(1, k, j, h)) + B(3) + N(LEGINP.VI_VF(2, k, j, h));
  const std::string cap_v = "@      Vel. iniziale      Vel. finale";
  // These cases must select the same segments as the reader's own test on shape, TYPELEG and
  // DAL(4). If the two disagree, the reader takes the following line for velocities, or velocities
  // for the next step.
  if (own_vel) {
    w(cap_v);
    w(vel);
  } else if (shape == 12 || shape == 13) {
    w("@      Vel. iniziale      Vel. finale     Acc. iniziale      Acc. finale");
    w(vel + B(3) + N(LEGINP.AI_AF(1, k, j, h)) + B(3) + N(LEGINP.AI_AF(2, k, j, h)));
  } else if ((shape == 14 && LEGINP.DAL(4, k, j, h) == 1.0f) || shape == 15) {
    w(cap_v);
    w(vel);
  }
}

void law_parameters(Out& w, int j, int h) {
  w(SEP);
  w("@        Parametri Definizione Legge di Moto");
  w(SEP);
  // Law types up to 2 have one segment for each NTRAT; the others keep their data in segment 4
  // alone, whatever NTRAT says.
  if (LEGINP.ISOTTP(j, h) <= 2) {
    int nt = LEGINP.NTRAT(j, h);
    if (nt > 30) nt = 30;
    for (int k = 1; k <= nt; ++k) segment(w, k, j, h);
  } else {
    segment(w, 4, j, h);
  }
  w(SEP);
}

void working_area_and_jam(Out& w) {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  w("@    Definizione limiti Area di Lavoro:");
  w(SEP);
  w("@    TMinVX      TMaxVX      TMinVY      TMaxVY");
  w(SEP);
  w(B(3) + N(x1) + B(5) + N(x2) + B(5) + N(y1) + B(5) + N(y2));
  w(SEP);
  w(SEP);
  w("@     Verifica Impuntamento (F-->no imp.,T-->si imp.)");
  w(SEP);
  // Ten blanks put the three-character flag in columns 11 to 13, the only ones the reader
  // examines.
  w(B(10) + fio::fmt_l(IMPUNTATO, 3));
  w(SEP);
  w("@      Tempo Impuntamento");
  w(SEP);
  w(B(7) + N(TFINE_RIS));
}

// A table's own lines: name (its first 15 characters), point count, points.
void table_lines(Out& w, int t, int o) {
  if (t < 1 || t > 21) {
    w(B(6) + B(15));
    std::string l;
    VRL_LISTA(l, -1);
    w(l);
    return;
  }
  const RecTabella& r = DATIFORZE.TABELLA(t, o);
  // Six blanks and 15 characters fill columns 7 to 21, which is where the reader cuts the name
  // out.
  w(B(6) + T(r.NOME.view().substr(0, 15)));
  int n = r.NULTIMO;
  if (n > 200) n = 200;
  std::string l;
  VRL_LISTA(l, n);
  w(l);
  // The count is the index of the last point, not the number of points: with n = 2, points 0, 1
  // and 2 give three lines.
  for (int i = 0; i <= n; ++i) {
    l.clear();
    VRL_LISTA(l, r.X(i));
    VRL_LISTA(l, r.Y(i));
    w(l);
  }
}

void masses_and_forces(Out& w, int o) {
  w(SEP);
  w("@      LIVELLO : " + B(3) + I(o, 3));
  w("@      DATI INERZIALI NON STANDARD (T-->Si/F-->No)");
  w(SEP);
  w(B(10) + fio::fmt_l(MASSE.INERZIA(o), 3));
  w(SEP);
  w("@      COMPONENTI CAMPO GRAVITAZIONALE:");
  w(SEP);
  w("@          Gx      Gy");
  w(SEP);
  w(B(4) + N(MASSE.GRAVX(o)) + B(4) + N(MASSE.GRAVY(o)));
  // Without inertial data the level's section ends here, and the reader stops at the same flag.
  if (!MASSE.INERZIA(o)) return;

  w(SEP);
  w("@      NUMERO ELEMENTI/ASTE MECCANISMO");
  w(SEP);
  w(B(12) + I(MASSE.NELEM(o), 3));
  w(SEP);
  w(SEP);
  w("@     ASTA        XGA           YGA            M          J");
  w(SEP);
  int ne = MASSE.NELEM(o);
  if (ne > 75) ne = 75;
  // The rows follow each other without captions, since the reader skips captions once before the
  // first row and not between rows.
  for (int v = 1; v <= ne; ++v) {
    std::string x, y;
    BARICENTRO_SCRITTO(v, o, x, y);
    w(B(4) + I(v, 4) + B(4) + x + B(3) + y + B(3) + N(MASSE.M(v, o)) + B(3) + N(MASSE.MJ(v, o)));
  }

  w(SEP);
  w("@      NUMERO TOTALE FORZE/COPPIE - NUM. TABELLE:");
  w(SEP);
  // Both counts must share one line: the reader takes the force count, steps back and reads the
  // line again for the table count.
  w(B(12) + I(DATIFORZE.TOTFORZE(o), 3) + B(5) + I(DATIFORZE.NUM_TAB(o), 3));
  int nf = DATIFORZE.TOTFORZE(o);
  if (nf < 1) return;
  if (nf > MAX_FORZE) nf = MAX_FORZE;
  w(SEP);
  w("@     FORZE E COPPIE PRESENTI SU NODI E ASTE DEL MECCANISMO:");
  w(SEP);
  w("@      TIPO      NODO/ASTA        PARAMETRI");
  w(SEP);
  w("@   due righe per ogni entita':prima riga -->interi");
  w(SEP);
  // Each force is a line of integers followed directly by a line of reals. Integers 4 and 5 are
  // table numbers, 0 meaning no table.
  for (int v = 1; v <= nf; ++v) {
    std::string l = B(5) + I(DATIFORZE.MFORZE(v, 1, o), 3);
    for (int k = 2; k <= 6; ++k) l += B(6) + I(DATIFORZE.MFORZE(v, k, o), 6);
    w(l);
    l.clear();
    for (int k = 1; k <= 6; ++k) l += B(2) + N(DATIFORZE.MFORZE1(v, k, o));
    w(l);
    int t1 = DATIFORZE.MFORZE(v, 4, o), t2 = DATIFORZE.MFORZE(v, 5, o);
    if (t1 != 0) {
      w(SEP);
      w("@      Dati Tabella:");
      w(SEP);
      w("@         MODO         PERIODO");
      w(SEP);
      // Mode and period are written once, from the first table; on reading, the second table
      // receives the same pair. A force with only a second table gets no such line, and the reader
      // then uses 1 and 1.
      int mode = 1, period = 1;
      if (t1 >= 1 && t1 <= 21) {
        mode = DATIFORZE.TABELLA(t1, o).MODO_INTERP;
        period = DATIFORZE.TABELLA(t1, o).MODO_FUORI;
      }
      w(B(6) + I(mode, 3) + B(6) + I(period, 3));
      table_lines(w, t1, o);
    }
    // No caption goes before the second table, because the reader takes the very next line as its
    // name.
    if (t2 != 0) table_lines(w, t2, o);
    w(SEP);
    w(SEP);
  }
}

// The name of a fixed field: up to its first NUL, without trailing blanks.
std::string field_name(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

// Returns VRL_OK or the code of the first failure. With KEEP_OPEN, U is set and the unit left open
// even after a failed write, and the caller must close or abandon it. After a refused value or a
// failed open, U is left unchanged.
int WRITC21(std::string_view FILE, bool KEEP_OPEN, int& U) {
  // A value the file cannot hold is refused before the file is touched.
  if (int code = VRL_NON_SCRIVIBILE(true); code != 0) {
    ERRORE(VRL_MSG_SCRITTURA(code));
    return VRL_ERR_VALORE;
  }
  int ierr = 0;
  JOPEN(UNIT_VRL, FILE, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_WRITC21);
  if (ierr != 0) {
    FILE_NON_SCRITTO(FILE, MSG_100);
    return VRL_ERR_APERTURA;
  }
  // The previous content is replaced.
  fio::rewind(UNIT_VRL);
  fio::endfile(UNIT_VRL);
  Out w{UNIT_VRL};
  head(w);
  // Levels marked absent get no section; the reader knows this from the VERCO flags in the head.
  for (int h = 1; h <= 4; ++h) {
    if (DATAB.VERCO(h) == 0) continue;
    nodes(w, h);
    int n = DATAB.NNODI(h) > MAXNODI ? MAXNODI : DATAB.NNODI(h);
    for (int i = 1; i <= n; ++i) DEBUGPUMEC(i, h, "in Writc21( )");
    driver_blocks(w, h);
    for (int j = 1; j <= drivers_of(h); ++j) law_parameters(w, j, h);
  }
  working_area_and_jam(w);
  for (int o = 1; o <= 4; ++o) {
    if (DATAB.VERCO(o) != 0) masses_and_forces(w, o);
  }
  int status = VRL_OK;
  if (w.ios != 0) {
    FILE_NON_SCRITTO(FILE, MSG_101);
    status = VRL_ERR_SCRITTURA;
  }
  if (KEEP_OPEN) {
    U = UNIT_VRL;
    return status;
  }
  int cerr = 0;
  JCLOSEERR(UNIT_VRL, cerr, TAG_WRITC21);
  if (cerr != 0) {
    FILE_NON_SCRITTO(FILE, MSG_102);
    // An earlier write failure keeps its code; the close error replaces only VRL_OK.
    if (status == VRL_OK) status = VRL_ERR_CHIUSURA;
  }
  return status;
}

// Appends one block for each driver with ISOTTP 2, closed by FINE_LDM. Blocks carry no driver
// number and are matched by order alone, so a driver without usable values still gets its end
// line.
int WRITE_LDM_SELTRO(int U) {
  int status = VRL_OK;
  Out w{U};
  std::string l;
  float rec[4];
  for (int h = 1; h <= 4; ++h) {
    if (DATAB.VERCO(h) == 0) continue;
    for (int j = 1; j <= drivers_of(h); ++j) {
      if (LEGINP.ISOTTP(j, h) != 2) continue;
      // A law without a file name has no values: its block is empty, as the reader
      // (which reports the name) passes it over.
      if (LAW_PLAIN_NAME(LEGINP.FILEIN(j, h).view()).empty()) {
        w(FINE_LDM);
        continue;
      }
      int ierr = 0;
      JOPEN(UNIT_LDM, LEGINP.FILEIN(j, h).view(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG_LDM);
      if (ierr != 0) {
        // The block is closed all the same, so the blocks stay in step with their
        // drivers; the save is refused by the caller.
        w(FINE_LDM);
        ERRORE("Err.in write_ldm_seltro (premi un tasto)\nMovente No. " + std::to_string(j) +
               " del livello " + std::to_string(h) + ": file legge di moto \"" +
               field_name(LEGINP.FILEIN(j, h).view()) + "\"");
        status = VRL_ERR_LEGGE;
        continue;
      }
      fio::rewind(UNIT_LDM);
      std::size_t got = 0;
      // A law record is four reals: the loop ends at the first read that fails or delivers another
      // length.
      while (fio::read_record_into(UNIT_LDM, rec, sizeof rec, &got) == 0 && got == sizeof rec) {
        // The reader refuses a block holding such a value, so the save must fail too. After the
        // break the end line is still written and the law file closed.
        if (!std::isfinite(rec[0]) || !std::isfinite(rec[1]) || !std::isfinite(rec[2]) || !std::isfinite(rec[3])) {
          ERRORE(VRL_MSG_SCRITTURA(11000) + "\nMovente No. " + std::to_string(j) + " del livello " +
                 std::to_string(h) + ": file legge di moto \"" + field_name(LEGINP.FILEIN(j, h).view()) + "\"");
          status = VRL_ERR_LEGGE;
          break;
        }
        l.clear();
        for (float v : rec) VRL_LISTA(l, v);
        w(l);
      }
      w(FINE_LDM);
      JCLOSE(UNIT_LDM, TAG_LDM);
    }
  }
  // A law failure, already reported with its driver, takes precedence over a write failure, which
  // the caller reports.
  if (w.ios != 0 && status == VRL_OK) status = VRL_ERR_SCRITTURA;
  return status;
}

bool SALVA_FILE_VRL(std::string_view FILE) {
  std::string name = field_name(FILE);
  if (name.empty()) {
    ERRORE(MSG_100);
    return false;
  }
  // The file is written whole or not at all (see fio::open): a save that fails keeps
  // the file as it was.
  int U = 0;
  int st = WRITC21(name, true, U);
  // In these two cases no unit was handed over, so there is nothing to abandon.
  if (st == VRL_ERR_APERTURA || st == VRL_ERR_VALORE) return false;
  if (st == VRL_OK) {
    st = WRITE_LDM_SELTRO(U);
    // Only the law block's write failure is announced here; WRITC21 has already shown its own
    // message.
    if (st == VRL_ERR_SCRITTURA) FILE_NON_SCRITTO(name, MSG_101);
  }
  if (st != VRL_OK) {
    fio::abandon(U);
    return false;
  }
  // The order of laws, pictures, gears and guides is the one in which READC21 reads the sections.
  WRITE_BMP_SELTRO(U, name);
  SALVA_INGR(U);
  SALVA_GUIDE(U);
  int cerr = 0;
  JCLOSEERR(U, cerr, TAG_LDM);
  if (cerr != 0) {
    FILE_NON_SCRITTO(name, MSG_101);
    return false;
  }
  return true;
}

// Writes the main body alone to the work copy, which READCO1 reads back. U stays unused because
// the unit is closed inside.
void WRITCO1() {
  int U = 0;
  WRITC21(NOMETRAS.view(), false, U);
}
