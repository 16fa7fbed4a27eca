#include "platform/settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/getline.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::mutex lock;
fs::path test_folder;

using Values = std::vector<std::pair<std::string, std::string>>;

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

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

// Every line of both files must read back: none may be longer than a line may hold.
bool lines_fit(std::string_view text) {
  for (std::size_t a = 0; a < text.size();) {
    std::size_t e = text.find('\n', a);
    if (e == std::string_view::npos) e = text.size();
    if (e - a > fio::MAX_LINE) return false;
    a = e + 1;
  }
  return true;
}

// The next line of a settings file. No line the writers make ends in a carriage
// return (a value's is escaped, a name holding one is refused), so the ones at a
// line's end are its line end: a file copied twice as Windows text ends its lines
// with CR CR LF.
int next_line(std::istream& in, std::string& line) {
  const int ios = fio::get_line(in, line);
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return ios;
}

Values read_all(const fs::path& p) {
  Values v;
  std::ifstream in(p, std::ios::binary);
  std::string line;
  // The file's lines up to its end, or up to one too long to be one of them: that is
  // damage, not read through.
  while (next_line(in, line) == 0) {
    std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;  // not a value line
    std::string value = unescape(std::string_view(line).substr(eq + 1));
    // Only a value whose line is written back within the bound (a lone backslash
    // at the end is written doubled).
    if (eq + 1 + escape(value).size() > fio::MAX_LINE) continue;
    v.emplace_back(line.substr(0, eq), std::move(value));
  }
  return v;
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
  fs::path p = file_locked();
  if (p.empty()) return false;
  for (auto& [n, v] : read_all(p)) {
    if (same_name(n, name)) {
      value = v;
      return true;
    }
  }
  return false;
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
  Values all = read_all(p);
  bool found = false;
  for (auto& [n, v] : all) {
    if (same_name(n, name)) {
      v = std::string(value);
      found = true;
    }
  }
  if (!found) all.emplace_back(std::string(name), std::string(value));
  std::string text;
  for (auto& [n, v] : all) text += n + '=' + escape(v) + '\n';
  return lines_fit(text) && replace_file(p, text);
}

bool setting_get_locked(std::string_view name, std::string& value) {
  fs::path p = file_locked();
  if (p.empty()) return false;
  for (auto& [n, v] : read_all(p)) {
    if (same_name(n, name)) {
      value = v;
      return true;
    }
  }
  return false;
}

// ---- Keys and typed values ----
// The file "registry": one line per key, "K<tab>key", and one per value,
// "V<tab>key<tab>name<tab>type<tab>bytes in hexadecimal".

struct RegLine {
  std::string key, name;  // name empty: the key's own line
  RegValue v;
  bool value = false;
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

std::vector<RegLine> read_registry(const fs::path& p) {
  std::vector<RegLine> r;
  std::ifstream in(p, std::ios::binary);
  std::string line;
  // Up to the end, or up to a line too long to be one of the file's.
  while (next_line(in, line) == 0) {
    std::vector<std::string> f = split_tabs(line);
    if (f[0] == "K" && f.size() == 2) {
      r.push_back({f[1], "", {}, false});
    } else if (f[0] == "V" && f.size() == 5) {
      // Only a value line as the writer makes it: a decimal type of 32 bits and bytes
      // as pairs of hexadecimal digits; any other is passed over.
      RegLine l{f[1], f[2], {}, true};
      if (!decimal_u32(f[3], l.v.type) || f[4].size() % 2 != 0) continue;
      bool hex = true;
      for (std::size_t i = 0; i + 1 < f[4].size() && hex; i += 2) {
        int a = hex_digit(f[4][i]), b = hex_digit(f[4][i + 1]);
        hex = a >= 0 && b >= 0;
        l.v.bytes += char(a * 16 + b);
      }
      if (hex) r.push_back(l);
    }
  }
  return r;
}

bool write_registry(const fs::path& p, const std::vector<RegLine>& all) {
  static const char* hex = "0123456789abcdef";
  std::string text;
  for (const RegLine& l : all) {
    if (!l.value) {
      text += "K\t" + l.key + '\n';
      continue;
    }
    text += "V\t" + l.key + '\t' + l.name + '\t' + std::to_string(l.v.type) + '\t';
    for (char c : l.v.bytes) {
      text += hex[(static_cast<unsigned char>(c) >> 4) & 15];
      text += hex[static_cast<unsigned char>(c) & 15];
    }
    text += '\n';
  }
  return lines_fit(text) && replace_file(p, text);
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

}  // namespace

bool setting_set(std::string_view name, std::string_view value) {
  std::lock_guard<std::mutex> g(lock);
  return setting_set_locked(name, value);
}

bool reg_key_exists(std::string_view key) {
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  return key_exists_in(read_registry(p), key);
}

bool reg_create_key(std::string_view key) {
  if (bad_name(key) || key_norm(key).empty()) return false;
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  std::vector<RegLine> all = read_registry(p);
  std::string k = key_norm(key);
  bool added = false;
  // The key and every key above it.
  for (std::size_t i = 0; i <= k.size(); ++i) {
    if (i < k.size() && k[i] != '\\') continue;
    std::string part = k.substr(0, i);
    if (part.find('\\') == std::string::npos) continue;  // a root
    if (key_exists_in(all, part)) continue;
    all.push_back({part, "", {}, false});
    added = true;
  }
  return !added || write_registry(p, all);
}

bool reg_delete_key(std::string_view key) {
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  std::vector<RegLine> all = read_registry(p);
  std::string k = key_norm(key);
  if (k.find('\\') == std::string::npos || !key_exists_in(all, k) || is_environment(k)) return false;
  std::vector<RegLine> kept;
  for (const RegLine& l : all) {
    std::string lk = key_norm(l.key);
    if (lk == k || (lk.size() > k.size() && lk.compare(0, k.size(), k) == 0 && lk[k.size()] == '\\')) continue;
    kept.push_back(l);
  }
  return write_registry(p, kept);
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
  std::vector<RegLine> all = read_registry(p);
  std::string k = key_norm(key);
  for (const RegLine& l : all) {
    if (l.value && key_norm(l.key) == k && same_name(l.name, name)) {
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
  std::vector<RegLine> all = read_registry(p);
  if (!key_exists_in(all, key)) return false;
  std::string k = key_norm(key);
  bool found = false;
  for (RegLine& l : all) {
    if (l.value && key_norm(l.key) == k && same_name(l.name, name)) {
      l.v = v;
      found = true;
    }
  }
  if (!found) all.push_back({std::string(key), std::string(name), v, true});
  return write_registry(p, all);
}

bool reg_delete_value(std::string_view key, std::string_view name) {
  std::lock_guard<std::mutex> g(lock);
  fs::path p = registry_locked();
  if (p.empty()) return false;
  bool found = false;
  if (is_environment(key)) {
    Values all = read_all(file_locked());
    Values kept;
    for (auto& nv : all) {
      if (same_name(nv.first, name)) found = true;
      else kept.push_back(nv);
    }
    if (found) {
      std::string text;
      for (auto& [n, val] : kept) text += n + '=' + escape(val) + '\n';
      if (!replace_file(file_locked(), text)) return false;
    }
  }
  std::vector<RegLine> all = read_registry(p);
  std::string k = key_norm(key);
  std::vector<RegLine> kept;
  bool in_file = false;
  for (const RegLine& l : all) {
    if (l.value && key_norm(l.key) == k && same_name(l.name, name)) in_file = true;
    else kept.push_back(l);
  }
  if (in_file && !write_registry(p, kept)) return false;
  return found || in_file;
}

}  // namespace platform
