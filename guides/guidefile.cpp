#include "guides/guidefile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/messages.h"
#include "guides/builder.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// The field of every real of a data line.
constexpr fio::Field CAMPO{'F', 14, 5};

void parola(int U, const char* w) {
  fio::ListLine l;
  l << w;
  fio::write_line(U, l.str());
}

void intero(int U, int v) {
  fio::ListLine l;
  l << v;
  fio::write_line(U, l.str());
}

// A line's length as its data line gives it: of its span |S2 - S1| to five decimals
// and the five-decimal values next to it either side, the first that the builder,
// adding it to the abscissa of the joint in 4-byte arithmetic, turns into the far
// end's abscissa held. The length the line was read with is one of the three.
double lunghezza(const REC_TRATTO* T) {
  const bool sopra = T->INDICE > 0;
  const float giunto = sopra ? T->S1 : T->S2, fine = sopra ? T->S2 : T->S1;
  const float campata = std::fabs(T->S2 - T->S1);
  double l = campata;
  if (!fio::as_written(l, CAMPO)) return campata;
  for (double passo : {0.0, -1e-5, 1e-5}) {
    double c = l + passo;
    if (!fio::as_written(c, CAMPO)) continue;
    const float letta = float(c);  // what the reader holds: the 4-byte value of its digits
    if ((sopra ? giunto + letta : giunto - letta) == fine) return c;
  }
  return campata;
}

void scrivi_tratto(int U, const REC_TRATTO* T) {
  const bool sopra = T->INDICE > 0;
  const int lato = sopra ? 1 : -1;
  const float x = sopra ? T->X1 : T->X2, y = sopra ? T->Y1 : T->Y2;
  std::string s = " ";
  auto reale = [&](double v) { s += fio::fmt(v, CAMPO) + "   "; };
  if (T->TIPO == TIPO_ARCO) {
    parola(U, "ARCO");
    reale(x);
    reale(y);
    reale(T->FI1);
    reale(T->FI2);
    reale(T->AMPIEZZA);
    reale(T->RAGGIO);
    s += fio::fmt_i(int(T->VERSO), 2) + "   " + fio::fmt_i(lato, 2) + "   ";
  } else if (T->TIPO == TIPO_RETTA) {
    parola(U, "RETTA");
    reale(x);
    reale(y);
    reale(T->TAN1);
    reale(lunghezza(T));
    s += fio::fmt_i(lato, 2);
  } else {
    return;
  }
  fio::write_line(U, s);
}

bool numero(const std::string& t, float& x) {
  std::string s;
  if (!fio::real_text(t, s)) return false;
  x = std::strtof(s.c_str(), nullptr);
  return std::isfinite(x);
}

bool reale(const std::string& t, float& x) { return numero(t, x) && fio::as_written(x, CAMPO); }

// A polar angle of a guide's first arc, as the guide keeps it (within a turn) and
// the field gives it back: a rounding onto the turn's end is taken round once more.
void polare(float& a) {
  for (int i = 0; i < 4; ++i) {
    float b = a;
    KPIG(b);
    if (!fio::as_written(b, CAMPO) || b == a) return;
    a = b;
  }
}

bool intero_di(const std::string& t, int& v) {
  long long r = 0;
  if (!fio::parse_int(t, -2147483647LL, 2147483647LL, r)) return false;
  v = int(r);
  return true;
}

bool positivo(float x) { return std::isfinite(x) && x > 0.0f; }

}  // namespace

void SALVA_GUIDE(int UNIT) {
  bool qualcuna = false;
  for (int l = 1; l <= 4; ++l) qualcuna = qualcuna || VETTINI_GUIDA(l) != nullptr;
  if (!qualcuna) return;
  parola(UNIT, "GUIDE");
  for (int l = 1; l <= 4; ++l) {
    if (VETTINI_GUIDA(l) == nullptr) continue;
    parola(UNIT, "LIVEL");
    intero(UNIT, l);
    for (const REC_GUIDA* G = VETTINI_GUIDA(l); G != nullptr; G = G->SUCC) {
      // The origin segment first, then the segments above it outwards, then those
      // below it.
      parola(UNIT, "GUIDA");
      intero(UNIT, G->CHIUSA);
      parola(UNIT, "NODO RIFERIMENTO");
      intero(UNIT, G->NODO_RIF);
      const REC_TRATTO* O = G->TRATTO_ORIG;
      const bool chiusa = G->CHIUSA == 1;
      if (O != nullptr) {
        scrivi_tratto(UNIT, O);
        if (O->INDICE > 0) {
          for (const REC_TRATTO* T = O->SUP; T && T != O; T = T->SUP) {
            if (chiusa && (T->INDICE == O->INDICE || T->INDICE < 0)) break;
            scrivi_tratto(UNIT, T);
          }
        }
        for (const REC_TRATTO* T = O->INF; T && T != O; T = T->INF) {
          if (chiusa && (T->INDICE == O->INDICE || T->INDICE > 0)) break;
          scrivi_tratto(UNIT, T);
        }
      }
      parola(UNIT, "END");
    }
  }
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
}

bool LEGGI_PAR_CIR_RETTA(int KIND, const std::string& LINE, int& SIDE) {
  auto& P = PAR_TRATTO;
  const std::vector<std::string> v = fio::split_values(LINE);
  if (KIND == TIPO_ARCO) {
    // Exactly eight values: x, y, two polar angles, span, radius, sense, side.
    float x, y, a1, a2, amp, r;
    int verso, lato;
    if (v.size() != 8 || !reale(v[0], x) || !reale(v[1], y) || !reale(v[2], a1) || !reale(v[3], a2) ||
        !reale(v[4], amp) || !reale(v[5], r) || !intero_di(v[6], verso) || !intero_di(v[7], lato))
      return false;
    if (!positivo(amp) || !positivo(r) || (lato != 1 && lato != -1)) return false;
    if (P.ANGOLO_RADIALE) {
      polare(a1);
      polare(a2);
    }
    P.XI_ARCO = x;
    P.YI_ARCO = y;
    P.AMP_ARCO = amp;
    P.R_ARCO = r;
    P.VERSO_ARCO = verso;
    SIDE = lato;
    if (!P.ANGOLO_RADIALE) {
      // Later elements: the polar angles become tangent directions.
      a1 += float(verso) * PIG_MEZZI;
      KPIG(a1);
      a2 += float(verso) * PIG_MEZZI;
      KPIG(a2);
    }
    P.FI_ARCO = lato == 1 ? a1 : a2;
    return true;
  }
  // A line: exactly five values: x, y, direction, length, side.
  float x, y, ang, len;
  int lato;
  if (v.size() != 5 || !reale(v[0], x) || !reale(v[1], y) || !reale(v[2], ang) || !reale(v[3], len) ||
      !intero_di(v[4], lato))
    return false;
  if (!positivo(len) || (lato != 1 && lato != -1)) return false;
  P.XI_RETTA = x;
  P.YI_RETTA = y;
  P.ANG_RETTA = ang;
  P.LUN_RETTA = len;
  SIDE = lato;
  return true;
}

bool LEGGI_GUIDE(int UNIT) {
  const int livello = DATAB.LIVELLO;
  // 1. Counts and the vector values start from zero.
  NUM_GUIDA.fill(0);
  NUM_CURVE.fill(0);
  PAR_TRATTO.ANGOLO_RADIALE = false;
  for (int i = 1; i <= 204; ++i) KINVET.SVETT(i) = 0.0f;
  int riga_n = 0;
  bool att_livello = false, att_nodo = false, att_chiusa = false;
  bool nodo_letto = false, chiusa_letta = false;
  int guide = 0, elementi = 0, dati = 0, chiusa = 0, tipo = 0;
  bool da_chiudere = false;
  bool livello_letto = false;
  auto errore = [&](const char* motivo) {
    fio::ListLine l;
    l << "ERRORE ALLA RIGA " << riga_n << motivo;
    ERRORE(l.str());
    DATAB.LIVELLO = livello;
    return false;
  };
  auto errore_riga = [&]() {
    fio::ListLine l;
    l << "ERRORE NEL FILE DI INPUT ALLA RIGA " << riga_n;
    ERRORE(l.str());
    DATAB.LIVELLO = livello;
    return false;
  };
  auto chiudi_anello = [&]() {
    REC_GUIDA* G = GUIDA_CORR;
    if (G && G->TRATTO_SUP && G->TRATTO_INF) {
      G->TRATTO_SUP->SUP = G->TRATTO_INF;
      G->TRATTO_INF->INF = G->TRATTO_SUP;
    }
  };
  // A guide that was begun must have got at least one element.
  auto guida_vuota = [&]() { return guide > 0 && att_chiusa; };

  std::string line;
  for (;;) {
    // 2. Next line; the end of the file ends the section.
    const int ios = fio::read_line(UNIT, line);
    if (ios == fio::IOS_EOF) break;
    ++riga_n;
    if (ios != 0) return errore_riga();  // a line too long to read
    // 3. The key: no blanks, up to the first "!", upper case.
    if (!line.empty() && line[0] == '!') continue;
    std::string testo = line.substr(0, line.find('!'));
    std::string key;
    for (char c : testo)
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') key += char(std::toupper(static_cast<unsigned char>(c)));
    if (key.empty()) continue;
    if (key == "GUIDE" && guide == 0 && !livello_letto) {
      // The section's title, when the section before left it to be read again.
      riga_n = 0;
      continue;
    }
    // 4. and 9. The end of a guide closes a ring.
    if (key == "END") {
      if (guida_vuota()) return errore("  : GUIDA SENZA ELEMENTI");
      if (chiusa == 1 || da_chiudere) chiudi_anello();
      da_chiudere = false;
      continue;
    }
    // 5.-6. Level.
    if (key == "LIVEL") {
      if (guida_vuota()) return errore("  : GUIDA SENZA ELEMENTI");
      att_livello = true;
      continue;
    }
    if (att_livello) {
      const std::vector<std::string> v = fio::split_values(testo);
      int l = 0;
      if (v.empty() || !intero_di(v[0], l)) return errore_riga();
      if (l < 1 || l > 4) return errore("  : LIVELLO NON CORRETTO");
      DATAB.LIVELLO = l;
      livello_letto = true;
      att_livello = false;
      continue;
    }
    // 7.-8. Reference node.
    if (key == "NODORIFERIMENTO") {
      att_nodo = true;
      continue;
    }
    if (att_nodo) {
      const std::vector<std::string> v = fio::split_values(testo);
      int n = 0;
      if (v.empty() || !intero_di(v[0], n)) return errore_riga();
      const int L = DATAB.LIVELLO;
      if (L < 1 || L > 4 || n < 1 || n > DATAB.NNODI(L) || n > MAXNODI)
        return errore("  : NODO RIFERIMENTO NON CORRETTO");
      NODO_LETTO = n;
      nodo_letto = true;
      att_nodo = false;
      continue;
    }
    // 10. A guide begins.
    if (key == "GUIDA") {
      if (guida_vuota()) return errore("  : GUIDA SENZA ELEMENTI");
      const int L = DATAB.LIVELLO;
      if (L < 1 || L > 4) return errore("  : LIVELLO NON CORRETTO");
      if (NUM_GUIDA(L) >= MAX_GUIDE) return errore("  : TROPPE GUIDE");
      ++guide;
      ++NUM_GUIDA(L);
      PAR_TRATTO.ANGOLO_RADIALE = true;
      elementi = 0;
      att_chiusa = true;
      chiusa = 0;
      da_chiudere = false;
      nodo_letto = false;
      chiusa_letta = false;
      continue;
    }
    // 11. The closed flag, once per guide (a later line before the first element is a
    // data line without its element).
    if (att_chiusa && !chiusa_letta && elementi == 0 && key != "ARCO" && key != "RETTA") {
      chiusa_letta = true;
      const std::vector<std::string> v = fio::split_values(testo);
      if (v.empty() || !intero_di(v[0], chiusa)) return errore_riga();
      da_chiudere = chiusa == 1;
      continue;
    }
    // 12. An element.
    if (key == "ARCO" || key == "RETTA") {
      if (guide == 0) return errore("  : GUIDA NON DEFINITO");
      tipo = key == "ARCO" ? TIPO_ARCO : TIPO_RETTA;
      dati = 0;
      ++elementi;
      continue;
    }
    // 13. A data line.
    if (guide == 0) return errore("  : GUIDA NON DEFINITO");
    if (elementi == 0) return errore("  : CURVA NON DEFINITA");
    if (dati > 0) return errore("  : TROPPI PARAMETRI");
    int lato = 1;
    if (!LEGGI_PAR_CIR_RETTA(tipo, testo, lato)) return errore_riga();
    ++dati;
    if (tipo == TIPO_ARCO)
      ARCO_CIRC(lato);
    else
      RETTA();
    if (att_chiusa) {
      if (!nodo_letto) return errore("  : NODO RIFERIMENTO NON DEFINITO");
      if (!GUIDA_INPUT_DLG(chiusa, tipo, lato, 1, true)) return errore("  : TROPPE GUIDE");
      PAR_TRATTO.ANGOLO_RADIALE = false;
      att_chiusa = false;
    } else {
      REC_GUIDA* G = GUIDA_CORR;
      if (G == nullptr) return errore("  : GUIDA NON DEFINITO");
      // A segment above the reference point of a guide whose first segment lies below
      // it would move the origin: its writer never gives one.
      if (lato == 1 && G->TRATTO_ORIG && G->TRATTO_ORIG->INDICE < 0) return errore_riga();
      TRATTO_CORR = lato == 1 ? G->TRATTO_SUP : G->TRATTO_INF;
      GUIDA_INPUT_DLG(chiusa, tipo, lato, 0, true);
    }
  }
  if (guida_vuota()) return errore("  : GUIDA SENZA ELEMENTI");
  DATAB.LIVELLO = livello;
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
  return true;
}
