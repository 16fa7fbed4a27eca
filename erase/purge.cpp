// First form: the erasure subsystem replaces it with the full purge (weak definition).
#include "erase/purge.h"

[[gnu::weak]] void PURGENODI() {}
