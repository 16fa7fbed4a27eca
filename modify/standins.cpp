/*
 * Answers the extension command with a message and touches no model data.
 */
#include "modify/standins.h"

#include <string>

#include "app/messages.h"

void AMPLIA() {
  MESSAGGIO(std::string("Modifica tipologica: non ancora disponibile.\n\n  PREMI UN TASTO..") + '\0');
}
