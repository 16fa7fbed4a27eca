#include "digitize/assiema.h"

#include <string>

#include "app/messages.h"

void ASSIEMA() { MESSAGGIO(std::string("Assiema: non ancora disponibile.") + '\0'); }
