#include "forces/entry.h"

void INTRODUCI_FORZE() {}

void INTRODUCI_FORZE_DA_TABELLA() {}
