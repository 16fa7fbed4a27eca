#include "platform/settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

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

Values read_all(const fs::path& p) {
  Values v;
  std::ifstream in(p, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;  // not a value line
    v.emplace_back(line.substr(0, eq), unescape(std::string_view(line).substr(eq + 1)));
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

bool setting_set(std::string_view name, std::string_view value) {
  if (name.empty() || name.find_first_of("=\n\r") != std::string_view::npos) return false;
  if (auto nul = value.find('\0'); nul != std::string_view::npos) value = value.substr(0, nul);
  std::lock_guard<std::mutex> g(lock);
  fs::path p = file_locked();
  if (p.empty()) return false;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  Values all = read_all(p);
  bool found = false;
  for (auto& [n, v] : all) {
    if (same_name(n, name)) {
      v = std::string(value);
      found = true;
    }
  }
  if (!found) all.emplace_back(std::string(name), std::string(value));
  // Written beside the file and renamed over it, so a failed write keeps the old values.
  fs::path tmp = p;
  tmp += ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (auto& [n, v] : all) out << n << '=' << escape(v) << '\n';
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, p, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace platform
