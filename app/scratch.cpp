#include "app/scratch.h"

#include <cstdio>
#include <span>

#include "app/textutil.h"

// PID: the process number right-aligned in nine columns and a NUL, squeezed by COMPAT,
// then one NUL and blanks. Each scratch name is its prefix followed by the digits.
void INIT_SCRATCH_NAMES() {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%9d", GETPID());
  FText<10> pid;
  pid = std::string_view(buf, 9);
  pid(10) = '\0';
  COMPAT(pid.span());
  std::string_view v = pid.view();
  std::size_t nul = v.find('\0');
  std::string digits(v.substr(0, nul));
  PID = digits;
  if (nul < std::size_t(PID.LEN)) PID(int(nul) + 1) = '\0';

  NOMEVA = "va." + digits;
  NOMEXY = "xy." + digits;
  NOMESVA = "sva." + digits;
  NOMESVN = "svn." + digits;
  NOMESVG = "svg." + digits;
  NOMELEG = "leg." + digits;
  NOMETMP = "tmp." + digits;
  NOMESTAM = "stam." + digits;
  NOMETRAS = "TRAS." + digits;
  NOMECAMMA = "camma." + digits;
  NOMESPINTA = "spinta." + digits;
  NOMEPRESS = "press." + digits;
  NOMEDATI = "dati." + digits;
  SCRATCH_DETTO = false;
}
