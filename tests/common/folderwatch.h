#pragma once
// The names made in a folder and renamed into it, as the system reports them: "made
// NAME" and "renamed to NAME", in order, since the watch began or the last look.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_common {

class FolderWatch {
 public:
  explicit FolderWatch(const std::filesystem::path& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~FolderWatch() { ::close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  std::vector<std::string> events() {
    std::vector<std::string> v;
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) {
      for (char* p = buf; p < buf + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        v.push_back(std::string(e->mask & IN_CREATE ? "made " : "renamed to ") + e->name);
        p += sizeof(inotify_event) + e->len;
      }
    }
    return v;
  }

 private:
  int fd_;
};

}  // namespace test_common
