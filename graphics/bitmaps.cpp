#include "graphics/bitmaps.h"

void DISPLAYBITMAP() {}
void SETBITMAPFIRST(bool) {}
