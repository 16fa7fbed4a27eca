#include "lawedit/lawscratch.h"

#include "app/scratch.h"
#include "app/textutil.h"

namespace {
std::string digits() {
  std::string_view v = PID.view();
  v = v.substr(0, v.find('\0'));
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  // Before the start-up has built the names the process id is taken directly.
  return v.empty() ? std::to_string(GETPID()) : std::string(v);
}
}  // namespace

std::string NOME_POLI() { return "poli." + digits(); }
std::string NOME_LEGGE_DAT() { return "legge." + digits(); }
