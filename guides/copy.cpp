// First form, while the levels hold no guide records: the guide subsystem replaces
// it with the copy of the record chain.
#include "guides/copy.h"

void COPIA_GUIDA(bool) {}
