/*
 * Answers a request for guide geometry with a not-available message.
 */
#include "guides/edit_standins.h"

#include <string>

#include "app/messages.h"

void GUIDA_INFO() { MESSAGGIO(std::string("Info geometria della guida: non ancora disponibile.") + '\0'); }
