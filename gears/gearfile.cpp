/*
 * Writes gear records as annotated text and reads them back, either as the gear section for four
 * levels or as a copy file of the current level's gears. Both forms share scrivi_ingranaggio and
 * the Lettore class, so a change to the line layout must be made on both sides. Lettore turns
 * keywords into a mode and appends the records of accepted data lines directly to the level's
 * linked lists. A read that fails midway has therefore already added records, which LEGGI_INGR2
 * erases.
 */
#include "gears/gearfile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "gears/gears.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int UNIT_COPIA = 28;
constexpr std::string_view TAG_COPIA = "File: Libwr / [S]: Writc2()";
const char* const STELLE = "!*******************************************";
const char* const TRATTINI = "! ------------------------------------------";

// The field of a gear's reals: the general form in the gear section, the exponent
// form in the copy file.
fio::Field campo(bool esponente) { return {esponente ? 'E' : 'G', 12, 5}; }

std::string reale(double x, bool esponente) { return fio::fmt(x, campo(esponente)); }

// Lines 8 to 18 of a gear: keyword, caption, gear line, element list.
void scrivi_ingranaggio(int U, const REC_INGR* G, bool esponente) {
  // The keywords INGRANAGGIO and RDP put the reader into the mode for the lines that follow. The
  // captions and rules start with an exclamation mark, so the reader skips them.
  fio::write_line(U, " INGRANAGGIO");
  fio::write_line(U, "");
  fio::write_line(U, std::string("!INGRANAGGIO       TIPO         K1              K2    ") +
                         "         K3             N1    N2    N3    N4  SCELTA");
  fio::write_line(U, "");
  std::string s = "     " + fio::fmt_i(G->NUMERO, 2) + std::string(12, ' ') + fio::fmt_i(G->TIPO, 2);
  for (int k = 1; k <= 3; ++k) s += "    " + reale(G->KK(k), esponente);
  s += "    ";
  for (int k = 1; k <= 4; ++k) s += "   " + fio::fmt_i(G->NN(k), 3);
  s += "   " + fio::fmt_i(G->SCELTA, 3);
  fio::write_line(U, s);
  fio::write_line(U, " RDP");
  fio::write_line(U, "");
  fio::write_line(U, TRATTINI);
  fio::write_line(U, "!  NUMRDP    TIPO     K      NODO1    NODO2 ");
  fio::write_line(U, TRATTINI);
  for (const REC_RDP* P = G->PRIMO_RDP; P != nullptr; P = P->SUCC) {
    std::string e = "     " + fio::fmt_i(P->NUMRDP, 2) + "     " + std::string(1, P->TIPO) + "    " +
                    reale(P->K, esponente) + "    " + fio::fmt_i(P->NODO1, 3) + "     " + fio::fmt_i(P->NODO2, 3);
    fio::write_line(U, e);
  }
}

bool intero(const std::string& t, int& v) {
  long long r = 0;
  // The limits make the conversion to int below free of overflow.
  if (!fio::parse_int(t, -2147483647LL, 2147483647LL, r)) return false;
  v = int(r);
  return true;
}

bool numero(const std::string& t, double& x) {
  std::string s;
  if (!fio::real_text(t, s)) return false;
  x = std::strtod(s.c_str(), nullptr);
  // A number too large for a double comes back from strtod as infinity and is refused here.
  return std::isfinite(x);
}

// A real of a gear, held as its field gives it back when written and read again.
bool numero_scritto(const std::string& t, bool esponente, double& x) {
  // Both forms carry five significant digits, so 1.234567 is held as 1.2346 and another save and
  // read does not change it.
  return numero(t, x) && fio::as_written(x, campo(esponente));
}

// The reader of a gear section (LIVELLI true) or of the copy file (the gears go to
// the current level). Every check that fails shows its message and gives false.
class Lettore {
 public:
  Lettore(int U, bool livelli) : U_(U), livelli_(livelli) {
    // In a gear section L_ stays 0 until a level number is read, and leggi refuses gear data
    // before that.
    if (!livelli_) L_ = DATAB.LIVELLO;
  }
  bool leggi();

 private:
  // NESSUNO applies before the first keyword and again after a level number; no data line is
  // accepted in it.
  enum Modo { NESSUNO, LIVELLO, GEAR, ELEMENTO };
  bool errore(const char* motivo) {
    fio::ListLine l;
    l << "ERRORE ALLA RIGA " << riga_ << motivo;
    ERRORE(l.str());
    return false;
  }
  bool errore_riga() {
    fio::ListLine l;
    l << "ERRORE NEL FILE DI INPUT ALLA RIGA " << riga_;
    ERRORE(l.str());
    return false;
  }
  // The gear read last must have two elements at least.
  bool chiudi_gear() {
    // Called wherever a gear can end: at the next keyword that closes it, at the next gear line,
    // at GUIDE and at the end of the file. With no gear open it passes.
    if (gear_ != nullptr && (gear_->ULTIMO_RDP == nullptr || gear_->ULTIMO_RDP->NUMRDP < 2))
      return errore(": RDP NON DEFINITA");
    return true;
  }
  bool nodo(int n, int minimo) const { return n >= minimo && n <= DATAB.NNODI(L_) && n <= 300; }
  bool riga_gear(const std::string& testo);
  bool riga_elemento(const std::string& testo);

  int U_;
  bool livelli_;
  int riga_ = 0, L_ = 0, G_ = 0, P_ = 0;
  Modo modo_ = NESSUNO;
  REC_INGR* gear_ = nullptr;
};

// Parses and checks the whole line before allocating, so a refused line adds nothing to the lists.
bool Lettore::riga_gear(const std::string& testo) {
  const std::vector<std::string> v = fio::split_values(testo);
  int g = 0, tipo = 0, scelta = 0;
  double k[3];
  int nn[4];
  if (v.size() < 10 || !intero(v[0], g) || !intero(v[1], tipo)) return errore_riga();
  for (int i = 0; i < 3; ++i)
    if (!numero_scritto(v[2 + i], !livelli_, k[i])) return errore_riga();
  for (int i = 0; i < 4; ++i)
    if (!intero(v[5 + i], nn[i])) return errore_riga();
  if (!intero(v[9], scelta)) return errore_riga();
  // Several gear lines may follow one INGRANAGGIO keyword, so the gear before this one is checked
  // here too.
  if (!chiudi_gear()) return false;
  // Gears numbered 1, 2, ... up to 30 within the level, of a kind 1..6.
  const int atteso = (livelli_ ? G_ : NINGR(L_)) + 1;
  // Numbers must run without gaps: after gear 2 only 3 is accepted. The copy form counts on from
  // NINGR, the section form from the last gear read in this level.
  if (g != atteso || g > MAX_INGR || tipo < 1 || tipo > 6 || scelta < 0 || scelta > 2) return errore_riga();
  if (tipo != 6)
    for (int i = 0; i < 4; ++i)
      if (nn[i] != 0 && !nodo(nn[i], 1)) return errore_riga();
  REC_INGR* R = new REC_INGR;
  R->NUMERO = g;
  R->TIPO = tipo;
  R->SCELTA = scelta;
  // For kind 6 the K and node columns must still be readable, but they are neither checked against
  // the nodes nor stored.
  if (tipo != 6) {
    for (int i = 0; i < 3; ++i) R->KK(i + 1) = k[i];
    for (int i = 0; i < 4; ++i) R->NN(i + 1) = nn[i];
  }
  // Appends at the tail. PREC has to take the old last record before VETT_LAST moves on, and the
  // first gear also becomes the head.
  R->PREC = VETT_LAST(L_);
  if (VETT_LAST(L_)) VETT_LAST(L_)->SUCC = R;
  else VETT_INGR(L_) = R;
  VETT_LAST(L_) = R;
  NINGR(L_) = g;
  G_ = g;
  P_ = 0;
  gear_ = R;
  INGR_TESTA = VETT_INGR(L_);
  INGR_CODA = R;
  return true;
}

// Needs an open gear: leggi enters ELEMENTO only when gear_ is set. The type letter may be in
// either case and is stored as a capital.
bool Lettore::riga_elemento(const std::string& testo) {
  const std::vector<std::string> v = fio::split_values(testo);
  int p = 0, n1 = 0, n2 = 0;
  double k = 0.0;
  if (v.size() < 5 || !intero(v[0], p) || !numero_scritto(v[2], !livelli_, k) || !intero(v[3], n1) || !intero(v[4], n2))
    return errore_riga();
  std::string lettera = v[1];
  for (char& c : lettera) c = char(std::toupper(static_cast<unsigned char>(c)));
  const int atteso = gear_->ULTIMO_RDP ? gear_->ULTIMO_RDP->NUMRDP + 1 : 1;
  if (p != atteso || p > MAX_RDP || (lettera != "R" && lettera != "C")) return errore_riga();
  // An R element needs NODO1 of 2 or more, because the drawing also uses the node numbered one
  // lower.
  if (!nodo(n1, lettera == "R" ? 2 : 1) || !nodo(n2, 1)) return errore_riga();
  REC_RDP* R = new REC_RDP;
  R->NUMRDP = p;
  R->TIPO = lettera[0];
  R->K = k;
  R->NODO1 = n1;
  R->NODO2 = n2;
  R->PREC = gear_->ULTIMO_RDP;
  if (gear_->ULTIMO_RDP) gear_->ULTIMO_RDP->SUCC = R;
  else gear_->PRIMO_RDP = R;
  gear_->ULTIMO_RDP = R;
  P_ = p;
  return true;
}

// Reads line by line until the file ends or, in a gear section, until GUIDE. Keywords are tested
// before data, and a data line is interpreted by the mode that the last keyword set.
bool Lettore::leggi() {
  std::string line;
  for (;;) {
    const int ios = fio::read_line(U_, line);
    // The end of the file is a normal end, but the last gear must still have its two elements.
    if (ios == fio::IOS_EOF) return chiudi_gear();
    ++riga_;
    if (ios != 0) return errore_riga();  // a line too long to read
    if (!line.empty() && line[0] == '!') continue;
    std::string testo = line.substr(0, line.find('!'));
    std::string key;
    // Blanks are dropped and letters raised for the comparison only, so " Rdp " matches RDP; data
    // lines are split from the unchanged text.
    for (char c : testo)
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') key += char(std::toupper(static_cast<unsigned char>(c)));
    if (key.empty()) continue;
    if (livelli_ && key == "GUIDE") {
      if (!chiudi_gear()) return false;
      // GUIDE opens the next section, so the line is put back for whoever reads that one.
      fio::backspace(U_);
      return true;
    }
    if (livelli_ && key == "LIVELLO") {
      if (!chiudi_gear()) return false;
      // Without this an element line after the new level number could still be added to the last
      // gear of the previous level.
      gear_ = nullptr;
      G_ = P_ = 0;
      modo_ = LIVELLO;
      continue;
    }
    if (key == "INGRANAGGIO") {
      if (!chiudi_gear()) return false;
      gear_ = nullptr;
      P_ = 0;
      modo_ = GEAR;
      continue;
    }
    if (key == "RDP") {
      if (gear_ == nullptr) return errore(":INGRANAGGIO NON DEFINITO");
      modo_ = ELEMENTO;
      continue;
    }
    // A data line.
    if (modo_ == LIVELLO) {
      const std::vector<std::string> v = fio::split_values(testo);
      int l = 0;
      if (v.empty() || !intero(v[0], l)) return errore_riga();
      // A level outside 1..4, or one whose gears were read already.
      if (l < 1 || l > 4 || VETT_INGR(l) != nullptr) return errore(": LIVELLO NON CORRETTO");
      L_ = l;
      modo_ = NESSUNO;
      continue;
    }
    // A gear line needs only a level; any other data line also needs an open gear.
    if (L_ == 0 || (modo_ != GEAR && gear_ == nullptr)) return errore(":INGRANAGGIO NON DEFINITO");
    if (modo_ == GEAR) {
      if (!riga_gear(testo)) return false;
      continue;
    }
    if (modo_ != ELEMENTO) return errore(": RDP NON DEFINITA");
    if (!riga_elemento(testo)) return false;
  }
}

}  // namespace

void SALVA_INGR(int U) {
  fio::write_line(U, " INGRANAGGI");
  for (int l = 1; l <= 4; ++l) {
    // Levels without gears are left out; if all four are empty, only the heading is written.
    if (VETT_INGR(l) == nullptr) continue;
    fio::write_line(U, "");
    fio::write_line(U, STELLE);
    fio::write_line(U, "LIVELLO");
    fio::write_line(U, fio::fmt_i(l, 2));
    fio::write_line(U, "");
    fio::write_line(U, STELLE);
    for (const REC_INGR* G = VETT_INGR(l); G != nullptr; G = G->SUCC) {
      scrivi_ingranaggio(U, G, false);
      if (G->SUCC) fio::write_line(U, "");
    }
  }
}

// The heading INGRANAGGI is not a keyword of the reader, so it must have been read before this
// call. The lists of the levels to be read must be empty, or their level number is refused.
bool LEGGI_INGR(int U) {
  Lettore r(U, true);
  return r.leggi();
}

std::string NOME_INGR() {
  return SCRATCH_NAME(SCR_INGR);
}

bool SALVA_INGR2() {
  const int L = DATAB.LIVELLO;
  // With no gears no file is written; LEGGI_INGR2 recognises such a level by NINGROLD, not by a
  // missing file.
  if (VETT_INGR(L) == nullptr) return true;
  const std::string nome = NOME_INGR();
  int ierr = 0;
  JOPEN(UNIT_COPIA, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_COPIA);
  if (ierr != 0) {
    ERRORE(" ERRORE NELL`APERTURA DEL FILE `" + nome + "`");
    return false;
  }
  fio::rewind(UNIT_COPIA);
  for (const REC_INGR* G = VETT_INGR(L); G != nullptr; G = G->SUCC) {
    scrivi_ingranaggio(UNIT_COPIA, G, true);
    if (G->SUCC) fio::write_line(UNIT_COPIA, "");
  }
  // Flushing before the close brings out write errors, such as a full disk, while they can still
  // be reported.
  const int ios = fio::flush(UNIT_COPIA);
  JCLOSE(UNIT_COPIA, TAG_COPIA);
  if (ios != 0) {
    ERRORE(" ERRORE NELL`APERTURA DEL FILE `" + nome + "`");
    return false;
  }
  return true;
}

bool LEGGI_INGR2() {
  const int L = DATAB.LIVELLO;
  // Must come first: the reader appends to the lists and expects the first number to follow NINGR.
  ERASE_TUTTI_INGR(L);
  if (NINGROLD(L) == 0) return true;
  const std::string nome = NOME_INGR();
  int ierr = 0;
  // A missing file is given an error code of its own so that it takes the same path as a failed
  // open.
  if (LEXIST(nome)) JOPEN(UNIT_COPIA, nome, "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_COPIA);
  else ierr = -1;
  if (ierr != 0) {
    ERRORE(" ERRORE NELLA LETTURA DEL FILE `" + nome + "`\nIL LIVELLO RESTA SENZA INGRANAGGI");
    return false;
  }
  fio::rewind(UNIT_COPIA);
  Lettore r(UNIT_COPIA, false);
  const bool ok = r.leggi();
  JCLOSE(UNIT_COPIA, TAG_COPIA);
  if (!ok) {
    // Gears added before the bad line are removed, so the level ends with none rather than with a
    // part of them.
    ERASE_TUTTI_INGR(L);
    ERRORE(" ERRORE NELLA LETTURA DEL FILE `" + nome + "`\nIL LIVELLO RESTA SENZA INGRANAGGI");
    return false;
  }
  INGR_TESTA = VETT_INGR(L);
  INGR_CODA = VETT_LAST(L);
  return true;
}
