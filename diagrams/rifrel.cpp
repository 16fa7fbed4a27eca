#include "diagrams/rifrel.h"

void RIFRELXYSOL() {}
void SHOWRIFREL(int) {}
void SWITCHDISFLAG() {}
