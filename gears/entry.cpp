/*
 * Answers both gear commands with a message alone; MODINGR ignores its argument.
 */
#include "gears/entry.h"

#include <string>

#include "app/messages.h"

void INGRANAGGI() { MESSAGGIO(std::string("Ingranaggi: non ancora disponibile.") + '\0'); }

void MODINGR(int) { MESSAGGIO(std::string("Mod. Ingranaggi: non ancora disponibile.") + '\0'); }
