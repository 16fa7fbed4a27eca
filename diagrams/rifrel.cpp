#include "diagrams/rifrel.h"

void RIFRELXYSOL() {}
