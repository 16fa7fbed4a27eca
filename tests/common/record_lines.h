#pragma once
// Lines of a run's record written by hand, as a run writes them into its lock file
// (platform/runrecord.h): the kind, the file's device, inode, birth time and change
// time (nanoseconds) and size, the name's length and the name; for an old copy ("J")
// then the file it belongs to, that file's device and inode, and the file of the new
// content. Any user may learn these of a file with stat.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdint>
#include <string>

namespace test_common {

struct ListedFile {
  uint64_t dev = 0, ino = 0, born = 0, changed = 0, size = 0;
};

// The identity and state of the file named P (not followed as a link); zeros where
// nothing is there.
inline ListedFile listed_file(const std::string& p) {
  struct statx sx {};
  ListedFile f;
  if (::statx(AT_FDCWD, p.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME | STATX_CTIME | STATX_SIZE, &sx) != 0)
    return f;
  const auto ns = [](const struct statx_timestamp& t) { return uint64_t(t.tv_sec) * 1000000000u + t.tv_nsec; };
  f.dev = uint64_t(makedev(sx.stx_dev_major, sx.stx_dev_minor));
  f.ino = sx.stx_ino;
  f.born = sx.stx_mask & STATX_BTIME ? ns(sx.stx_btime) : 0;
  f.changed = ns(sx.stx_ctime);
  f.size = sx.stx_size;
  return f;
}

inline std::string listed_name(const std::string& n) { return std::to_string(n.size()) + ' ' + n; }

// The line of kind KIND ('S', 'T' or 'G') for NAME with the identity F.
inline std::string record_line(char kind, const ListedFile& f, const std::string& name) {
  std::string l(1, kind);
  for (uint64_t v : {f.dev, f.ino, f.born, f.changed, f.size}) l += ' ' + std::to_string(v);
  return l + ' ' + listed_name(name) + '\n';
}

// The line of an old copy: COPY holds the old content of TARGET, over which the file
// FRESH was being written; each with the identity it has now.
inline std::string copy_line(const std::string& copy, const std::string& target, const std::string& fresh) {
  std::string l = record_line('J', listed_file(copy), copy);
  const ListedFile t = listed_file(target);
  l.pop_back();
  return l + ' ' + listed_name(target) + ' ' + std::to_string(t.dev) + ' ' + std::to_string(t.ino) + ' ' +
         listed_name(fresh) + '\n';
}

}  // namespace test_common
