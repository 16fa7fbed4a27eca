#include "wintoolkit/xtxt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Windows-1252 0x80..0x9F; the five places the code page leaves open map to the same
// code, as the platform's conversion does.
constexpr uint16_t CP1252_HIGH[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool is_1252(int32_t cp) { return cp == 0 || cp == 1252; }

}  // namespace

int32_t XTXT_CLEN(std::string_view TEXT) {
  auto p = TEXT.find('\0');
  return int32_t(p == std::string_view::npos ? TEXT.size() : p);
}

std::string XTXT_FROMC(std::string_view TEXT, int32_t N) {
  std::string r(std::size_t(std::max(N, 0)), ' ');
  for (std::size_t i = 0; i < r.size() && i < TEXT.size(); ++i) r[i] = TEXT[i];
  return r;
}

int32_t XTXT_USED(std::string_view TEXT) {
  std::size_t n = TEXT.size();
  while (n > 0 && TEXT[n - 1] == ' ') --n;
  return int32_t(n);
}

std::string XTXT_TOC(std::string_view TEXT) {
  return std::string(TEXT.substr(0, std::size_t(XTXT_USED(TEXT)))) + '\0';
}

void XTXT_COPY(std::span<char> OUT, std::string_view FROM) {
  FROM = FROM.substr(0, std::size_t(XTXT_CLEN(FROM)));
  for (std::size_t i = 0; i < OUT.size(); ++i) OUT[i] = i < FROM.size() ? FROM[i] : ' ';
}

int32_t XTXT_SAME(std::string_view A, std::string_view B) {
  std::size_t n = std::min(A.size(), B.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (A[i] != B[i]) return 0;
    if (A[i] == '\0') return 1;  // both hold a NUL here
  }
  return 1;
}

std::string XTXT_LOWER(std::string_view TEXT) {
  std::string r(TEXT);
  for (char& c : r) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE)) c = char(u + 32);
  }
  return r;
}

std::string XTXT_UPPER(std::string_view TEXT) {
  std::string r(TEXT);
  for (char& c : r) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE)) c = char(u - 32);
  }
  return r;
}

std::string XTXT_QUOTE(std::string_view TEXT) {
  return '"' + std::string(TEXT.substr(0, std::size_t(XTXT_USED(TEXT)))) + '"';
}

int32_t XTXT_QUOTEDLEN(std::string_view TEXT) {
  auto a = TEXT.find('"'), b = TEXT.rfind('"');
  if (a == std::string_view::npos || a == b) return int32_t(TEXT.size());
  return int32_t(b - a - 1);
}

std::string XTXT_UNQUOTE(std::string_view TEXT) {
  auto a = TEXT.find('"'), b = TEXT.rfind('"');
  if (a == std::string_view::npos || a == b) return std::string(TEXT);
  return std::string(TEXT.substr(a + 1, b - a - 1));
}

std::string XTXT_ABBREV(std::string_view TEXT, int32_t WIDTH, OptInt MODE, std::optional<std::string_view> SEPARATORS) {
  const int W = std::max(WIDTH, 0);
  const int L = XTXT_USED(TEXT);
  if (L < W) return XTXT_FROMC(TEXT, W);
  const std::string_view seps = SEPARATORS ? *SEPARATORS : std::string_view(" \\/:,;\r\t", 8);
  const int mode = MODE.value_or(0);
  auto is_sep = [&](int i) { return seps.find(TEXT[std::size_t(i - 1)]) != std::string_view::npos; };
  // Head text(1 : h-2), tail text(e+1 : L), both 1-based.
  int h = 1, e = L, best_h = 1, best_e = L;
  bool back = mode <= 0;
  for (;;) {
    int p = 0;
    if (back) {
      for (int i = e; i >= h && p == 0; --i)
        if (is_sep(i)) p = i;
    } else {
      for (int i = h; i <= e && p == 0; ++i)
        if (is_sep(i)) p = i;
    }
    if (h + (L - e) - 1 > W - 3) break;
    best_h = h, best_e = e;
    if (p == 0) break;
    if (back) e = p - 1;
    else h = p + 1;
    if (mode == 0) back = std::max(h - 2, 0) >= L - e;
  }
  std::string r(TEXT.substr(0, std::size_t(std::max(best_h - 2, 0))));
  r += "...";
  r += TEXT.substr(std::size_t(best_e), std::size_t(L - best_e));
  return XTXT_FROMC(r, W);
}

XTIME XTIME_NOW() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  XTIME x;
  x.YEAR = int16_t(tm.tm_year + 1900);
  x.MONTH = int16_t(tm.tm_mon + 1);
  x.DAYOFWEEK = int16_t(tm.tm_wday);
  x.DAY = int16_t(tm.tm_mday);
  x.HOUR = int16_t(tm.tm_hour);
  x.MINUTE = int16_t(tm.tm_min);
  x.SECOND = int16_t(tm.tm_sec);
  return x;
}

void XTXT_DATETIME(const XTIME& TIME, std::span<char> TEXT, std::string_view STYLE, int32_t& STATUS) {
  static const char* const GIORNI[7] = {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"};
  static const char* const MESI[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                       "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
  // 1. Blank text.
  for (char& c : TEXT) c = ' ';
  // 2. The style without its last character, read as a real.
  std::string s(STYLE.substr(0, std::size_t(XTXT_USED(STYLE))));
  if (!s.empty()) s.pop_back();
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) {
    STATUS = -1;
    return;
  }
  char* end = nullptr;
  double v = std::strtod(s.c_str() + a, &end);
  if (end == s.c_str() + a || std::string_view(end).find_first_not_of(' ') != std::string_view::npos ||
      !std::isfinite(v)) {
    STATUS = 1;
    return;
  }
  // 3. The style number.
  const double whole = std::trunc(v);
  if (whole < 1 || whole > 5) {
    STATUS = 9999;
    return;
  }
  STATUS = 0;
  const int style = int(whole);
  const bool seconds = v - whole >= 0.01;
  // 4.-5. Date, one blank, time.
  std::string buf;
  char tmp[96];
  if (style != 3) {
    if (style == 1 || style == 4) {
      std::snprintf(tmp, sizeof tmp, "%02d/%02d/%04d", TIME.DAY, TIME.MONTH, TIME.YEAR);
    } else {
      int dow = TIME.DAYOFWEEK >= 0 && TIME.DAYOFWEEK <= 6 ? TIME.DAYOFWEEK : 0;
      int mon = TIME.MONTH >= 1 && TIME.MONTH <= 12 ? TIME.MONTH - 1 : 0;
      std::snprintf(tmp, sizeof tmp, "%s %d %s %d", GIORNI[dow], TIME.DAY, MESI[mon], TIME.YEAR);
    }
    buf = std::string(tmp) + ' ';
  }
  if (style >= 3) {
    if (seconds) std::snprintf(tmp, sizeof tmp, "%02d:%02d:%02d", TIME.HOUR, TIME.MINUTE, TIME.SECOND);
    else std::snprintf(tmp, sizeof tmp, "%02d:%02d", TIME.HOUR, TIME.MINUTE);
    buf += tmp;
  }
  // 6. At most 80 characters.
  if (buf.size() > 80) buf.resize(80);
  XTXT_COPY(TEXT, buf);
}

int32_t XTXT_INTDIGITS(int64_t VALUE, OptInt BASE) {
  int64_t base = BASE && *BASE >= 1 ? *BASE : 10;
  if (VALUE == 0) return 1;
  if (base == 1) base = 10;  // a base of one has no digits; counted as decimal
  uint64_t m = VALUE < 0 ? uint64_t(-(VALUE + 1)) + 1 : uint64_t(VALUE);
  int32_t n = 0;
  while (m > 0) {
    m /= uint64_t(base);
    ++n;
  }
  return n + (VALUE < 0 ? 1 : 0);
}

std::string XTXT_INTTEXT(int64_t VALUE, OptInt BASE) {
  int32_t base = BASE && *BASE > 0 ? *BASE : 10;
  const int32_t n = XTXT_INTDIGITS(VALUE, base);
  std::string r(std::size_t(n), ' ');
  if (base != 2 && base != 8 && base != 10 && base != 16) return r;
  uint64_t m = VALUE < 0 ? uint64_t(-(VALUE + 1)) + 1 : uint64_t(VALUE);
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[m % uint64_t(base)]);
    m /= uint64_t(base);
  } while (m > 0);
  if (VALUE < 0) digits.insert(digits.begin(), '-');
  return XTXT_FROMC(digits, n);
}

int32_t XTXT_REALWIDTH(double VALUE, OptInt DECIMALS) {
  const double f = std::floor(VALUE);
  const int32_t d = XTXT_INTDIGITS(std::fabs(f) < 9.0e18 ? int64_t(f) : 0);
  if (DECIMALS) return *DECIMALS + d + 1;
  return f == VALUE ? d + 1 : std::max(d + 1, 11);
}

std::string XTXT_REALTEXT(double VALUE, OptInt DECIMALS) {
  const int32_t w = XTXT_REALWIDTH(VALUE, DECIMALS);
  const double f = std::floor(VALUE);
  const int32_t d = XTXT_INTDIGITS(std::fabs(f) < 9.0e18 ? int64_t(f) : 0);
  const int dec = std::max(DECIMALS ? *DECIMALS : w - d - 1, 0);
  std::vector<char> buf(std::size_t(w) + 400);
  std::snprintf(buf.data(), buf.size(), "%#*.*f", int(w), dec, VALUE);
  std::string r(buf.data());
  if (int32_t(r.size()) > w) return std::string(std::size_t(w), '*');  // does not fit, as a format field
  return XTXT_FROMC(r, w);
}

void XTXT_TOWIDE(std::vector<uint16_t>& WIDE, std::string_view TEXT, OptInt CODEPAGE) {
  WIDE.clear();
  const int32_t cp = CODEPAGE.value_or(0);
  TEXT = TEXT.substr(0, std::size_t(XTXT_USED(TEXT)));
  if (is_1252(cp) || cp == 28591) {
    for (char c : TEXT) {
      unsigned char u = static_cast<unsigned char>(c);
      WIDE.push_back(is_1252(cp) && u >= 0x80 && u <= 0x9F ? CP1252_HIGH[u - 0x80] : u);
    }
  } else if (cp == 65001) {
    for (std::size_t i = 0; i < TEXT.size();) {
      unsigned char c = static_cast<unsigned char>(TEXT[i]);
      uint32_t v = c;
      std::size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
      if (c >= 0x80 && (n == 0 || i + n >= TEXT.size())) {
        v = 0xFFFD;  // not a sequence, or cut short
        n = 0;
      } else if (n > 0) {
        v = c & (0x3F >> n);
        for (std::size_t k = 1; k <= n; ++k) v = (v << 6) | (static_cast<unsigned char>(TEXT[i + k]) & 0x3F);
      }
      i += n + 1;
      if (v >= 0x10000) {
        v -= 0x10000;
        WIDE.push_back(uint16_t(0xD800 + (v >> 10)));
        WIDE.push_back(uint16_t(0xDC00 + (v & 0x3FF)));
      } else {
        WIDE.push_back(uint16_t(v));
      }
    }
  } else {
    return;  // a code page this program has no table for: an empty list
  }
  WIDE.push_back(0);
}

void XTXT_FROMWIDE(std::span<char> TEXT, const std::vector<uint16_t>& WIDE, OptInt CODEPAGE, OptInt COUNTED) {
  for (char& c : TEXT) c = ' ';
  const int32_t cp = CODEPAGE.value_or(0);
  const std::size_t n = COUNTED && *COUNTED != 0 ? WIDE.size() : std::size_t(XTXT_WLEN(WIDE));
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    uint32_t w = WIDE[i];
    if (is_1252(cp) || cp == 28591) {
      char c = '?';
      if (w < 0x80 || (w >= 0xA0 && w <= 0xFF) || (cp == 28591 && w <= 0xFF)) {
        c = char(w);
      } else if (is_1252(cp)) {
        for (int k = 0; k < 32; ++k)
          if (CP1252_HIGH[k] == w) c = char(0x80 + k);
      }
      out += c;
    } else if (cp == 65001) {
      if (w >= 0xD800 && w < 0xDC00 && i + 1 < n && WIDE[i + 1] >= 0xDC00 && WIDE[i + 1] < 0xE000)
        w = 0x10000 + ((w - 0xD800) << 10) + (WIDE[++i] - 0xDC00);
      if (w < 0x80) {
        out += char(w);
      } else if (w < 0x800) {
        out += char(0xC0 | (w >> 6));
        out += char(0x80 | (w & 0x3F));
      } else if (w < 0x10000) {
        out += char(0xE0 | (w >> 12));
        out += char(0x80 | ((w >> 6) & 0x3F));
        out += char(0x80 | (w & 0x3F));
      } else {
        out += char(0xF0 | (w >> 18));
        out += char(0x80 | ((w >> 12) & 0x3F));
        out += char(0x80 | ((w >> 6) & 0x3F));
        out += char(0x80 | (w & 0x3F));
      }
    } else {
      return;  // no table: the text stays blank
    }
  }
  for (std::size_t i = 0; i < TEXT.size() && i < out.size(); ++i) TEXT[i] = out[i];
}

int32_t XTXT_WLEN(const std::vector<uint16_t>& WIDE, OptInt COUNTED) {
  if (COUNTED && *COUNTED != 0) return int32_t(WIDE.size());
  for (std::size_t i = 0; i < WIDE.size(); ++i)
    if (WIDE[i] == 0) return int32_t(i);
  return 0;
}

void XSORT_INDEX(const XSORT_COMPARE& COMPARE, int32_t N, std::span<int32_t> INDEX) {
  if (N <= 0 || std::size_t(N) > INDEX.size()) return;
  const std::size_t n = std::size_t(N);
  for (std::size_t i = 0; i < n; ++i) INDEX[i] = int32_t(i + 1);
  // Neighbouring pairs: swapped unless the first compares below the second.
  for (std::size_t i = 0; i + 1 < n; i += 2)
    if (!(COMPARE(INDEX[i], INDEX[i + 1]) < 0)) std::swap(INDEX[i], INDEX[i + 1]);
  std::vector<int32_t> tmp(n);
  for (std::size_t run = 2; run < n; run *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * run) {
      const std::size_t mid = std::min(lo + run, n), hi = std::min(lo + 2 * run, n);
      std::size_t a = lo, b = mid, k = lo;
      while (a < mid && b < hi) tmp[k++] = COMPARE(INDEX[a], INDEX[b]) <= 0 ? INDEX[a++] : INDEX[b++];
      while (a < mid) tmp[k++] = INDEX[a++];
      while (b < hi) tmp[k++] = INDEX[b++];
    }
    std::copy(tmp.begin(), tmp.begin() + std::ptrdiff_t(n), INDEX.begin());
  }
}
