// First form: the erasure subsystem replaces it with the full purge.
#include "erase/purge.h"

void PURGENODI() {}
