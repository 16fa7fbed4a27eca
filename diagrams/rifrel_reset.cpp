#include "diagrams/rifrel_reset.h"

// First form while the diagrams keep no relative frame: nothing to clear. The
// diagram viewers replace it (weak definition, their own wins once linked in).
[[gnu::weak]] void RESETVARRIFREL() {}
