#include "files/transfer.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "files/directories.h"
#include "files/lawname.h"
#include "files/missing.h"
#include "files/snapshot.h"
#include "files/vrlfields.h"
#include "graphics/primitives.h"
#include "laws/lawrecord.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int UNIT = 10;
constexpr int UNIT_LAW = 4;
constexpr std::string_view TAG_W_OPEN = "File:Trasfer / [S]: WritC2asc()";
constexpr std::string_view TAG_W_CLOSE = "File: Trasfer / [S]: Writc2acs()";
constexpr std::string_view TAG_R_OPEN = "File:Trasfer / [S]: ReadC2asc()";
constexpr std::string_view TAG_R_CLOSE = "File: Trasfer / [S]: Readc2acs()";
constexpr std::string_view TAG_EXPORT = "File: Trasfer / [S]: Trasf_Write()";
constexpr std::string_view TAG_IMPORT = "File: Trasfer / [S]: Trasf_Read()";
constexpr int MAXSN_READ = 308;
constexpr int CODE_LEGGI = 112;  // the law blocks, after the eleven sections

const std::string MSG_APERTURA = " ERRORE NELL`APERTURA DEL FILE `TRASF.DAT`";
const std::string MSG_CHIUSURA = " ERRORE NELLA CHIUSURA DEL FILE `TRASF.DAT`";
// " 103 ERRORE NELLA ... `TRASF.DAT`", the number naming the section.
std::string msg_sezione(int code, std::string_view what) {
  std::string s(1, ' ');
  s.append(std::to_string(code)).append(" ERRORE NELLA ").append(what).append(" DEL FILE `TRASF.DAT`");
  return s;
}
std::string msg_scrittura(int code) { return msg_sezione(code, "SCRITTURA"); }
std::string msg_lettura(int code) { return msg_sezione(code, "LETTURA"); }

std::string name_of(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

int segments(int i, int L) { return LEGINP.ISOTTP(i, L) <= 2 ? LEGINP.NTRAT(i, L) : 4; }

// Columns FROM..TO of a line (from 1), blank-padded when the line is shorter.
std::string columns(const std::string& line, int from, int to) {
  std::string s(std::size_t(to - from + 1), ' ');
  for (int c = from; c <= to; ++c)
    if (std::size_t(c) <= line.size()) s[std::size_t(c - from)] = line[std::size_t(c - 1)];
  return s;
}

// Lines of the file being built; the first numeric field too wide for its columns
// gives the code of its section.
struct Lines {
  std::vector<std::string> v;
  std::string cur;
  int bad = 0;
  int code = 0;
  void f(double x, int w, int d) {
    std::string s = fio::fmt_f(x, w, d);
    if (bad == 0 && (s.find('*') != std::string::npos || !std::isfinite(x))) bad = code;
    cur += s;
  }
  void i(long long x, int w) {
    std::string s = fio::fmt_i(x, w);
    if (bad == 0 && s.find('*') != std::string::npos) bad = code;
    cur += s;
  }
  void end() {
    v.push_back(cur);
    cur.clear();
  }
  // N integers sixteen to a line in five columns each; one empty line for none.
  template <class Get>
  void sixteen(int n, Get get) {
    if (n <= 0) {
      end();
      return;
    }
    for (int k = 0; k < n; ++k) {
      i(get(k), 5);
      if (k % 16 == 15 || k == n - 1) end();
    }
  }
};

// The section of the first value that the mechanism text file could not hold, 0
// when there is none.
int sezione_non_scrivibile() {
  const int c = VRL_NON_SCRIVIBILE(false);
  if (c == 0) return 0;
  return c <= 5000 ? 102 : c == 6000 ? 103 : c == 6100 ? 104 : c < 13000 ? 105 : c == 13000 ? 106 : c < 16000 ? 107 : 108;
}

void build_sections(Lines& W) {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  SEEDW(xmin, xmax, ymin, ymax);
  W.code = 101;
  W.cur.append(VRL_TESTO(NOME_MECCANISMO.view())).append(VRL_TESTO(TITOLO_LAVORO.view()));
  W.end();
  W.code = 102;
  for (int L = 1; L <= 4; ++L) W.i(DATAB.NNODI(L), 5);
  W.i(DATAB.LIVELLO, 5);
  W.i(DATAB.VERCO(1), 5);
  W.end();
  for (int L = 2; L <= 4; ++L) W.i(DATAB.VERCO(L), 5);
  W.i(DATAC.NUMVET, 5);
  W.i(DATAC.NUMLOOP, 5);
  W.i(DATAC.NUMSN, 5);
  W.end();
  for (int L = 1; L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    W.code = 103;
    if (DATAB.NNODI(L) <= 0) W.end();
    for (int n = 1; n <= DATAB.NNODI(L); ++n) {
      W.f(DATAB.XM(n, L), 15, 4);
      W.f(DATAB.YM(n, L), 15, 4);
      W.i(DATAB.KOD(n, L), 5);
      W.i(DATAB.PUMEC(n, L), 5);
      W.i(DATAB.PUUG(n, L), 5);
      W.i(DATAB.ELEM(n, L), 5);
      W.i(DATAB.IPEN(n, L), 5);
      W.end();
    }
    W.code = 104;
    W.i(LEGINP.NINP(L), 5);
    W.f(LEGINP.PASSO(L), 15, 5);
    W.f(LEGINP.TMAX(L), 15, 3);
    W.end();
    W.code = 105;
    const int nd = LEGINP.NINP(L);
    if (nd <= 0) W.end();
    for (int i = 1; i <= nd; ++i) {
      W.i(LEGINP.NVET(i, L), 3);
      W.i(LEGINP.ITIPO(i, L), 3);
      W.i(LEGINP.ISOTTP(i, L), 3);
      W.i(LEGINP.NVETDIP(i, L), 3);
      W.i(LEGINP.NODINP1(i, L), 3);
      W.i(LEGINP.NODINP2(i, L), 3);
      W.f(LEGINP.TINIZ(i, L), 10, 3);
      W.f(LEGINP.TFINE(i, L), 10, 3);
      W.f(LEGINP.TSIN(i, L), 10, 3);
      W.f(LEGINP.TCICLO(i, L), 10, 3);
      W.i(LEGINP.NCICLI(i, L), 5);
      W.cur.append(VRL_TESTO(LEGINP.FILEIN(i, L).view().substr(0, 10)));
      W.i(LEGINP.NTRAT(i, L), 3);
      W.end();
    }
    for (int i = 1; i <= nd; ++i) {
      const int s = segments(i, L);
      W.code = 106;
      if (s <= 0) W.end();
      for (int k = 1; k <= s; ++k) {
        W.f(LEGINP.TEFG(k, i, L), 15, 3);
        W.f(LEGINP.HF(k, i, L), 15, 3);
        W.end();
      }
      W.code = 107;
      if (s <= 0) W.end();
      for (int k = 1; k <= s; ++k) {
        for (int d = 1; d <= 7; ++d) W.f(LEGINP.DAL(d, k, i, L), 11, 4);
        W.end();
      }
    }
  }
  W.code = 108;
  W.f(xmin, 15, 3);
  W.f(xmax, 15, 3);
  W.f(ymin, 15, 3);
  W.f(ymax, 15, 3);
  W.end();
  W.code = 109;
  if (DATAC.NUMVET <= 0) W.end();
  for (int j = 1; j <= DATAC.NUMVET; ++j) {
    W.i(DATAC.MATEST(1, j), 5);
    W.i(DATAC.MATEST(2, j), 5);
    W.i(DATAC.KODE(j), 5);
    W.i(DATAC.NVINP(1, j), 5);
    W.i(DATAC.NVINP(2, j), 5);
    W.i(DATAC.INDDIP(j), 5);
    W.end();
  }
  W.code = 110;
  const int nl = DATAC.NUMLOOP > 0 ? DATAC.NUMLOOP : 0;
  W.sixteen(nl > 0 ? DATAC.NUMVET * nl : 0, [&](int k) { return DATAC.MATLOP(k % nl + 1, k / nl + 1); });
  W.code = 111;
  W.sixteen(2 * DATAC.NUMSN, [&](int k) { return DATAC.SN(k % 2 + 1, k / 2 + 1); });
}

// One law-block line: the tag and the four values; the tag alone ends an empty block.
void block_line(Lines& W, const char* tag, const LawRecord* r) {
  W.cur = tag;
  if (r != nullptr) {
    W.f(r->t, 15, 4);
    W.f(r->s, 15, 4);
    W.f(r->v, 15, 4);
    W.f(r->a, 15, 4);
  }
  W.end();
}

// The law blocks of the file-defined drivers of the present levels, in level and
// driver order (a law value file that is missing or empty gives the tag alone).
void build_blocks(Lines& W) {
  W.code = CODE_LEGGI;
  for (int L = 1; L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    for (int i = 1; i <= LEGINP.NINP(L) && i <= 40; ++i) {
      if (LEGINP.ISOTTP(i, L) != 2) continue;
      LawRecord prev, cur;
      bool have = false;
      std::string name = name_of(LEGINP.FILEIN(i, L).view());
      bool exists = false;
      int connected = 0;
      fio::inquire_file(name, exists, connected);
      int ierr = 0;
      if (exists) JOPEN(UNIT_LAW, name, "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG_EXPORT);
      if (exists && ierr == 0) {
        fio::rewind(UNIT_LAW);
        while (read_law_record(UNIT_LAW, cur) == 0) {
          if (have) block_line(W, "   ", &prev);
          prev = cur;
          have = true;
        }
        JCLOSE(UNIT_LAW, TAG_EXPORT);
      }
      block_line(W, "+++", have ? &prev : nullptr);
    }
  }
}

// Writes the lines on the open unit; the code of the first section that failed.
int write_lines(const Lines& W, std::size_t from, std::size_t to, const std::vector<int>& codes) {
  for (std::size_t k = from; k < to; ++k)
    if (fio::write_line(UNIT, W.v[k]) != 0) return codes[k];
  return 0;
}

// Reads the lines of the file in order; the first failure keeps its section's code.
struct Reader {
  std::string line;
  int code = 0;
  bool ok = true;
  bool next(int c) {
    if (!ok) return false;
    code = c;
    if (fio::read_line(UNIT, line) != 0) ok = false;
    return ok;
  }
  // A value is taken only when its writer can put it back in the same columns.
  void i(int from, int to, int& v) {
    if (ok && !TRASF_FIELD_INT(columns(line, from, to), v)) ok = false;
    if (ok && fio::fmt_i(v, to - from + 1).find('*') != std::string::npos) ok = false;
  }
  // A real is held as its field gives it back when written again, to its decimals.
  void r(int from, int to, int d, float& v) {
    if (ok && !TRASF_FIELD_REAL(columns(line, from, to), d, v)) ok = false;
    if (ok && !fio::as_written(v, {'F', to - from + 1, d})) ok = false;
  }
  void fail(int c) {
    if (ok) code = c;
    ok = false;
  }
  // N integers sixteen to a line; one line for none.
  template <class Set>
  void sixteen(int n, int c, Set set) {
    if (n <= 0) {
      next(c);
      return;
    }
    for (int k = 0; ok && k < n; ++k) {
      if (k % 16 == 0) next(c);
      int v = 0;
      i(5 * (k % 16) + 1, 5 * (k % 16) + 5, v);
      if (ok) set(k, v);
    }
  }
};

bool read_sections(Reader& R, float w[4]) {
  // 3. Name and title; counts.
  if (R.next(101)) {
    std::string c = columns(R.line, 1, 111);
    // Texts as the writer gives them back: cut at a NUL, control characters as blanks.
    NOME_MECCANISMO = VRL_TESTO(std::string_view(c).substr(0, 50));
    TITOLO_LAVORO = VRL_TESTO(std::string_view(c).substr(50, 61));
  }
  int v[12] = {0};
  if (R.next(102))
    for (int k = 0; k < 6; ++k) R.i(5 * k + 1, 5 * k + 5, v[k]);
  if (R.next(102))
    for (int k = 0; k < 6; ++k) R.i(5 * k + 1, 5 * k + 5, v[6 + k]);
  if (!R.ok) return false;
  for (int L = 1; L <= 4; ++L) {
    if (v[L - 1] < 0 || v[L - 1] > MAXNODI) R.fail(102);
    DATAB.NNODI(L) = v[L - 1];
    DATAB.VERCO(L) = v[4 + L];
  }
  DATAB.LIVELLO = v[4];
  DATAC.NUMVET = v[9];
  DATAC.NUMLOOP = v[10];
  DATAC.NUMSN = v[11];
  if (v[4] < 1 || v[4] > 4 || v[9] < 0 || v[9] > MAXVET_DIM || v[10] > MAXLOOP || v[11] < 0 || v[11] > MAXSN_READ)
    R.fail(102);

  // 4. The present levels.
  for (int L = 1; R.ok && L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    if (DATAB.NNODI(L) <= 0) R.next(103);
    for (int n = 1; R.ok && n <= DATAB.NNODI(L); ++n) {
      R.next(103);
      R.r(1, 15, 4, DATAB.XM(n, L));
      R.r(16, 30, 4, DATAB.YM(n, L));
      R.i(31, 35, DATAB.KOD(n, L));
      R.i(36, 40, DATAB.PUMEC(n, L));
      R.i(41, 45, DATAB.PUUG(n, L));
      R.i(46, 50, DATAB.ELEM(n, L));
      R.i(51, 55, DATAB.IPEN(n, L));
    }
    R.next(104);
    R.i(1, 5, LEGINP.NINP(L));
    R.r(6, 20, 5, LEGINP.PASSO(L));
    R.r(21, 35, 3, LEGINP.TMAX(L));
    const int nd = LEGINP.NINP(L);
    if (R.ok && (nd < 0 || nd > 40)) R.fail(104);
    if (!R.ok) break;
    if (nd <= 0) R.next(105);
    for (int i = 1; R.ok && i <= nd; ++i) {
      R.next(105);
      R.i(1, 3, LEGINP.NVET(i, L));
      R.i(4, 6, LEGINP.ITIPO(i, L));
      R.i(7, 9, LEGINP.ISOTTP(i, L));
      R.i(10, 12, LEGINP.NVETDIP(i, L));
      R.i(13, 15, LEGINP.NODINP1(i, L));
      R.i(16, 18, LEGINP.NODINP2(i, L));
      R.r(19, 28, 3, LEGINP.TINIZ(i, L));
      R.r(29, 38, 3, LEGINP.TFINE(i, L));
      R.r(39, 48, 3, LEGINP.TSIN(i, L));
      R.r(49, 58, 3, LEGINP.TCICLO(i, L));
      R.i(59, 63, LEGINP.NCICLI(i, L));
      if (R.ok) VRL_NOME_LEGGE(columns(R.line, 64, 73), LEGINP.FILEIN(i, L).span());
      R.i(74, 76, LEGINP.NTRAT(i, L));
      if (R.ok && (LEGINP.NTRAT(i, L) < 0 || (LEGINP.ISOTTP(i, L) <= 2 && LEGINP.NTRAT(i, L) > 30))) R.fail(105);
    }
    for (int i = 1; R.ok && i <= nd; ++i) {
      const int s = segments(i, L);
      if (s <= 0) R.next(106);
      for (int k = 1; R.ok && k <= s; ++k) {
        R.next(106);
        R.r(1, 15, 3, LEGINP.TEFG(k, i, L));
        R.r(16, 30, 3, LEGINP.HF(k, i, L));
      }
      if (s <= 0) R.next(107);
      for (int k = 1; R.ok && k <= s; ++k) {
        R.next(107);
        for (int d = 1; d <= 7; ++d) R.r(11 * d - 10, 11 * d, 4, LEGINP.DAL(d, k, i, L));
      }
    }
  }
  if (!R.ok) return false;

  // 5. Window, vectors, loop matrix, node succession.
  R.next(108);
  for (int k = 0; k < 4; ++k) R.r(15 * k + 1, 15 * k + 15, 3, w[k]);
  if (DATAC.NUMVET <= 0) R.next(109);
  for (int j = 1; R.ok && j <= DATAC.NUMVET; ++j) {
    R.next(109);
    R.i(1, 5, DATAC.MATEST(1, j));
    R.i(6, 10, DATAC.MATEST(2, j));
    R.i(11, 15, DATAC.KODE(j));
    R.i(16, 20, DATAC.NVINP(1, j));
    R.i(21, 25, DATAC.NVINP(2, j));
    R.i(26, 30, DATAC.INDDIP(j));
  }
  const int nl = DATAC.NUMLOOP > 0 ? DATAC.NUMLOOP : 0;
  R.sixteen(nl > 0 ? DATAC.NUMVET * nl : 0, 110, [&](int k, int x) { DATAC.MATLOP(k % nl + 1, k / nl + 1) = x; });
  R.sixteen(2 * DATAC.NUMSN, 111, [&](int k, int x) { DATAC.SN(k % 2 + 1, k / 2 + 1) = x; });
  if (R.ok)
    for (int r = DATAC.NUMSN + 1; r <= DATAC.NUMSN + 2; ++r) DATAC.SN(1, r) = DATAC.SN(2, r) = 0;
  if (R.ok && !VRL_AREA_AMMESSA(w)) R.fail(108);
  // What the mechanism text file could not hold is refused too: the mechanism read
  // must save.
  if (int c = R.ok ? sezione_non_scrivibile() : 0; c != 0) R.fail(c);
  return R.ok;
}

std::string blanks_removed(std::string_view f) {
  std::string s;
  for (char c : f)
    if (c != ' ') s += c;
  return s;
}

}  // namespace

bool TRASF_FIELD_INT(std::string_view F, int& V) {
  std::string s = blanks_removed(F);
  if (s.empty()) {
    V = 0;
    return true;
  }
  std::size_t k = 0;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    k = 1;
  }
  if (k == s.size()) return false;
  long long x = 0;
  for (; k < s.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    x = x * 10 + (s[k] - '0');
    if (x > 2147483647LL) return false;
  }
  V = int(neg ? -x : x);
  return true;
}

bool TRASF_FIELD_REAL(std::string_view F, int D, float& V) {
  std::string s = blanks_removed(F);
  if (s.empty()) {
    V = 0.0f;
    return true;
  }
  std::size_t k = 0;
  bool neg = false;
  if (s[k] == '+' || s[k] == '-') neg = s[k++] == '-';
  std::string digits;
  bool point = false;
  int after = 0;  // digits after the point
  for (; k < s.size(); ++k) {
    char c = s[k];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      if (point) ++after;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return false;
  int expo = 0;
  if (k < s.size()) {
    // An exponent: a letter E or D and a signed number, or a sign and a number.
    char c = char(std::toupper(static_cast<unsigned char>(s[k])));
    if (c == 'E' || c == 'D') ++k;
    else if (c != '+' && c != '-') return false;
    int e = 0;
    if (!TRASF_FIELD_INT(std::string_view(s).substr(k), e) || k == s.size()) return false;
    expo = e;
  }
  // The digits as an integer, scaled by the written or the implied decimals.
  double x = std::strtod(digits.c_str(), nullptr);
  x *= std::pow(10.0, double(expo - (point ? after : D)));
  const float f = float(neg ? -x : x);
  if (!std::isfinite(f)) return false;  // beyond the range of a 4-byte real
  V = f;
  return true;
}

int WRITC2ASC(std::string_view FILE, bool TIENI, int& U) {
  U = 0;
  Lines W;
  build_sections(W);
  if (W.bad == 0) W.bad = sezione_non_scrivibile();
  if (W.bad != 0) {
    ERRORE(msg_scrittura(W.bad));
    return W.bad;
  }
  // The section of each line, for the message of a failed write.
  std::vector<int> codes(W.v.size(), 101);
  int ierr = 0;
  JOPEN(UNIT, name_of(FILE), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_W_OPEN);
  if (ierr != 0) {
    FILE_NON_SCRITTO(name_of(FILE), MSG_APERTURA);
    return 1;
  }
  fio::rewind(UNIT);
  fio::endfile(UNIT);
  if (write_lines(W, 0, W.v.size(), codes) != 0) {
    JCLOSEERR(UNIT, ierr, TAG_W_CLOSE);  // the file is not written: said just below
    FILE_NON_SCRITTO(name_of(FILE), msg_scrittura(101));
    return 101;
  }
  if (TIENI) {
    U = UNIT;
    return 0;
  }
  JCLOSEERR(UNIT, ierr, TAG_W_CLOSE);
  if (ierr != 0) {
    FILE_NON_SCRITTO(name_of(FILE), MSG_CHIUSURA);
    return 2;
  }
  return 0;
}

int READC2ASC(std::string_view FILE, bool TIENI, int& U) {
  U = 0;
  std::string name = name_of(FILE);
  bool exists = false;
  int connected = 0;
  fio::inquire_file(name, exists, connected);
  int ierr = 0;
  if (exists) JOPEN(UNIT, name, "SEQUENTIAL", "FORMATTED", "OLD    ", ierr, TAG_R_OPEN);
  if (!exists || ierr != 0) {
    FILE_NON_LETTO(name, MSG_APERTURA);
    return 1;
  }
  fio::rewind(UNIT);
  static const std::unique_ptr<CopiaMeccanismo> prima = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*prima);
  Reader R;
  float w[4] = {0, 0, 0, 0};
  if (!read_sections(R, w)) {
    JCLOSE(UNIT, TAG_R_CLOSE);
    RIPRISTINA_COPIA(*prima);
    ERRORE(msg_lettura(R.code));
    return R.code;
  }
  if (TIENI)
    U = UNIT;
  else
    JCLOSE(UNIT, TAG_R_CLOSE);
  DWINDO(w[0], w[1], w[2], w[3]);
  return 0;
}

void TRASF_WRITE() {
  // 1. The file, in the archive directory.
  FText<80> name(NOME_MECCANISMO.view().substr(0, 15));
  name(16) = '\0';
  FText<256> path;
  bool chosen = false;
  ASK_FILEQN(0, 0, "NOME DEL MECCANISMO ", name.span(), path.span(), GET_DIR_ARCH(), ".t", chosen, "File (*.t)",
             false);
  if (!chosen) return;
  // 2. The name goes into the file; it stays only when the file is written.
  const FText<50> nome_prima = NOME_MECCANISMO;
  NOME_MECCANISMO = name.str().substr(0, 49) + '\0';
  // 3-4. The law blocks are read first, so that a value too wide for its field
  // refuses the export before the file is touched.
  Lines B;
  build_blocks(B);
  if (B.bad != 0) {
    NOME_MECCANISMO = nome_prima;
    ERRORE(msg_scrittura(B.bad));
    return;
  }
  int u = 0;
  if (WRITC2ASC(path.str(), true, u) != 0) {
    NOME_MECCANISMO = nome_prima;
    return;
  }
  bool ok = true;
  for (const std::string& l : B.v) ok = ok && fio::write_line(UNIT, l) == 0;
  // 5. Close.
  int ierr = 0;
  JCLOSEERR(UNIT, ierr, TAG_EXPORT);
  if (!ok) FILE_NON_SCRITTO(path.str(), msg_scrittura(CODE_LEGGI));
  else if (ierr != 0) FILE_NON_SCRITTO(path.str(), MSG_CHIUSURA);
}

void TRASF_READ(bool& LETTO) {
  // 1-2. The file, in the archive directory.
  LETTO = false;
  FText<80> name(NOME_MECCANISMO.view().substr(0, 15));
  name(16) = '\0';
  FText<256> path;
  bool chosen = false;
  ASK_FILEQN(0, 0, "NOME DEL MECCANISMO ", name.span(), path.span(), GET_DIR_ARCH(), ".t", chosen, "File (*.t)",
             true);
  if (!chosen) return;
  // 3. It must exist.
  if (!LEXIST(path.view())) {
    ERRORE("IL MECCANISMO NON ESISTE");
    return;
  }
  // 4. The sections; a failed read leaves the mechanism as it was.
  static const std::unique_ptr<CopiaMeccanismo> prima = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*prima);
  int u = 0;
  if (READC2ASC(path.str(), true, u) != 0) return;
  AZZERA_DATI_ASSENTI();
  // 5. The law blocks, paired with the file-defined drivers of the present levels,
  // each law written beside its file and put in place once every block has been read.
  // A damaged block, or a law file that cannot be written whole, is refused: no law
  // file changes and the mechanism held comes back.
  LeggiInArrivo leggi(UNIT_LAW, TAG_IMPORT, TAG_IMPORT);
  auto rifiuta = [&](const std::string& msg) {
    leggi.scarta();
    JCLOSE(UNIT, TAG_IMPORT);
    RIPRISTINA_COPIA(*prima);
    ERRORE(msg);
  };
  auto non_scritta = [&] { rifiuta(msg_scrittura(CODE_LEGGI) + "\n" + leggi.errore()); };
  std::string line;
  bool fine = false;
  for (int L = 1; !fine && L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    for (int i = 1; !fine && i <= LEGINP.NINP(L) && i <= 40; ++i) {
      if (LEGINP.ISOTTP(i, L) != 2) continue;
      std::string plain = LAW_PLAIN_NAME(LEGINP.FILEIN(i, L).view());
      bool write = !plain.empty();
      if (write) {
        LEGINP.FILEIN(i, L) = plain;
        if (!leggi.apri(plain)) return non_scritta();
      }
      for (;;) {
        if (int ios = fio::read_line(UNIT, line); ios != 0) {
          // The end of the file: the remaining drivers get no file.
          if (ios != fio::IOS_EOF) return rifiuta(msg_lettura(CODE_LEGGI));
          fine = true;
          break;
        }
        bool last = columns(line, 1, 3) == "+++";
        if (last && blanks_removed(columns(line, 4, 63)).empty()) break;  // an empty block
        LawRecord r;
        bool ok = TRASF_FIELD_REAL(columns(line, 4, 18), 4, r.t) && TRASF_FIELD_REAL(columns(line, 19, 33), 4, r.s) &&
                  TRASF_FIELD_REAL(columns(line, 34, 48), 4, r.v) && TRASF_FIELD_REAL(columns(line, 49, 63), 4, r.a);
        // Each value as its export writes it again; one it could not write again is
        // damage, as a field that is no number.
        for (float* x : {&r.t, &r.s, &r.v, &r.a}) ok = ok && fio::as_written(*x, {'F', 15, 4});
        if (!ok) return rifiuta(msg_lettura(CODE_LEGGI));
        if (write && !leggi.scrivi(r.t, r.s, r.v, r.a)) return non_scritta();
        if (last) break;
      }
      if (write && !leggi.chiudi()) return non_scritta();
    }
  }
  if (!leggi.al_posto()) return non_scritta();
  LETTO = true;
  // 6. Close.
  JCLOSE(UNIT, TAG_IMPORT);
}
