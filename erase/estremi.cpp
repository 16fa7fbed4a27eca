// First form, while the link-end tables do not exist: the erasure subsystem replaces
// it with the routine that clears them.
#include "erase/estremi.h"

void RESETESTREMI() {}
