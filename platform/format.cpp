#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <bit>
#include <charconv>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fio {
namespace {

std::string stars(int w) { return std::string(std::size_t(w > 0 ? w : 0), '*'); }

std::string right(const std::string& s, int w) {
  if (w <= 0) return {};
  if (int(s.size()) > w) return stars(w);
  return std::string(std::size_t(w) - s.size(), ' ') + s;
}

// Infinite and not-a-number values, in the words the field has room for.
std::string not_finite(double x, int w) {
  if (std::isnan(x)) return right("NaN", w);
  std::string sign = x < 0 ? "-" : "";
  if (int(sign.size()) + 8 <= w) return right(sign + "Infinity", w);
  return right(sign + "Inf", w);
}

// The d significant digits of |x| rounded, and the exponent k with
// |x| ~ 0.digits x 10^k. x must be finite and not zero; d at least 1.
void sig_digits(double x, int d, std::string& digits, int& k) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(x));
  // buf: "D.DDDDe+XX" (or "De+XX" when d is 1)
  digits.clear();
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits.push_back(*p);
  k = std::atoi(p + 1) + 1;
}

}  // namespace

std::string fmt_i(long long v, int w) { return right(std::to_string(v), w); }

std::string fmt_f(double x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return not_finite(x, w);
  if (d < 0) d = 0;
  if (d > 340) d = 340;
  char buf[720];  // 309 integer digits of the largest double, the point, 340 decimals
  std::snprintf(buf, sizeof buf, "%#.*f", d, std::fabs(x));
  std::string s = buf;
  std::string sign = x < 0 ? "-" : "";
  if (int(sign.size() + s.size()) > w && s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  return right(sign + s, w);
}

std::string fmt_e(double x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return not_finite(x, w);
  if (d < 1) d = 1;
  std::string digits;
  int k = 0;
  if (x == 0) {
    digits.assign(std::size_t(d), '0');
  } else {
    sig_digits(x, d, digits, k);
  }
  int ak = k < 0 ? -k : k;
  std::string expo;
  if (ak <= 99) {
    char b[8];
    std::snprintf(b, sizeof b, "E%c%02d", k < 0 ? '-' : '+', ak);
    expo = b;
  } else if (ak <= 999) {
    char b[8];
    std::snprintf(b, sizeof b, "%c%03d", k < 0 ? '-' : '+', ak);
    expo = b;
  } else {
    return stars(w);
  }
  std::string sign = x < 0 ? "-" : "";
  std::string s = "0." + digits + expo;
  if (int(sign.size() + s.size()) > w) s.erase(0, 1);
  return right(sign + s, w);
}

std::string fmt_g(double x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return not_finite(x, w);
  if (d < 1) d = 1;
  int k = 0;
  if (x != 0) {
    std::string digits;
    sig_digits(x, d, digits, k);
    if (k < 0 || k > d) return fmt_e(x, w, d);
  }
  int decimals = x == 0 ? d - 1 : d - k;
  std::string f = fmt_f(x, w - 4, decimals);
  if (f.find('*') != std::string::npos) return stars(w);
  return f + "    ";
}

std::string fmt_l(bool b, int w) {
  if (w <= 0) return {};
  return std::string(std::size_t(w - 1), ' ') + (b ? 'T' : 'F');
}

std::string fmt_z(std::uint32_t v, int w, int m) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", unsigned(v));
  std::string s = buf;
  if (m > 0 && int(s.size()) < m) s.insert(0, std::size_t(m) - s.size(), '0');
  return right(s, w);
}

bool fits_f(double x, int w, int d) { return fmt_f(x, w, d).find('*') == std::string::npos; }

std::string fmt(double x, Field f) {
  return f.form == 'E' ? fmt_e(x, f.w, f.d) : f.form == 'G' ? fmt_g(x, f.w, f.d) : fmt_f(x, f.w, f.d);
}

namespace {

// The text FIELD writes for X, as a number strtod and strtof read: no blanks, and the
// letter put back into an exponent of three digits ("0.12345+100"). Empty when the
// field writes asterisks or X is not finite.
std::string written_text(double x, Field f) {
  if (!std::isfinite(x)) return {};
  const std::string s = fmt(x, f);
  if (s.find('*') != std::string::npos) return {};
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  const std::size_t e = t.find_last_of("+-");
  if (e != std::string::npos && e > 0 && t[e - 1] != 'E') t.insert(e, 1, 'E');
  return t;
}

}  // namespace

bool as_written(float& x, Field f) {
  const std::string t = written_text(x, f);
  if (t.empty()) return false;
  x = std::strtof(t.c_str(), nullptr) + 0.0f;
  return true;
}

bool as_written(double& x, Field f) {
  const std::string t = written_text(x, f);
  if (t.empty()) return false;
  x = std::strtod(t.c_str(), nullptr) + 0.0;
  return true;
}

std::string fmt_a(std::string_view s, int w) {
  if (w <= 0) return {};
  if (int(s.size()) >= w) return std::string(s.substr(0, std::size_t(w)));
  return std::string(std::size_t(w) - s.size(), ' ') + std::string(s);
}

namespace {

// The free form of a 4-byte real with d significant digits.
std::string list_real_digits(float x, int d) {
  double v = x;
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  int k = 0;
  if (v != 0) {
    std::string digits;
    sig_digits(v, d, digits, k);
    if (k < 0 || k > d) {
      std::string e = fmt_e(v, 16, d);
      return e.substr(e.find_first_not_of(' '));
    }
  }
  std::string f = fmt_f(v, 20, v == 0 ? d - 1 : d - k);
  return f.substr(f.find_first_not_of(' '));
}

}  // namespace

std::string list_real(float x) { return list_real_digits(x, 7); }

namespace {

// The 16-character general field of a 4-byte real with d significant digits.
std::string num_digits(float x, int d) { return fmt_g(double(x), 16, d); }

// The form FORM(x, d) with the fewest digits d, from D0 up to nine, that reads back as
// the same 4-byte value (nine always does for a finite value).
std::string exact_form(float x, int d0, std::string (*form)(float, int)) {
  std::string s;
  for (int d = d0; d <= 9; ++d) {
    s = form(x, d);
    if (!std::isfinite(x) || std::strtof(s.c_str(), nullptr) == x) break;
  }
  return s;
}

}  // namespace

std::string list_real_exact(float x) { return exact_form(x, 7, list_real_digits); }

std::string fmt_num_exact(float x) { return exact_form(x, 6, num_digits); }

std::string list_int(long long v) { return std::to_string(v); }

namespace {
// Right-aligns an item in its column width; a longer item is kept whole.
void put_item(std::string& line, const std::string& item, int w) {
  if (int(item.size()) < w) line.append(std::size_t(w) - item.size(), ' ');
  else line.push_back(' ');
  line += item;
}
}  // namespace

ListLine& ListLine::operator<<(float x) {
  put_item(s_, list_real(x), 15);
  return *this;
}

ListLine& ListLine::exact(float x) {
  put_item(s_, list_real_exact(x), 15);
  return *this;
}

ListLine& ListLine::operator<<(int v) {
  put_item(s_, list_int(v), 12);
  return *this;
}

ListLine& ListLine::operator<<(long long v) {
  put_item(s_, list_int(v), 12);
  return *this;
}

ListLine& ListLine::operator<<(bool b) {
  s_ += fmt_l(b, 3);
  return *this;
}

ListLine& ListLine::operator<<(std::string_view s) {
  s_ += ' ';
  s_ += s;
  return *this;
}

}  // namespace fio

// Buffer forms of the fields. The digits come from std::to_chars, which rounds the
// exact stored value to nearest with ties to even, as printf does: every field is
// byte for byte the one the printf conversions give.
namespace fio {
namespace {

int put_right(char* out, const char* s, int n, int w) {
  if (w <= 0) return 0;
  if (n > w) {
    std::memset(out, '*', std::size_t(w));
    return w;
  }
  std::memset(out, ' ', std::size_t(w - n));
  std::memcpy(out + (w - n), s, std::size_t(n));
  return w;
}

int put_not_finite(char* out, double x, int w) {
  if (std::isnan(x)) return put_right(out, "NaN", 3, w);
  if (x < 0) return w >= 9 ? put_right(out, "-Infinity", 9, w) : put_right(out, "-Inf", 4, w);
  return w >= 8 ? put_right(out, "Infinity", 8, w) : put_right(out, "Inf", 3, w);
}

using u128 = unsigned __int128;

struct Pow10 {
  u128 v[39];
  constexpr Pow10() : v() {
    v[0] = 1;
    for (int i = 1; i < 39; ++i) v[i] = v[i - 1] * 10;
  }
};
constexpr Pow10 P10;
constexpr std::uint64_t P10_64[] = {1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u,
                                    1000000000u, 10000000000u, 100000000000u, 1000000000000u,
                                    10000000000000u, 100000000000000u, 1000000000000000u,
                                    10000000000000000u, 100000000000000000u, 1000000000000000000u, 10000000000000000000u};

// The nearest doubles of 10^-24 ... 10^60: they pick the decimal exponent of a value,
// which the scaled value then checks, for the values next to a power.
constexpr double P10D[] = {
    1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13,
    1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2,
    1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18,
    1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33,
    1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48,
    1e49, 1e50, 1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60};

// The digits of 0 <= V < 10^8 into OUT, eight of them, leading zeros included: two
// halves of four and each of two pairs, so that the divisions do not wait on each other.
constexpr char PARES[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
[[gnu::always_inline]] inline void eight_digits(std::uint32_t v, char* out) {
  const std::uint32_t h = v / 10000, l = v % 10000;
  std::memcpy(out, PARES + 2 * (h / 100), 2);
  std::memcpy(out + 2, PARES + 2 * (h % 100), 2);
  std::memcpy(out + 4, PARES + 2 * (l / 100), 2);
  std::memcpy(out + 6, PARES + 2 * (l % 100), 2);
}

// The eight digits of V < 10^8 as the characters of one word, the first in its lowest
// byte: the halves, quarters and digits split in the lanes of the word at once. Held in
// a register, the digits are stored at their place in the field without being read
// back from memory in pieces of another size (which would stall the loads).
[[gnu::always_inline]] inline std::uint64_t eight_chars(std::uint32_t v) {
  const std::uint64_t m = (v / 10000) | (std::uint64_t(v % 10000) << 32);
  const std::uint64_t q = ((m * 10486) >> 20) & 0x0000007F0000007Fu;  // lanes of 32 bits / 100
  const std::uint64_t p = q | ((m - 100 * q) << 16);
  const std::uint64_t t = ((p * 103) >> 10) & 0x000F000F000F000Fu;  // lanes of 16 bits / 10
  return t | ((p - 10 * t) << 8) | 0x3030303030303030u;
}

// The sixteen digits of A, B < 10^8 as the characters of one word, A's first in its
// lowest byte: the lanes of eight_chars, four of them at once where the machine has
// them (each step exact for every value of its lanes).
[[gnu::always_inline]] inline u128 sixteen_chars(std::uint32_t a, std::uint32_t b) {
#if defined(__SSE2__)
  // A and B in lanes of 64 bits, each split into its two groups of four digits (v / 10^4
  // as (v x 3518437209) >> 45, the first group in the low 32 bits of the lane); each
  // group into its two pairs (x / 100 as (x x 5243) >> 19, the first pair in the low 16
  // bits), and each pair into its two digits (p / 10 as (p x 6554) >> 16, the first in
  // the low byte).
  const __m128i ab = _mm_set_epi64x(b, a);
  const __m128i g = _mm_srli_epi64(_mm_mul_epu32(ab, _mm_set1_epi64x(3518437209)), 45);
  const __m128i x = _mm_or_si128(g, _mm_slli_epi64(_mm_sub_epi64(ab, _mm_mul_epu32(g, _mm_set1_epi64x(10000))), 32));
  const __m128i h = _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi32(5243)), 3);
  const __m128i p = _mm_or_si128(h, _mm_slli_epi32(_mm_sub_epi16(x, _mm_mullo_epi16(h, _mm_set1_epi32(100))), 16));
  const __m128i t = _mm_mulhi_epu16(p, _mm_set1_epi16(6554));
  const __m128i d = _mm_or_si128(t, _mm_slli_epi16(_mm_sub_epi16(p, _mm_mullo_epi16(t, _mm_set1_epi16(10))), 8));
  const __m128i c = _mm_or_si128(d, _mm_set1_epi8('0'));
  u128 v;
  std::memcpy(&v, &c, 16);
  return v;
#else
  return (u128(eight_chars(b)) << 64) | eight_chars(a);
#endif
}

// Eight '0's and eight blanks, as the bytes of a word.
constexpr std::uint64_t ZEROS = 0x3030303030303030u, BLANKS = 0x2020202020202020u;

[[gnu::always_inline]] inline void store8(char* p, std::uint64_t v) { std::memcpy(p, &v, 8); }
[[gnu::always_inline]] inline void store16(char* p, u128 v) { std::memcpy(p, &v, 16); }

// The D (1..20) lowest digits of V < 10^20, leading zeros included, at the end of the
// 24 characters of T: they begin at T + 24 - D.
[[gnu::always_inline]] inline void digits_at_end(std::uint64_t v, int d, char* t) {
  if (d > 16) {
    const std::uint64_t q = v / 10000000000000000u;
    eight_digits(std::uint32_t(q), t);
    v -= q * 10000000000000000u;
  }
  if (d > 8) {
    const std::uint64_t q = v / 100000000;
    eight_digits(std::uint32_t(q), t + 8);
    v -= q * 100000000;
  }
  eight_digits(std::uint32_t(v), t + 16);
}

// floor(M x 2^Q x 10^S) into FL, and how the rest compares with one half (-1 below,
// 0 equal, 1 above) into HALF; false when the exact quotient does not fit in 128 bits.
bool scaled(std::uint64_t m, int q, int s, u128& fl, int& half) {
  if (s > 22 || s < -38 || q > 64 || q < -120) return false;
  u128 num = m;
  if (s > 0) num *= P10.v[s];
  if (q > 0) {
    if (num >> (127 - q)) return false;
    num <<= q;
  }
  if (s >= 0) {
    if (q >= 0) {
      fl = num;
      half = -1;
      return true;
    }
    const int k = -q;
    fl = num >> k;
    const u128 rest = num & ((u128(1) << k) - 1), h = u128(1) << (k - 1);
    half = rest < h ? -1 : rest == h ? 0 : 1;
    return true;
  }
  u128 den = P10.v[-s];
  if (q < 0) {
    if (den >> (126 + q)) return false;
    den <<= -q;
  }
  fl = num / den;
  const u128 rest2 = 2 * (num % den);
  half = rest2 < den ? -1 : rest2 == den ? 0 : 1;
  return true;
}

// floor(M x 10^S / 2^K) for M < 2^53, S <= 21 and 1 <= K <= 120 into FL, and whether
// it rounds up (to nearest, ties to even, on the rest below it); false when the quotient
// does not fit in 64 bits.
[[gnu::always_inline]] inline bool scaled_rounded(std::uint64_t m, int s, int k, std::uint64_t& fl, bool& up) {
  if (k < 64 && s <= 19) {  // one product of 64 bits, its halves shifted by K
    const u128 num = u128(m) * P10_64[s];
    const auto nh = std::uint64_t(num >> 64), nl = std::uint64_t(num);
    if ((nh >> k) != 0) return false;
    fl = (nh << (64 - k)) | (nl >> k);
    const std::uint64_t rest = nl & ((std::uint64_t(1) << k) - 1), h = std::uint64_t(1) << (k - 1);
    up = rest > h || (rest == h && (fl & 1) != 0);
    return true;
  }
  const u128 num = u128(m) * P10.v[s];
  const u128 q = num >> k;
  if ((q >> 64) != 0) return false;
  fl = std::uint64_t(q);
  const u128 rest = num - (q << k), h = u128(1) << (k - 1);
  up = rest > h || (rest == h && (fl & 1) != 0);
  return true;
}

// The D <= 17 significant digits of 1e-5 <= A < 2^52 rounded, as the integer R of D
// digits, and the exponent E of the first (A ~ R x 10^(E + 1 - D)), by integer
// arithmetic on the exact binary value; false for the values next to a power of ten
// whose exponent the estimate misses, and those outside.
[[gnu::always_inline]] inline bool sci_integer(double a, int d, std::uint64_t& r, int& e) {
  if (!(a >= 1e-5 && a < 4503599627370496.0 && d <= 17)) return false;
  // Normal and below 2^52: a = M / 2^K with K >= 1, and its D digits are
  // floor(M x 10^S / 2^K) rounded, for S = D - 1 - E from 0 to 21.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
  const int k = 1075 - int(bits >> 52);
  int x = ((52 - k) * 78913) >> 18;  // 10^X <= a < 10^(X + 1), or X one below
  if (a >= P10D[x + 1 + 24]) ++x;
  const int sc = d - 1 - x;
  if (sc < 0) return false;
  const std::uint64_t lo = P10_64[d - 1], hi = P10_64[d];
  std::uint64_t fl = 0;
  bool up = false;
  if (!scaled_rounded(m, sc, k, fl, up) || fl < lo || fl >= hi) return false;
  if (up) ++fl;
  if (fl == hi) {
    fl = lo;
    ++x;
  }
  r = fl;
  e = x;
  return true;
}

// The digits of sci_digits by integer arithmetic on the exact binary value, for the D
// of at most 19 and the values whose scaled form fits in 128 bits; false otherwise.
bool exact_digits(double a, int d, char* digits, int& e) {
  if (d > 19 || !(a > 0) || !std::isfinite(a)) return false;
  if (std::uint64_t fl = 0; sci_integer(a, d, fl, e)) {
    char dt[48];
    digits_at_end(fl, d, dt);
    std::memcpy(digits, dt + 24 - d, 24);  // DIGITS holds 40: the D digits and some more
    return true;
  }
  // a = M x 2^Q, M odd when Q < 0.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const int be = int(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
  int q = be == 0 ? -1074 : be - 1075;
  if (be != 0) m |= std::uint64_t(1) << 52;
  const int z = std::countr_zero(m);
  const int t = q < 0 ? (-q < z ? -q : z) : 0;
  m >>= t;
  q += t;
  // a lies in [2^(B-1), 2^B) for B the bits above the binary point: its decimal
  // exponent is E0 or E0 + 1.
  const int ex = q + (64 - std::countl_zero(m));
  const int e0 = ((ex - 1) * 78913) >> 18;
  if (e0 < -24 || e0 + 1 > 60) return false;
  const u128 lo = P10.v[d - 1], hi = P10.v[d];
  u128 fl = 0;
  int half = 0, k = a >= P10D[e0 + 1 + 24] ? e0 + 1 : e0;
  if (!scaled(m, q, d - 1 - k, fl, half)) return false;
  if (fl < lo || fl >= hi) {
    k += fl < lo ? -1 : 1;
    if (!scaled(m, q, d - 1 - k, fl, half)) return false;
  }
  if (fl < lo || fl >= hi) return false;
  if (half > 0 || (half == 0 && (fl & 1) != 0)) ++fl;
  if (fl == hi) {
    fl = lo;
    ++k;
  }
  char dt[48];
  digits_at_end(std::uint64_t(fl), d, dt);
  std::memcpy(digits, dt + 24 - d, 24);  // DIGITS holds 40: the D digits and some more
  e = k;
  return true;
}

// The D significant digits of the finite A >= 0 rounded (D in 1..40) into DIGITS, and
// the exponent E of the first: A ~ D.DDD x 10^E. Zero gives D zeros and E = 0.
void sci_digits(double a, int d, char* digits, int& e) {
  if (exact_digits(a, d, digits, e)) return;
  char b[80];
  const auto r = std::to_chars(b, b + sizeof b, a, std::chars_format::scientific, d - 1);
  // b: "D.DDDe+XX" (or "De+XX" when D is 1)
  const char* p = b;
  int nd = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[nd++] = *p;
  ++p;
  const bool neg = *p == '-';
  ++p;
  int v = 0;
  for (; p < r.ptr; ++p) v = 10 * v + (*p - '0');
  e = neg ? -v : v;
}

// The exponent field: LETTER, sign, two digits; three digits drop the letter.
int put_exponent(char* s, int k, char letter) {
  const int ak = k < 0 ? -k : k;
  int n = 0;
  if (ak <= 99) s[n++] = letter;
  s[n++] = k < 0 ? '-' : '+';
  if (ak > 99) s[n++] = char('0' + ak / 100);
  s[n++] = char('0' + ak / 10 % 10);
  s[n++] = char('0' + ak % 10);
  return n;
}

// The Ew.d field of D digits laid out in place from the right end of OUT up to its
// digits: the blanks, the sign and the point, after a zero only when the field has room
// for it (the exponent takes four characters in both its forms). Where the digits go;
// nullptr, the field filled with asterisks, when it cannot hold them.
char* exp_field_start(char* out, bool negative, int d, int w) {
  const int neg = negative ? 1 : 0;
  const bool zero = neg + 2 + d + 4 <= w;
  const int n = neg + (zero ? 2 : 1) + d + 4;
  if (n > w) {
    std::memset(out, '*', std::size_t(w));
    return nullptr;
  }
  char* p = out + (w - n);
  if (w >= 16 && w - n <= 16) {  // the blanks in one store, the field over them
    store16(out, (u128(BLANKS) << 64) | BLANKS);
  } else {
    std::memset(out, ' ', std::size_t(w - n));
  }
  if (neg) *p++ = '-';
  if (zero) *p++ = '0';
  *p++ = '.';
  return p;
}

// The Ew.d field (w > 0) of the D digits R (9 <= D <= 16) and the exponent K (within
// two digits): the digits go from a register straight into the field, in two stores
// of eight that overlap.
int put_exp_word(char* out, bool negative, std::uint64_t r, int d, int k, int w, char letter) {
  char* p = exp_field_start(out, negative, d, w);
  if (p == nullptr) return w;
  const u128 v = ((u128(eight_chars(std::uint32_t(r % 100000000))) << 64) |
                  eight_chars(std::uint32_t(r / 100000000))) >> (8 * (16 - d));
  store8(p, std::uint64_t(v));
  store8(p + d - 8, std::uint64_t(v >> (8 * (d - 8))));
  put_exponent(p + d, k, letter);
  return w;
}

int put_exp(char* out, double x, int w, int d, char letter) {
  if (w <= 0) return 0;
  if (!std::isfinite(x)) return put_not_finite(out, x, w);
  if (d < 1) d = 1;
  if (d > 40) d = 40;
  std::uint64_t r = 0;
  int k = 0;
  if (d >= 9 && d <= 16 && sci_integer(std::fabs(x), d, r, k)) return put_exp_word(out, x < 0, r, d, k + 1, w, letter);
  char digits[64];
  if (x == 0) {
    std::memset(digits, '0', std::size_t(d));
  } else {
    sci_digits(std::fabs(x), d, digits, k);
    ++k;
  }
  const int ak = k < 0 ? -k : k;
  if (ak > 999) {
    std::memset(out, '*', std::size_t(w));
    return w;
  }
  char* p = exp_field_start(out, x < 0, d, w);
  if (p == nullptr) return w;
  if (d >= 8 && d <= 16) {  // two copies of fixed length, overlapping
    std::memcpy(p, digits, 8);
    std::memcpy(p + d - 8, digits + d - 8, 8);
  } else {
    std::memcpy(p, digits, std::size_t(d));
  }
  put_exponent(p + d, k, letter);
  return w;
}

// std::to_chars of the finite A >= 0 in the fixed form with D decimals, by integer
// arithmetic on the exact value when A x 10^D stays below 10^19 (ties to even, as
// to_chars rounds), by to_chars otherwise. FIRST holds at least 40 characters or the
// whole form.
char* fixed_chars(char* first, char* last, double a, int d) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const int be = int(bits >> 52);
  const int k = 1075 - be;  // a = m / 2^k
  if (d <= 19 && (a == 0 || (be != 0 && k >= 1 && k <= 120))) {
    std::uint64_t r = 0;
    bool ok = true;
    if (a != 0) {
      const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
      std::uint64_t fl = 0;
      bool up = false;
      ok = scaled_rounded(m, d, k, fl, up) && fl < P10_64[19];
      r = fl + (up ? 1 : 0);
      ok = ok && r < P10_64[19];
    }
    if (ok && r < 100000000 && d <= 7) {  // the digits of one word, leading zeros included
      const std::uint64_t c = eight_chars(std::uint32_t(r));
      const std::uint64_t z = c ^ ZEROS;
      const int nd = z == 0 ? 1 : 8 - std::countr_zero(z) / 8;  // the digits of r, at least one
      const int ni = nd > d ? nd - d : 1;                          // those before the point
      const std::uint64_t t = c >> (8 * (8 - ni - d));            // the NI + D places written
      store8(first, t);
      if (d == 0) return first + ni;
      first[ni] = '.';
      store8(first + ni + 1, t >> (8 * ni));
      return first + ni + 1 + d;
    }
    if (ok) {
      char t[24];
      int n = 0;
      do {
        t[n++] = char('0' + r % 10);
        r /= 10;
      } while (r != 0 || n <= d);
      char* p = first;
      for (int i = n - 1; i >= d; --i) *p++ = t[i];
      if (d > 0) {
        *p++ = '.';
        for (int i = d - 1; i >= 0; --i) *p++ = t[i];
      }
      return p;
    }
  }
  return std::to_chars(first, last, a, std::chars_format::fixed, d).ptr;
}

}  // namespace

namespace {

// The digits of 0 <= V < 10^7 at the end of T (8 characters); their count.
int small_digits(long long v, char* t) {
  int n = 0;
  do {
    t[7 - n++] = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return n;
}

// 0 <= V < 10^7 right-aligned in 8 <= W <= 24 characters, by stores of eight: the
// blanks, then the eight places of V with its leading zeros made blanks (the last kept).
int put_small_word(char* out, long long v, int w) {
  const std::uint64_t c = eight_chars(std::uint32_t(v));
  const int lz = std::countr_zero((c ^ ZEROS) | (std::uint64_t(1) << 56)) / 8;
  const std::uint64_t lead = (std::uint64_t(1) << (8 * lz)) - 1;
  store8(out, BLANKS);
  if (w > 16) store8(out + 8, BLANKS);
  store8(out + w - 8, (c & ~lead) | (BLANKS & lead));
  return w;
}

// N characters ending T right-aligned in W >= N.
int put_small(char* out, const char* t, int n, int w) {
  for (int i = 0; i < w - n; ++i) out[i] = ' ';
  for (int i = 0; i < n; ++i) out[w - n + i] = t[8 - n + i];
  return w;
}

}  // namespace

int put_i(char* out, long long v, int w) {
  if (v >= 0 && v < 10000000 && w <= 24) {  // the counts and numbers of the files
    if (w >= 8) return put_small_word(out, v, w);
    char t[8];
    const int n = small_digits(v, t);
    if (n <= w) return put_small(out, t, n, w);
  }
  char s[32];
  const auto r = std::to_chars(s, s + sizeof s, v);
  return put_right(out, s, int(r.ptr - s), w);
}

int put_f(char* out, double x, int w, int d) {
  if (w <= 0) return 0;
  if (!std::isfinite(x)) return put_not_finite(out, x, w);
  if (d < 0) d = 0;
  if (d > 340) d = 340;
  char s[720];
  int n = 0;
  if (x < 0) s[n++] = '-';
  n = int(fixed_chars(s + n, s + sizeof s - 1, std::fabs(x), d) - s);
  if (d == 0) s[n++] = '.';  // the point stays, as in "%#.0f"
  const int z = x < 0 ? 1 : 0;
  if (n > w && n - z > 1 && s[z] == '0' && s[z + 1] == '.') {
    std::memmove(s + z, s + z + 1, std::size_t(n - z - 1));
    --n;
  }
  return put_right(out, s, n, w);
}

int put_e(char* out, double x, int w, int d) { return put_exp(out, x, w, d, 'E'); }
int put_d(char* out, double x, int w, int d) { return put_exp(out, x, w, d, 'D'); }

int put_list_real(char* out, float x) {
  constexpr int d = 7;
  const double v = x;
  std::uint64_t r = 0;
  int e = 0;
  if (sci_integer(std::fabs(v), d, r, e)) {
    // The seven digits of R < 10^7, the first in the lowest byte (its eight places begin
    // with a zero).
    const std::uint64_t dg = eight_chars(std::uint32_t(r)) >> 8;
    const int k = e + 1;
    int n = 0;
    if (v < 0) out[n++] = '-';
    if (k >= 1 && k <= d) {  // K digits before the point, the point kept after all seven
      store8(out + n, dg);
      out[n + k] = '.';
      store8(out + n + k + 1, dg >> (8 * k));
      return n + d + 1;
    }
    out[n] = '0';
    out[n + 1] = '.';
    store8(out + n + 2, dg);
    if (k == 0) return n + d + 2;
    // The exponent form of a 4-byte real, whose exponent takes two digits.
    const int ak = k < 0 ? -k : k;
    out[n + d + 2] = 'E';
    out[n + d + 3] = k < 0 ? '-' : '+';
    std::memcpy(out + n + d + 4, PARES + 2 * ak, 2);
    return n + d + 6;
  }
  if (std::isnan(v)) {
    std::memcpy(out, "NaN", 3);
    return 3;
  }
  if (std::isinf(v)) {
    const char* t = v < 0 ? "-Infinity" : "Infinity";
    const int n = int(std::strlen(t));
    std::memcpy(out, t, std::size_t(n));
    return n;
  }
  char buf[32];
  int k = 0;
  if (v != 0) {
    char digits[48];
    sci_digits(std::fabs(v), d, digits, k);
    ++k;
  }
  int n = 0;
  if (v != 0 && (k < 0 || k > d))
    n = put_e(buf, v, 16, d);
  else
    n = put_f(buf, v, 20, v == 0 ? d - 1 : d - k);
  int a = 0;
  while (a < n && buf[a] == ' ') ++a;
  std::memcpy(out, buf + a, std::size_t(n - a));
  return n - a;
}

namespace {

// The candidate of the 17 places Q cut to a multiple of P, rounded to nearest (ties
// to even) into R, and whether it reads back as A. The places are those of
// shortest_integer: F is what was cut below the 17th place, in units of 2^-K of that
// place, and B twice the distance in those units from A to the half-way point with
// its neighbour; T holds 100 x 2^K.
template <std::uint64_t P, class T>
[[gnu::always_inline]] inline bool nearest_places(std::uint64_t q, T f, int k, T b, bool even, std::uint64_t& r) {
  const std::uint64_t c = q / P;
  const T down = (T(q - c * P) << k) | f, half = T(P) << (k - 1);
  const bool up = down > half || (down == half && (c & 1) != 0);
  const T dist = up ? (T(P) << k) - down : down;
  r = (c + (up ? 1 : 0)) * P;
  // A tie reads back as A when its significand is even, the one the reading rounds to.
  return 2 * dist < b || (2 * dist == b && even);
}

// Sixteen digits first: when they read back, fifteen may too (their value is then the
// same), else seventeen always do. 0 when none reads back.
template <class T>
[[gnu::always_inline]] inline std::uint64_t shortest_places(std::uint64_t q, T f, int k, T b, bool even) {
  std::uint64_t r16 = 0, r15 = 0, r17 = 0;
  if (nearest_places<10>(q, f, k, b, even, r16)) return nearest_places<100>(q, f, k, b, even, r15) ? r15 : r16;
  return nearest_places<1>(q, f, k, b, even, r17) ? r17 : 0;
}

// The shortest form of to_chars for the finite A with 1e-5 <= A < 1e15 whose
// significand is not a power of two, by integer arithmetic: the nearest value of 15,
// 16 or 17 significant digits that reads back as A, as its 17 places R (10^16 <= R <
// 10^17, trailing zeros kept) and the exponent E of its first (A ~ R x 10^(E - 16));
// false for the values outside. In units of the 17th place the half-way points to
// A's neighbours lie as far from A for every length, which lets one product serve them.
[[gnu::always_inline]] inline bool shortest_integer(double a, std::uint64_t& r, int& e) {
  if (!(a >= 1e-5 && a < 1e15)) return false;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const int be = int(bits >> 52);
  const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
  if (m == std::uint64_t(1) << 52) return false;  // the lower neighbour is the nearer
  const int k = 1075 - be;  // a = m / 2^k, k in 3..69
  // The decimal exponent E of a: 10^E <= a < 10^(E+1), or one off next to a power of
  // ten, which the range of the places then shows.
  e = ((52 - k) * 78913) >> 18;
  if (a >= P10D[e + 1 + 24]) ++e;
  const int s = 16 - e;  // the places: floor(m x 10^s / 2^k)
  const bool even = (m & 1) == 0;
  std::uint64_t q = 0;
  if (k <= 57) {  // a >= 2^-5: s <= 19, and 100 x 2^k fits in 64 bits
    const u128 num = u128(m) * P10_64[s];
    const std::uint64_t hi = std::uint64_t(num >> 64), lo = std::uint64_t(num);
    q = (hi << (64 - k)) | (lo >> k);  // below 10^18 for an exponent one off
    if (q < P10_64[16] || q >= P10_64[17]) return false;
    r = shortest_places<std::uint64_t>(q, lo & ((std::uint64_t(1) << k) - 1), k, P10_64[s], even);
  } else {
    const u128 num = u128(m) * P10.v[s];
    q = std::uint64_t(num >> k);
    if (q < P10_64[16] || q >= P10_64[17]) return false;
    r = shortest_places<u128>(q, num & ((u128(1) << k) - 1), k, P10.v[s], even);
  }
  if (r == 0) return false;
  if (r == P10_64[17]) {
    r = P10_64[16];
    ++e;
  }
  return true;
}

// The 17 places of shortest_integer split for writing: B the 10th to 17th as an
// integer, HEAD the first and BODY the sixteen others as characters (the second place
// in its lowest byte).
struct Places {
  std::uint64_t r;
  std::uint32_t b;
  char head;
  u128 body;
};

[[gnu::always_inline]] inline Places places_of(std::uint64_t r) {
  const std::uint64_t rest = r % 10000000000000000u;
  const auto a = std::uint32_t(rest / 100000000), b = std::uint32_t(rest % 100000000);
  return {r, b, char('0' + r / 10000000000000000u), sixteen_chars(a, b)};
}

// The form of shortest_integer in OUT (which holds 32): its trailing zeros dropped, in
// the fixed or the exponent form, whichever is shorter (fixed on a tie); the count
// written.
int put_shortest(char* out, bool neg, const Places& p, int e) {
  // The trailing zeros go: the highest bytes of zero once the '0's are cleared.
  int nd = 17;
  if (const std::uint64_t z = std::uint64_t(p.body >> 64) ^ ZEROS; z != 0) {
    nd -= std::countl_zero(z) / 8;
  } else {
    const std::uint64_t z1 = std::uint64_t(p.body) ^ ZEROS;
    nd = 9 - (z1 != 0 ? std::countl_zero(z1) / 8 : 8);
  }
  const int sci = nd + (nd > 1 ? 1 : 0) + 4;  // "e-05"
  const int fixed = e >= 0 ? (nd <= e + 1 ? e + 1 : nd + 1) : 1 - e + nd;
  // Laid out in OUT by stores of fixed length from registers: the characters past the
  // form are of no account. The integer places beyond the digits kept are the zeros
  // that went.
  const u128 tail = p.body;
  int n = 0;
  if (neg) out[n++] = '-';
  if (fixed <= sci) {
    if (e >= 0) {
      out[n] = p.head;
      store16(out + n + 1, tail);
      if (nd > e + 1) {
        const u128 f = tail >> (8 * e);  // the decimals
        if (nd - e - 1 <= 8) store8(out + n + e + 2, std::uint64_t(f));
        else store16(out + n + e + 2, f);
        out[n + e + 1] = '.';
        n += nd + 1;
      } else {
        n += e + 1;
      }
    } else {
      store8(out + n, 0x3030303030302E30u);  // "0.000000", e >= -5
      out[n + 1 - e] = p.head;
      store16(out + n + 2 - e, tail);
      n += 1 - e + nd;
    }
  } else {
    out[n++] = p.head;
    if (nd > 1) {
      out[n++] = '.';
      store16(out + n, tail);
      n += nd - 1;
    }
    const int ae = e < 0 ? -e : e;
    out[n++] = 'e';
    out[n++] = e < 0 ? '-' : '+';
    out[n++] = char('0' + ae / 10);
    out[n++] = char('0' + ae % 10);
  }
  return n;
}

}  // namespace

int put_list_double(char* out, double x) {
  std::uint64_t r = 0;
  int e = 0;
  if (shortest_integer(std::fabs(x), r, e)) return put_shortest(out, x < 0, places_of(r), e);
  const auto c = std::to_chars(out, out + 32, x);
  return int(c.ptr - out);
}

namespace {

// R / P, with R % P into REST and P / 2 into HALF, by a constant divisor (a few
// products instead of a division).
template <std::uint64_t P>
std::uint64_t divide_by(std::uint64_t r, std::uint64_t& rest, std::uint64_t& half) {
  rest = r % P;
  half = P / 2;
  return r / P;
}

// The same for P = 10^N, N from 3 to 8.
std::uint64_t divide_pow10(std::uint64_t r, int n, std::uint64_t& rest, std::uint64_t& half) {
  switch (n) {
    case 3: return divide_by<1000u>(r, rest, half);
    case 4: return divide_by<10000u>(r, rest, half);
    case 5: return divide_by<100000u>(r, rest, half);
    case 6: return divide_by<1000000u>(r, rest, half);
    case 7: return divide_by<10000000u>(r, rest, half);
    default: return divide_by<100000000u>(r, rest, half);
  }
}

// The D20.10 field of the places P (exponent E) into FIELD: the first ten places,
// rounded on the seven after them; false on a tie of its own there, which the places
// cannot decide. The field's layout is fixed: "   -0." or "    0.", the ten digits,
// "D", the exponent's sign and two digits (the exponent lies in -4..16).
bool put_d20_10(char* field, bool neg, const Places& p, int e) {
  const std::uint32_t tenth = p.b / 10000000, rest = p.b % 10000000;
  if (rest == 5000000) return false;
  int k = e + 1;
  char head = p.head, last = char('0' + tenth);
  std::uint64_t w1 = std::uint64_t(p.body);
  if (rest > 5000000) {
    if (tenth < 9) {
      ++last;
    } else {  // the carry runs into the places before: the ten places again
      std::uint64_t t = p.r / 10000000 + 1;
      if (t == 10000000000u) {
        t = 1000000000u;
        ++k;
      }
      const auto low = std::uint32_t(t % 1000000000u);
      head = char('0' + t / 1000000000u);
      w1 = eight_chars(low / 10);
      last = char('0' + low % 10);
    }
  }
  const int ak = k < 0 ? -k : k;
  std::uint16_t pair = 0;
  std::memcpy(&pair, PARES + 2 * ak, 2);
  const std::uint32_t expo = std::uint32_t('D') | (std::uint32_t(k < 0 ? '-' : '+') << 8) | (std::uint32_t(pair) << 16);
  store8(field, (neg ? 0x00002E302D202020u : 0x00002E3020202020u) | (std::uint64_t(std::uint8_t(head)) << 48));
  store8(field + 7, w1);
  field[15] = last;
  std::memcpy(field + 16, &expo, 4);
  return true;
}

}  // namespace

int put_list_double_d(char* list, char* field, double x, int w, int d) {
  std::uint64_t r = 0;
  int e = 0;
  if (!shortest_integer(std::fabs(x), r, e)) {
    put_d(field, x, w, d);
    const auto c = std::to_chars(list, list + 32, x);
    return int(c.ptr - list);
  }
  const Places p = places_of(r);
  // The shortest value and X lie on the same side of every tie of D digits, unless it
  // is one (its digits stop at the one after the D-th, a 5): no tie of D digits lies
  // between them, else it would read back as X in fewer digits, or as many but nearer.
  // So its digits rounded are those of X rounded, but on a tie of its own.
  bool done = false;
  if (w == 20 && d == 10) {
    done = put_d20_10(field, x < 0, p, e);
  } else if (w > 0 && d >= 9 && d <= 14) {
    std::uint64_t rest = 0, half = 0;
    std::uint64_t rd = divide_pow10(r, 17 - d, rest, half);
    int k = e + 1;
    if (rest != half) {
      if (rest > half && ++rd == P10_64[d]) {
        rd = P10_64[d - 1];
        ++k;
      }
      put_exp_word(field, x < 0, rd, d, k, w, 'D');
      done = true;
    }
  }
  if (!done) put_d(field, x, w, d);
  return put_shortest(list, x < 0, p, e);
}

namespace {

// The "%w.pG" field of put_cg for P <= 8, W <= 32 and 1e-5 <= |X| < 2^52, laid out
// over the blanks by stores of fixed length from the word of its digits (OUT holds 48:
// what they leave past the field is of no account); 0 for the values outside.
[[gnu::always_inline]] inline int cg_word(char* out, double x, int w, int p) {
  std::uint64_t r = 0;
  int e = 0;
  if (!sci_integer(std::fabs(x), p, r, e)) return 0;
  // The P digits from the lowest byte, bytes of zero after them.
  const std::uint64_t dg = eight_chars(std::uint32_t(r)) >> (8 * (8 - p));
  // The trailing zeros go: the highest bytes of zero among the digits once the '0's
  // are cleared; KEPT holds the ND digits left.
  const std::uint64_t mask = p == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * p)) - 1;
  const int nd = p - (std::countl_zero((dg ^ ZEROS) & mask) / 8 - (8 - p));
  const std::uint64_t kept = nd == 8 ? dg : dg & ((std::uint64_t(1) << (8 * nd)) - 1);
  const bool fixed = e >= 0 && e < p;  // E + 1 digits before the point
  const bool small = e < 0 && e >= -4;  // "0." and -E - 1 zeros before the digits
  const int ent = e + 1;
  int len = fixed ? (nd > ent ? nd + 1 : ent) : small ? 1 - e + nd : (nd > 1 ? nd + 1 : 1) + 4;
  if (x < 0) ++len;
  const int n = len > w ? len : w;  // a longer text widens the field, as in printf
  store16(out, (u128(BLANKS) << 64) | BLANKS);
  store16(out + 16, (u128(BLANKS) << 64) | BLANKS);
  char* q = out + (n - len);
  if (x < 0) *q++ = '-';
  if (fixed) {
    store8(q, dg);  // the integer places beyond the digits kept are zeros
    if (nd > ent) {
      q[ent] = '.';
      store8(q + ent + 1, kept >> (8 * ent));
    }
  } else if (small) {
    store8(q, 0x3030303030302E30u);  // "0.000000"
    store8(q + 1 - e, kept);
  } else {  // the exponent form, the exponent within two digits
    q[0] = char(dg);
    int m = 1;
    if (nd > 1) {
      q[1] = '.';
      store8(q + 2, kept >> 8);
      m = nd + 1;
    }
    const int ae = e < 0 ? -e : e;
    q[m] = 'E';
    q[m + 1] = e < 0 ? '-' : '+';
    std::memcpy(q + m + 2, PARES + 2 * ae, 2);
  }
  return n;
}

}  // namespace

int put_cg(char* out, double x, int w, int p) {
  if (x == 0 && !std::signbit(x) && w > 1) {  // the commonest value of the traces
    std::memset(out, ' ', std::size_t(w - 1));
    out[w - 1] = '0';
    return w;
  }
  if (p < 1) p = 1;
  if (p > 40) p = 40;
  if (p <= 8 && w <= 32) {  // the traces' seven digits with their constants folded
    if (const int n = p == 7 ? cg_word(out, x, w, 7) : cg_word(out, x, w, p); n > 0) return n;
  }
  char s[96];
  int n = 0;
  if (std::signbit(x)) s[n++] = '-';
  if (x == 0) {
    s[n++] = '0';
  } else if (!std::isfinite(x)) {
    std::memcpy(s + n, std::isnan(x) ? "NAN" : "INF", 3);
    n += 3;
  } else {
    char digits[64];
    int e = 0;
    sci_digits(std::fabs(x), p, digits, e);
    int nd = p;  // the significant digits kept: trailing zeros go
    if (e < p && e >= -4) {
      // Fixed point with p - 1 - e decimals: the same p digits.
      const int ent = e >= 0 ? e + 1 : 0;  // digits before the point
      if (e < 0) {
        while (nd > 0 && digits[nd - 1] == '0') --nd;
        s[n++] = '0';
        if (nd > 0) {
          s[n++] = '.';
          for (int z = 0; z < -e - 1; ++z) s[n++] = '0';
          std::memcpy(s + n, digits, std::size_t(nd));
          n += nd;
        }
      } else {
        while (nd > ent && digits[nd - 1] == '0') --nd;
        std::memcpy(s + n, digits, std::size_t(ent));
        n += ent;
        if (nd > ent) {
          s[n++] = '.';
          std::memcpy(s + n, digits + ent, std::size_t(nd - ent));
          n += nd - ent;
        }
      }
    } else {
      while (nd > 1 && digits[nd - 1] == '0') --nd;
      s[n++] = digits[0];
      if (nd > 1) {
        s[n++] = '.';
        std::memcpy(s + n, digits + 1, std::size_t(nd - 1));
        n += nd - 1;
      }
      const int ae = e < 0 ? -e : e;
      s[n++] = 'E';
      s[n++] = e < 0 ? '-' : '+';
      if (ae > 99) s[n++] = char('0' + ae / 100);
      s[n++] = char('0' + ae / 10 % 10);
      s[n++] = char('0' + ae % 10);
    }
  }
  // printf widens the field for a longer text.
  if (n >= w) {
    std::memcpy(out, s, std::size_t(n));
    return n;
  }
  return put_right(out, s, n, w);
}

int put_cf(char* out, double x, int w, int d) {
  if (d < 0) d = 0;
  if (d > 40) d = 40;
  char s[400];
  int n = 0;
  if (std::signbit(x)) s[n++] = '-';
  if (!std::isfinite(x)) {
    std::memcpy(s + n, std::isnan(x) ? "nan" : "inf", 3);
    n += 3;
  } else {
    n = int(fixed_chars(s + n, s + sizeof s, std::fabs(x), d) - s);
  }
  if (n >= w) {
    std::memcpy(out, s, std::size_t(n));
    return n;
  }
  return put_right(out, s, n, w);
}

int put_ci(char* out, long long v, int w) {
  if (v >= 0 && v < 10000000 && w <= 24) {
    if (w >= 8) return put_small_word(out, v, w);
    char t[8];
    const int n = small_digits(v, t);
    return put_small(out, t, n, n > w ? n : w);
  }
  char s[32];
  const auto r = std::to_chars(s, s + sizeof s, v);
  const int n = int(r.ptr - s);
  if (n >= w) {
    std::memcpy(out, s, std::size_t(n));
    return n;
  }
  return put_right(out, s, n, w);
}

std::string fmt_d(double x, int w, int d) {
  if (w <= 0) return {};
  std::string s(std::size_t(w), ' ');
  put_d(s.data(), x, w, d);
  return s;
}

std::string list_double(double x) {
  char b[32];
  return std::string(b, std::size_t(put_list_double(b, x)));
}

}  // namespace fio
