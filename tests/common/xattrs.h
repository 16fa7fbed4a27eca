#pragma once
// Extended attributes and access lists as the system keeps them, for the tests of the
// saves that must keep them.
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace test_common {

// The value of the extended attribute NAME of P, or the errno where it has none.
inline std::string xattr(const char* p, const char* name) {
  std::string v(256, '\0');
  const ssize_t n = ::getxattr(p, name, v.data(), v.size());
  if (n < 0) return "errno " + std::to_string(errno);
  v.resize(std::size_t(n));
  return v;
}

// An access list as the system keeps it: a version, then entries of a tag, the
// permissions and an id, sorted by tag. Owner rw-, the user "nobody" (65534) rw-, the
// group r--, the mask rw- (the group's bits of the mode), others r--.
inline std::string access_list() {
  struct Entry {
    uint16_t tag, perm;
    uint32_t id;
  };
  const uint32_t version = 2, none = 0xffffffffu;
  const Entry entries[] = {{0x01, 6, none}, {0x02, 6, 65534}, {0x04, 4, none}, {0x10, 6, none}, {0x20, 4, none}};
  std::string s(reinterpret_cast<const char*>(&version), sizeof version);
  s.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return s;
}

}  // namespace test_common
