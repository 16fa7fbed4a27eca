#include "modify/standins.h"

#include <string>

#include "app/messages.h"

void MODMNW(bool&, int&, int&, float, float, bool) {
  MESSAGGIO(std::string("Modifica lunghezze aste e posizione moventi: non ancora disponibile.\n\n  PREMI UN TASTO..") + '\0');
}

void AMPLIA() {
  MESSAGGIO(std::string("Modifica tipologica: non ancora disponibile.\n\n  PREMI UN TASTO..") + '\0');
}
