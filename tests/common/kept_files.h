#pragma once
// The files a command writes, against the ones kept in a fixture: a digest of every
// byte of each file, and some sixteen items spread over it (lines of a text file,
// records of a file of framed records) and the last kept whole, so that a change
// shows the item where it begins. The process id in a file name is kept as "PID".
//
// A test keeps a KeptFiles on its fixture; with VARLO_WRITE_RECORDS=PATH set, it writes
// the fixture anew from the present program instead of comparing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test_common {

// Every regular file of the current folder: name -> bytes.
inline std::map<std::string, std::string> folder_files() {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::current_path())) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return out;
}

// The records of BYTES when they are framed by a 4-byte count before and after each,
// and nothing else; else its lines.
inline std::vector<std::string> file_items(const std::string& b) {
  std::vector<std::string> recs;
  std::size_t p = 0;
  bool framed = !b.empty();
  while (framed && p < b.size()) {
    uint32_t n = 0, m = 0;
    if (b.size() - p < 8) {
      framed = false;
      break;
    }
    std::memcpy(&n, b.data() + p, 4);
    if (b.size() - p - 8 < n) {
      framed = false;
      break;
    }
    std::memcpy(&m, b.data() + p + 4 + n, 4);
    if (m != n) framed = false;
    recs.push_back(b.substr(p + 4, n));
    p += 8 + std::size_t(n);
  }
  if (framed) return recs;
  std::vector<std::string> lines;
  std::istringstream s(b);
  for (std::string l; std::getline(s, l);) lines.push_back(l);
  return lines;
}

inline uint64_t fnv1a(const std::string& b) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
  return h;
}

inline std::string to_hex(const std::string& r) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (unsigned char c : r) {
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s.empty() ? "-" : s;
}

inline std::string from_hex(const std::string& s) {
  std::string r;
  if (s == "-") return r;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) r += char(std::stoi(s.substr(i, 2), nullptr, 16));
  return r;
}

class KeptFiles {
 public:
  explicit KeptFiles(std::string fixture, std::string pid) : fixture_(std::move(fixture)), pid_(std::move(pid)) {
    const char* w = std::getenv("VARLO_WRITE_RECORDS");
    if (w) {
      write_ = w;
      out_ << "# Files written by whole runs: per case and file the FNV-1a digest of its bytes,\n"
              "# its size and item count, then some sixteen items spread over it (lines or framed\n"
              "# records) and the last, in hex.\n";
      return;
    }
    std::ifstream f(fixture_);
    EXPECT_TRUE(f) << fixture_;
    std::string line;
    while (std::getline(f, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream s(line);
      std::string c, file, what, h;
      s >> c >> file >> what >> h;
      if (what == "digest") {
        std::size_t size = 0, n = 0;
        s >> size >> n;
        files_[c].insert(file);
        digest_[c + "/" + file] = {std::stoull(h, nullptr, 16), size, n};
      } else {
        item_[c + "/" + file + "/" + what] = from_hex(h);
      }
    }
  }
  ~KeptFiles() {
    if (write_.empty()) return;
    std::ofstream o(write_, std::ios::binary);
    o << out_.str();
  }

  // The files of case C: every one kept and no other, each as kept.
  void check(const std::string& c, const std::map<std::string, std::string>& written) {
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : written) {
      std::string n = name;
      if (const auto p = n.find("." + pid_); !pid_.empty() && p != std::string::npos && p + 1 + pid_.size() == n.size())
        n = n.substr(0, p) + ".PID";
      files[n] = bytes;
    }
    std::set<std::string> names;
    for (const auto& [name, bytes] : files) names.insert(name);
    if (!write_.empty()) {
      for (const auto& [name, bytes] : files) {
        const auto items = file_items(bytes);
        char h[17];
        std::snprintf(h, sizeof h, "%016llx", static_cast<unsigned long long>(fnv1a(bytes)));
        out_ << c << ' ' << name << " digest " << h << ' ' << bytes.size() << ' ' << items.size() << '\n';
        for (std::size_t k : picks(items.size())) out_ << c << ' ' << name << ' ' << k << ' ' << to_hex(items[k]) << '\n';
      }
      return;
    }
    EXPECT_EQ(names, files_[c]) << c << ": the files written";
    for (const auto& [name, bytes] : files) {
      SCOPED_TRACE(c + " " + name);
      const auto it = digest_.find(c + "/" + name);
      if (it == digest_.end()) continue;
      const auto items = file_items(bytes);
      EXPECT_EQ(items.size(), it->second.items);
      for (std::size_t k : picks(it->second.items)) {
        const auto kept = item_.find(c + "/" + name + "/" + std::to_string(k));
        ASSERT_NE(kept, item_.end()) << "item " << k;
        ASSERT_LT(k, items.size());
        EXPECT_EQ(to_hex(items[k]), to_hex(kept->second)) << "item " << k;
      }
      EXPECT_EQ(bytes.size(), it->second.size);
      EXPECT_EQ(fnv1a(bytes), it->second.digest) << "an item differs from the kept ones";
    }
  }

 private:
  struct Digest {
    uint64_t digest;
    std::size_t size, items;
  };
  std::vector<std::size_t> picks(std::size_t n) const {
    std::vector<std::size_t> p;
    const std::size_t step = n / 16 > 0 ? n / 16 : 1;
    for (std::size_t k = 0; k < n; k += step) p.push_back(k);
    if (n > 0 && p.back() != n - 1) p.push_back(n - 1);
    return p;
  }
  std::string fixture_, pid_, write_;
  std::ostringstream out_;
  std::map<std::string, std::set<std::string>> files_;
  std::map<std::string, Digest> digest_;
  std::map<std::string, std::string> item_;
};

}  // namespace test_common
