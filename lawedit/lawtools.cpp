// First forms: the base-cycle menu, the description and the segment tools come with
// the next steps of the law editing.
#include "lawedit/lawtools.h"

#include <string>

#include "app/messages.h"
#include "app/menu.h"
#include "app/scratch.h"
#include "lawedit/disple0.h"
#include "platform/format.h"

namespace {
void non_disponibile() { MESSAGGIO(std::string("Funzione non ancora disponibile.\n\n  PREMI UN TASTO..") + '\0'); }
}  // namespace

void PASS_PUNTO(int) { non_disponibile(); }
