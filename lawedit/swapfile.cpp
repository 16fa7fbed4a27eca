#include "lawedit/swapfile.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/scratch.h"
#include "app/scratchnames.h"

void SETSWAPFILE(int, std::span<char> NAME) {
  // The viewer's file is a scratch file of this run: a name taken from the law file
  // would be cut to the field, could be the law file itself or another file, and
  // would be the same in every copy running in the folder.
  const std::string pid = PID.str();
  std::string n;
  for (int k = 0; k < 10000; ++k) {
    n = k == 0 ? SCRATCH_NAME(SCR_SWAP) : "$varlo" + std::to_string(k) + "$." + pid;
    std::error_code ec;
    if (!std::filesystem::exists(n, ec) && !ec) break;
  }
  for (std::size_t i = 0; i < NAME.size(); ++i) NAME[i] = i < n.size() ? n[i] : i == n.size() ? '\0' : ' ';
}
