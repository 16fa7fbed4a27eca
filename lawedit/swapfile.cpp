#include "lawedit/swapfile.h"

#include <algorithm>
#include <string>

#include "app/scratch.h"
#include "laws/leginp.h"
#include "model/datab.h"

void SETSWAPFILE(int LAW, std::span<char> NAME) {
  // One name per run, so that two copies of the program in a folder keep apart.
  std::string n = "$varlo$" + PID.str() + ".$M$";
  if (LAW >= 1 && LAW <= 40 && LEGINP.ISOTTP(LAW, DATAB.LIVELLO) == 2)
    n = LEGINP.FILEIN(LAW, DATAB.LIVELLO).str() + ".$M$";
  std::fill(NAME.begin(), NAME.end(), ' ');
  const std::size_t k = std::min(n.size(), NAME.size());
  std::copy_n(n.begin(), k, NAME.begin());
  if (k < NAME.size()) NAME[k] = '\0';
}
