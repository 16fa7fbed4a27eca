#include "files/image.h"

int WRITCO() { return 0; }
