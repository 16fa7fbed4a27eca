/*
 * Answers the macro command with a not-available message and writes no file.
 */
#include "outputs/missing.h"

#include "app/gestore.h"
#include "app/messages.h"

void WRITE_MAC() { MESSAGGIO(NON_DISPONIBILE('M')); }
