#include "outputs/missing.h"

#include "app/gestore.h"
#include "app/messages.h"

void STAMPA() { MESSAGGIO(NON_DISPONIBILE('S')); }

void WRITE_MAC() { MESSAGGIO(NON_DISPONIBILE('M')); }
