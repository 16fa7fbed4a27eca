#include "diagrams/rifrel.h"

#include <string>

#include "app/messages.h"

// Nothing is transformed while no frame can be defined.
void RIFRELXYSOL() {}

void MOTI_RELATIVI(float&, float&, float&, float&, float&, float&, float&, float&, float&) {}

void SHOWRIFREL(int) {}

void CHOSE_RIFERIMENTO() { MESSAGGIO(std::string("Riferimento relativo non ancora disponibile") + '\0'); }

void RESETVARRIFREL() { RIFREL.DEFINITO = false; }

void SWITCHDISFLAG() {
  RIFREL.DISFLAG = !RIFREL.DISFLAG;
  MESSAGGIO(std::string("Moto visto dal riferimento relativo = ") + (RIFREL.DISFLAG ? "ON" : "OFF") + '\0');
}
