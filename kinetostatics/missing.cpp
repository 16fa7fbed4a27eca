#include "kinetostatics/missing.h"

#include "app/gestore.h"
#include "app/messages.h"

void CINETO() { MESSAGGIO(NON_DISPONIBILE('C')); }

void LEGGIIFILES(int, int, int) {}
