#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/readfile.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::mutex lock;
fs::path test_folder;

// Values are written with \\, \n and \r escaped so that each stays on its line.
std::string escape(std::string_view v) {
  std::string r;
  for (char c : v) {
    if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else r += c;
  }
  return r;
}

std::string unescape(std::string_view v) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      char n = v[++i];
      r += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      r += v[i];
    }
  }
  return r;
}

fs::path file_locked() {
  if (!test_folder.empty()) return test_folder / "varlo" / "environment";
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return fs::path(x) / "varlo" / "environment";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".config" / "varlo" / "environment";
  return {};
}

// One line of a settings file: TEXT is the line without its line end, RAW (when the
// reader keeps it) the line's bytes as the file holds them, line end included. A
// line whose text is longer than a line may be is read through to its end, its text
// not kept: FITS false.
struct Line {
  std::string text, raw;
  bool fits = true;
};

// The lines of a settings file one after the other, whatever their length, so that
// a long line hides none of the lines after it. No line the writers make ends in a
// carriage return (a value's is escaped, a name holding one is refused), so the ones
// at a line's end are its line end: a file copied twice as Windows text ends its
// lines with CR CR LF.
class LineReader {
 public:
  LineReader(const fs::path& p, bool raw) : raw_(raw), buf_(std::size_t(1) << 16) {
    std::string text;
    open_ = fio::read_file(p.string(), text) == 0;
    in_.str(std::move(text));
  }
  bool next(Line& l);

 private:
  std::istringstream in_;
  bool open_ = false;
  bool raw_;
  std::vector<char> buf_;
  std::size_t pos_ = 0, len_ = 0;
};

bool LineReader::next(Line& l) {
  l.text.clear();
  l.raw.clear();
  l.fits = true;
  std::size_t crs = 0;  // carriage returns not yet known to be inside the line
  bool any = false;
  while (open_) {
    if (pos_ == len_) {
      pos_ = 0;
      len_ = std::size_t(std::max<std::streamsize>(0, in_.rdbuf()->sgetn(buf_.data(), std::streamsize(buf_.size()))));
      if (len_ == 0) break;
    }
    const char* a = buf_.data() + pos_;
    const char* e = buf_.data() + len_;
    const char* lf = static_cast<const char*>(std::memchr(a, '\n', std::size_t(e - a)));
    const char* stop = lf ? lf : e;
    any = true;
    for (const char* c = a; c != stop && l.fits; ++c) {
      if (*c == '\r') {
        ++crs;
      } else if (l.text.size() + crs + 1 > fio::MAX_LINE) {
        l.fits = false;
        l.text.clear();
      } else {
        l.text.append(crs, '\r');
        crs = 0;
        l.text += *c;
      }
    }
    stop = lf ? lf + 1 : e;
    if (raw_) l.raw.append(a, stop);
    pos_ = std::size_t(stop - buf_.data());
    if (lf) return true;
  }
  return any;
}

// Every line of the file with its bytes, for a store to write back.
std::vector<Line> all_lines(const fs::path& p) {
  std::vector<Line> all;
  LineReader in(p, true);
  for (Line l; in.next(l);) all.push_back(l);
  return all;
}

std::string joined(const std::vector<Line>& all) {
  std::string text;
  for (const Line& l : all) text += l.raw;
  return text;
}

// TEXT in place of the line's own, its line end kept; false, the line unchanged, when
// the reader would not take the new line back.
bool replace_text(Line& l, std::string text) {
  if (text.size() > fio::MAX_LINE) return false;
  l.raw = text + l.raw.substr(l.text.size());
  l.text = std::move(text);
  return true;
}

// A new last line; one that had no line end gets it.
bool add_line(std::vector<Line>& all, std::string text) {
  Line n;
  n.raw = "\n";
  if (!replace_text(n, std::move(text))) return false;
  if (!all.empty() && !all.back().raw.ends_with('\n')) all.back().raw += '\n';
  all.push_back(std::move(n));
  return true;
}

// The lines of ALL but those marked in GONE.
void drop(std::vector<Line>& all, const std::vector<bool>& gone) {
  std::size_t k = 0;
  std::erase_if(all, [&](const Line&) { return gone[k++]; });
}

// A value line: NAME=VALUE with a name; EQ is the place of its "=".
bool value_line(const Line& l, std::size_t& eq) {
  eq = l.text.find('=');
  return l.fits && eq != std::string::npos && eq != 0;
}

bool named(const Line& l, std::string_view name) {
  std::size_t eq = 0;
  return value_line(l, eq) && fio::iequal(std::string_view(l.text).substr(0, eq), name);
}

bool setting_get_locked(std::string_view name, std::string& value) {
  fs::path p = file_locked();
  if (p.empty()) return false;
  LineReader in(p, false);
  for (Line l; in.next(l);) {
    if (named(l, name)) {
      value = unescape(std::string_view(l.text).substr(l.text.find('=') + 1));
      return true;
    }
  }
  return false;
}

}  // namespace

fs::path settings_file() {
  std::lock_guard<std::mutex> g(lock);
  return file_locked();
}

void set_settings_folder(const fs::path& folder) {
  std::lock_guard<std::mutex> g(lock);
  test_folder = folder;
}

bool setting_get(std::string_view name, std::string& value) {
  std::lock_guard<std::mutex> g(lock);
  return setting_get_locked(name, value);
}

namespace {

// Writes the file whole (see fio::write_file): a failed write keeps the old contents.
bool replace_file(const fs::path& p, const std::string& text) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  return fio::write_file(p.string(), text) == 0;
}

bool setting_set_locked(std::string_view name, std::string_view value) {
  if (name.empty() || name.find_first_of("=\n\r") != std::string_view::npos) return false;
  if (auto nul = value.find('\0'); nul != std::string_view::npos) value = value.substr(0, nul);
  fs::path p = file_locked();
  if (p.empty()) return false;
  // Only the line of the value changes (its name as the file spells it); a new value
  // is a new last line.
  std::vector<Line> all = all_lines(p);
  for (Line& l : all)
    if (named(l, name))
      return replace_text(l, l.text.substr(0, l.text.find('=') + 1) + escape(value)) && replace_file(p, joined(all));
  return add_line(all, std::string(name) + '=' + escape(value)) && replace_file(p, joined(all));
}

// ---- Keys and typed values ----
// The file "registry": one line per key, "K<tab>key", and one per value,
// "V<tab>key<tab>name<tab>type<tab>bytes in hexadecimal".

struct RegLine {
  std::string key, name;  // name empty: the key's own line
  RegValue v;
  bool value = false;
  std::size_t line = 0;  // its place among the file's lines
};

// The key and value lines of the registry file; for a store, every line of the file
// too, which it writes back with only its own lines changed.
struct Registry {
  std::vector<Line> lines;
  std::vector<RegLine> entries;
};

fs::path registry_locked() {
  fs::path p = file_locked();
  return p.empty() ? p : p.parent_path() / "registry";
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> r(1);
  for (char c : line) {
    if (c == '\t') r.emplace_back();
    else r.back() += c;
  }
  return r;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool decimal_u32(const std::string& s, uint32_t& v) {
  if (s.empty() || s.size() > 10) return false;
  uint64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + uint64_t(c - '0');
  }
  if (n > 0xFFFFFFFFu) return false;
  v = uint32_t(n);
  return true;
}

// A key or value line as the writer makes it; any other line is passed over.
bool parse_entry(const Line& l, RegLine& e) {
  if (!l.fits) return false;
  std::vector<std::string> f = split_tabs(l.text);
  if (f[0] == "K" && f.size() == 2) {
    e = {f[1], "", {}, false};
    return true;
  }
  // A value line: a decimal type of 32 bits and bytes as pairs of hexadecimal digits.
  if (f[0] != "V" || f.size() != 5) return false;
  e = {f[1], f[2], {}, true};
  if (!decimal_u32(f[3], e.v.type) || f[4].size() % 2 != 0) return false;
  for (std::size_t i = 0; i + 1 < f[4].size(); i += 2) {
    int a = hex_digit(f[4][i]), b = hex_digit(f[4][i + 1]);
    if (a < 0 || b < 0) return false;
    e.v.bytes += char(a * 16 + b);
  }
  return true;
}

Registry read_registry(const fs::path& p, bool for_store) {
  Registry r;
  LineReader in(p, for_store);
  std::size_t n = 0;
  for (Line l; in.next(l); ++n) {
    RegLine e;
    if (parse_entry(l, e)) {
      e.line = n;
      r.entries.push_back(e);
    }
    if (for_store) r.lines.push_back(l);
  }
  return r;
}

std::string entry_text(const RegLine& l) {
  static const char* hex = "0123456789abcdef";
  if (!l.value) return "K\t" + l.key;
  std::string text = "V\t" + l.key + '\t' + l.name + '\t' + std::to_string(l.v.type) + '\t';
  for (char c : l.v.bytes) {
    text += hex[(static_cast<unsigned char>(c) >> 4) & 15];
    text += hex[static_cast<unsigned char>(c) & 15];
  }
  return text;
}

bool bad_name(std::string_view s) { return s.find_first_of("\t\n\r") != std::string_view::npos; }

// Key paths compare without regard to case and to doubled or trailing separators.
std::string key_norm(std::string_view k) {
  std::string r;
  for (char c : k) {
    if (c == '\\' && (r.empty() || r.back() == '\\')) continue;
    r += char(std::toupper(static_cast<unsigned char>(c)));
  }
  while (!r.empty() && r.back() == '\\') r.pop_back();
  return r;
}

bool is_environment(std::string_view key) { return key_norm(key) == key_norm(ENVIRONMENT_KEY); }

bool key_exists_in(const std::vector<RegLine>& all, std::string_view key) {
  std::string k = key_norm(key);
  if (k == key_norm(ENVIRONMENT_KEY) || k == "HKEY_CURRENT_USER" || k == "HKEY_LOCAL_MACHINE" ||
      k == "HKEY_CLASSES_ROOT" || k == "HKEY_USERS")
    return true;
  for (const RegLine& l : all)
    if (!l.value && key_norm(l.key) == k) return true;
  return false;
}

bool is_value(const RegLine& l, const std::string& k, std::string_view name) {
  return l.value && key_norm(l.key) == k && fio::iequal(l.name, name);
}

}  // namespace

bool setting_set(std::string_view name, std::string_view value) {
  std::lock_guard<std::mutex> g(lock);
  return setting_set_locked(name, value);
}

bool reg_key_exists(std::string_view key) {
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  return key_exists_in(read_registry(p, false).entries, key);
}

bool reg_create_key(std::string_view key) {
  if (bad_name(key) || key_norm(key).empty()) return false;
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  Registry r = read_registry(p, true);
  std::string k = key_norm(key);
  bool added = false;
  // The key and every key above it, each a new last line.
  for (std::size_t i = 0; i <= k.size(); ++i) {
    if (i < k.size() && k[i] != '\\') continue;
    std::string part = k.substr(0, i);
    if (part.find('\\') == std::string::npos) continue;  // a root
    if (key_exists_in(r.entries, part)) continue;
    r.entries.push_back({part, "", {}, false});
    if (!add_line(r.lines, entry_text(r.entries.back()))) return false;
    added = true;
  }
  return !added || replace_file(p, joined(r.lines));
}

bool reg_delete_key(std::string_view key) {
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  Registry r = read_registry(p, true);
  std::string k = key_norm(key);
  if (k.find('\\') == std::string::npos || !key_exists_in(r.entries, k) || is_environment(k)) return false;
  std::vector<bool> gone(r.lines.size(), false);
  for (const RegLine& l : r.entries) {
    std::string lk = key_norm(l.key);
    if (lk == k || (lk.size() > k.size() && lk.compare(0, k.size(), k) == 0 && lk[k.size()] == '\\'))
      gone[l.line] = true;
  }
  drop(r.lines, gone);
  return replace_file(p, joined(r.lines));
}

bool reg_get(std::string_view key, std::string_view name, RegValue& v) {
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  if (is_environment(key)) {
    std::string s;
    if (setting_get_locked(name, s)) {
      v.type = 1;
      v.bytes = s + '\0';
      return true;
    }
  }
  std::string k = key_norm(key);
  for (const RegLine& l : read_registry(p, false).entries) {
    if (is_value(l, k, name)) {
      v = l.v;
      return true;
    }
  }
  return false;
}

bool reg_set(std::string_view key, std::string_view name, const RegValue& v) {
  if (bad_name(name)) return false;
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  if (is_environment(key) && v.type == 1) return setting_set_locked(name, v.bytes);
  Registry r = read_registry(p, true);
  if (!key_exists_in(r.entries, key)) return false;
  // The value's line, as the reader finds it first, or a new last line.
  std::string k = key_norm(key);
  for (RegLine& l : r.entries) {
    if (is_value(l, k, name)) {
      l.v = v;
      return replace_text(r.lines[l.line], entry_text(l)) && replace_file(p, joined(r.lines));
    }
  }
  return add_line(r.lines, entry_text({std::string(key), std::string(name), v, true})) &&
         replace_file(p, joined(r.lines));
}

bool reg_delete_value(std::string_view key, std::string_view name) {
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  bool found = false;
  if (is_environment(key)) {
    std::vector<Line> all = all_lines(file_locked());
    std::vector<bool> gone(all.size(), false);
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!named(all[i], name)) continue;
      gone[i] = true;
      found = true;
    }
    if (found) {
      drop(all, gone);
      if (!replace_file(file_locked(), joined(all))) return false;
    }
  }
  Registry r = read_registry(p, true);
  std::string k = key_norm(key);
  std::vector<bool> gone(r.lines.size(), false);
  bool in_file = false;
  for (const RegLine& l : r.entries) {
    if (!is_value(l, k, name)) continue;
    gone[l.line] = true;
    in_file = true;
  }
  if (in_file) {
    drop(r.lines, gone);
    if (!replace_file(p, joined(r.lines))) return false;
  }
  return found || in_file;
}

}  // namespace platform
