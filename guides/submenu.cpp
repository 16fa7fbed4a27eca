#include "guides/submenu.h"

#include <string>

#include "app/messages.h"

void SUB_GUIDA() { MESSAGGIO(std::string("Guide: non ancora disponibile.") + '\0'); }
