#pragma once
// Field formatting of the text files: every writer builds its lines from these,
// so that one number always looks the same wherever it is written.
//
// Fields of fixed width w follow the Fortran edit descriptors: a value that does not
// fit fills the field with asterisks; numbers are right-aligned with the minus sign
// inside the field; rounding is to nearest on the exact stored value.
#include <cstdint>
#include <string>
#include <string_view>

namespace fio {

// Iw: integer right-aligned in w characters.          fmt_i(12, 4)        "  12"
std::string fmt_i(long long v, int w);
// Fw.d: fixed point with d decimals.                    fmt_f(3.14159, 8, 3) "   3.142"
// The zero before the point is left out only when the field has no room for it.
std::string fmt_f(double x, int w, int d);
// True when fmt_f writes X in its w characters, not as asterisks.
bool fits_f(double x, int w, int d);
// Ew.d: "0." d digits "E" sign two exponent digits.    fmt_e(1234567, 12, 6) "0.123457E+07"
// Exponents of three digits drop the letter: "0.123457+100".
std::string fmt_e(double x, int w, int d);
// Dw.d: the Ew.d form with the exponent letter D.     fmt_d(-1234.5, 20, 10) "  -0.1234500000D+04"
std::string fmt_d(double x, int w, int d);
// Gw.d: fixed point when the value rounded to d significant digits lies in
// [0.1, 10^d) (d significant digits, right-aligned in w-4, four blanks after), the
// Ew.d form otherwise. Zero is fixed point with d-1 decimals.
std::string fmt_g(double x, int w, int d);
// The 16-character general number field of the mechanism files (G16.6):
//   12.5 -> "     12.5000    ", 1234567 -> "    0.123457E+07".
inline std::string fmt_num(double x) { return fmt_g(x, 16, 6); }
// The same field with six significant digits, or up to nine when fewer would not read
// back as the same 4-byte value: 12.5 -> "     12.5000    ", 0.10000001 -> "  0.10000001    ".
std::string fmt_num_exact(float x);
// A fixed-width number field: the form of fmt_f ('F'), fmt_e ('E') or fmt_g ('G'),
// its width and its decimals (significant digits for 'E' and 'G').
struct Field {
  char form;
  int w, d;
};
// X in FIELD: fmt_f, fmt_e or fmt_g by its form.
std::string fmt(double x, Field f);
// X as FIELD writes it back: the value its written digits read as, the nearest 4-byte
// (or 8-byte) value to them, a zero always positive (the field writes no sign on a
// zero, so "-0.000" is given back as 0). False, X unchanged, when X is not finite or
// the field cannot hold it (asterisks). A reader that keeps values as their writer would give
// them back calls it with the writer's field:
//   as_written(x = 120.409996f, {'F', 14, 5}) -> 120.41f
bool as_written(float& x, Field f);
bool as_written(double& x, Field f);
// Lw: w-1 blanks and "T" or "F".                        fmt_l(true, 3)       "  T"
std::string fmt_l(bool b, int w);
// Zw.m: upper-case hexadecimal of the 32 bits, at least m digits, right-aligned.
//                                                        fmt_z(0xFF00, 8, 6)  "  00FF00"
std::string fmt_z(std::uint32_t v, int w, int m = 1);
// Aw: a text shorter than w is right-aligned (blanks on the left), a longer one is
// cut to its first w characters.                        fmt_a("abc", 5)      "  abc"
std::string fmt_a(std::string_view s, int w);

// Free-form (list-directed) values as single items, without surrounding blanks.
// A 4-byte real has seven significant digits: fixed point when it rounds into
// [0.1, 10^7), else the exponent form of fmt_e: 12.5 -> "12.50000", 0.0 ->
// "0.000000", 1.0E-5 -> "0.1000000E-04".
std::string list_real(float x);
// The same with seven significant digits, or up to nine when fewer would not read
// back as the same 4-byte value: 12.5 -> "12.50000", 10000001024.0 -> "0.10000001E+11".
std::string list_real_exact(float x);
std::string list_int(long long v);
// An 8-byte real in the shortest form that reads back to the same value:
// 0.1 -> "0.1", 12.5 -> "12.5", 1.0E-20 -> "1e-20", 3.0 -> "3".
std::string list_double(double x);
inline std::string list_logical(bool b) { return b ? "T" : "F"; }

// The same fields written into a caller's buffer, for writers that allocate nothing
// per record: OUT holds at least w characters (32 for the free forms); nothing is
// terminated; each returns the number of characters written.
int put_i(char* out, long long v, int w);
int put_f(char* out, double x, int w, int d);
int put_e(char* out, double x, int w, int d);
int put_d(char* out, double x, int w, int d);
int put_list_real(char* out, float x);
int put_list_double(char* out, double x);
// The free form of put_list_double into LIST and the Dw.d field of put_d into FIELD,
// for the writers that give a value in both: the digits found once serve the two.
// The count written into LIST (FIELD takes w).
int put_list_double_d(char* list, char* field, double x, int w, int d);
// The printf fields of the trace lines: "%w.pG", "%w.df" and "%wd" (a longer text
// widens the field, as printf does; OUT holds at least max(w, 48) characters, and
// for "%w.df" of d <= 40 decimals 360; the characters past the field are of no account).
int put_cg(char* out, double x, int w, int p);
int put_cf(char* out, double x, int w, int d);
int put_ci(char* out, long long v, int w);

// One free-form line: each real right-aligned in 15 columns, each integer in 12,
// each logical in 3, each text after one blank; nothing after the last item.
//   ListLine l; l << 0.0f << 12.5f << 3; write_line(u, l.str());
//   -> "       0.000000       12.50000           3"
class ListLine {
 public:
  ListLine& operator<<(float x);
  // A real in the exact form of list_real_exact, in the same 15 columns.
  ListLine& exact(float x);
  ListLine& operator<<(int v);
  ListLine& operator<<(long long v);
  ListLine& operator<<(bool b);
  ListLine& operator<<(std::string_view s);
  ListLine& operator<<(const char* s) { return *this << std::string_view(s); }
  const std::string& str() const { return s_; }
  void clear() { s_.clear(); }

 private:
  std::string s_;
};

}  // namespace fio
