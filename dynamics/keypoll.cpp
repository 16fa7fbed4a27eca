/*
 * Tests the key mailbox again after a visit to the input wait, so a key delivered there is
 * returned at once.
 */
#include "dynamics/keypoll.h"

#include "app/keys.h"
#include "app/textutil.h"
#include "platform/runtime.h"

namespace {
// Looks since the start of the run.
unsigned sguardi = 0;
}

char DIN_TASTO() {
  if (!PEEK.TASTO_PENDENTE) {
    if (sguardi++ % 256 != 0) return 0;
    platform::input_wait(platform::InputWait::KeyPoll);
    if (!PEEK.TASTO_PENDENTE) return 0;
  }
  return IICHAR1();
}

void DIN_TASTO_AZZERA() { sguardi = 0; }
