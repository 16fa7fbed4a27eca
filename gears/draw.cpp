#include "gears/draw.h"

void DISEGNA_INGR() {}
