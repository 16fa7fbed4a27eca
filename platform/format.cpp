#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

std::string list_real(float x) {
  constexpr int d = 7;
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
