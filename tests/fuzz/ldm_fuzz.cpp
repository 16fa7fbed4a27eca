// The motion-law file of one driver.
#include "app/fileio.h"
#include "harness.h"
#include "laws/ldmfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.ldm", data, size);
  const int u = GETUNIT();
  if (u == 0 || fio::open(u, "prova.ldm", "SEQUENTIAL", "FORMATTED", "OLD") != 0) std::abort();
  if (!READFILELDM(u, 1)) fuzz::invariato("READFILELDM");
  fio::close(u);
  return 0;
}
