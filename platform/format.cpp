#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>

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

std::string list_real_exact(float x) {
  std::string s;
  for (int d = 7; d <= 9; ++d) {
    s = list_real_digits(x, d);
    if (!std::isfinite(x) || std::strtof(s.c_str(), nullptr) == x) break;
  }
  return s;
}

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

// Buffer forms of the fields.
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

int put_exp(char* out, double x, int w, int d, char letter) {
  if (w <= 0) return 0;
  if (!std::isfinite(x)) return put_not_finite(out, x, w);
  if (d < 1) d = 1;
  if (d > 40) d = 40;
  char digits[64];
  int nd = 0, k = 0;
  if (x == 0) {
    for (; nd < d; ++nd) digits[nd] = '0';
  } else {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(x));
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
      if (*p != '.') digits[nd++] = *p;
    k = std::atoi(p + 1) + 1;
  }
  const int ak = k < 0 ? -k : k;
  if (ak > 999) {
    std::memset(out, '*', std::size_t(w));
    return w;
  }
  char s[96];
  int n = 0;
  if (x < 0) s[n++] = '-';
  s[n++] = '0';
  s[n++] = '.';
  std::memcpy(s + n, digits, std::size_t(nd));
  n += nd;
  if (ak <= 99) n += std::snprintf(s + n, sizeof s - std::size_t(n), "%c%c%02d", letter, k < 0 ? '-' : '+', ak);
  else n += std::snprintf(s + n, sizeof s - std::size_t(n), "%c%03d", k < 0 ? '-' : '+', ak);
  if (n > w) {
    // The zero before the point goes first.
    const int z = x < 0 ? 1 : 0;
    std::memmove(s + z, s + z + 1, std::size_t(n - z - 1));
    --n;
  }
  return put_right(out, s, n, w);
}

}  // namespace

int put_i(char* out, long long v, int w) {
  char s[32];
  const int n = std::snprintf(s, sizeof s, "%lld", v);
  return put_right(out, s, n, w);
}

int put_f(char* out, double x, int w, int d) {
  if (w <= 0) return 0;
  if (!std::isfinite(x)) return put_not_finite(out, x, w);
  if (d < 0) d = 0;
  if (d > 340) d = 340;
  char s[720];
  int n = 0;
  if (x < 0) s[n++] = '-';
  n += std::snprintf(s + n, sizeof s - std::size_t(n), "%#.*f", d, std::fabs(x));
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
    char e[40];
    std::snprintf(e, sizeof e, "%.*e", d - 1, std::fabs(v));
    k = std::atoi(std::strchr(e, 'e') + 1) + 1;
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

int put_list_double(char* out, double x) {
  const auto r = std::to_chars(out, out + 32, x);
  return int(r.ptr - out);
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
