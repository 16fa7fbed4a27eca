#include "app/scratch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>

#include "app/scratchnames.h"
#include "app/textutil.h"
#include "platform/runrecord.h"
#include "platform/units.h"
#include "platform/wholefile.h"

namespace {

bool taken(const std::string& name) {
  struct stat st;
  return ::lstat(name.c_str(), &st) == 0;
}

// Whether a scratch name with the tag DIGITS is taken in the working folder: by a
// file the person keeps there, or one of a run that could not be removed.
bool tag_taken(const std::string& digits) {
  for (std::string_view prefix : TAGGED_SCRATCH)
    if (taken(std::string(prefix) + digits)) return true;
  for (int i = 1; i <= SCRATCH_LAW_FILES; ++i)
    if (taken(LAW_FILE_PREFIX(i) + digits)) return true;
  for (const AroundTag& a : AROUND_TAG)
    if (taken(std::string(a.before) + digits + std::string(a.after))) return true;
  return false;
}

}  // namespace

std::string LAW_FILE_PREFIX(int I) {
  char nn[8];
  std::snprintf(nn, sizeof nn, "il%02d.", I);
  return nn;
}

// Before the start-up has built the tag, the process number stands for it.
std::string SCRATCH_NAME(std::string_view PREFIX) {
  const std::string tag = PID.str();
  return std::string(PREFIX) + (tag.empty() ? std::to_string(GETPID()) : tag);
}

std::string SCRATCH_NAME(const AroundTag& NAME) { return SCRATCH_NAME(NAME.before) + std::string(NAME.after); }

// PID: the run's tag right-aligned in nine columns and a NUL, squeezed by COMPAT, then
// one NUL and blanks. The tag is the process number, moved on while a scratch name with
// it is taken, so that no scratch file of the run writes over a file already there.
// Each scratch name is its prefix followed by the digits.
void INIT_SCRATCH_NAMES() {
  constexpr int TAGS = 9999999;  // SCRATCH_TAG_DIGITS digits
  int tag = (GETPID() - 1) % TAGS + 1;
  for (int k = 0; k < TAGS && tag_taken(std::to_string(tag)); ++k) tag = tag % TAGS + 1;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%9d", tag);
  FText<10> pid;
  pid = std::string_view(buf, 9);
  pid(10) = '\0';
  COMPAT(pid.span());
  std::string_view v = pid.view();
  std::size_t nul = v.find('\0');
  std::string digits(v.substr(0, nul));
  PID = digits;
  if (nul < std::size_t(PID.LEN)) PID(int(nul) + 1) = '\0';

  NOMEVA = SCRATCH_NAME(SCR_VA);
  NOMEXY = SCRATCH_NAME(SCR_XY);
  NOMESVA = SCRATCH_NAME(SCR_SVA);
  NOMESVN = SCRATCH_NAME(SCR_SVN);
  NOMESVG = SCRATCH_NAME(SCR_SVG);
  NOMELEG = SCRATCH_NAME(SCR_LEG);
  NOMETMP = SCRATCH_NAME(SCR_TMP);
  NOMESTAM = SCRATCH_NAME(SCR_STAM);
  NOMETRAS = SCRATCH_NAME(SCR_TRAS);
  NOMECAMMA = SCRATCH_NAME(SCR_CAMMA);
  NOMESPINTA = SCRATCH_NAME(SCR_SPINTA);
  NOMEPRESS = SCRATCH_NAME(SCR_PRESS);
  NOMEDATI = SCRATCH_NAME(SCR_DATI);
  SCRATCH_DETTO = false;
}

bool SCRATCH_FREE(const std::string& NAME) { return !taken(NAME) || platform::record_holds(NAME); }

void SCRATCH_LISTED(const std::string& NAME) {
  const int fd = ::open(NAME.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  static_cast<void>(platform::record_made(NAME, fd, platform::Made::Scratch));
  ::close(fd);
}

namespace {

// The file a scratch name field stands for: up to its first NUL, without trailing
// blanks; empty for a blank field.
std::filesystem::path scratch_path(std::string_view name) {
  name = name.substr(0, std::min(name.find('\0'), name.size()));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name.empty() ? std::filesystem::path() : fio::canonical_of(fio::host_path(name));
}

}  // namespace

void SCRATCH_LASCIATO(std::string_view NAME) {
  if (const std::filesystem::path p = scratch_path(NAME); !p.empty()) platform::record_gone(p);
}

bool CANCELLA_FILE_SCRATCH(std::string_view NAME) {
  const std::filesystem::path p = scratch_path(NAME);
  if (p.empty() || !platform::record_holds(p) || ::unlink(p.c_str()) != 0) return false;
  platform::record_gone(p);
  return true;
}

void CANCELLA_SCRATCH() {
  std::string ending(1, '.');
  ending += PID.str();
  platform::remove_made(ending);
}
