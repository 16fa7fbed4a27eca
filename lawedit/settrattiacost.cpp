// First form: the law editor replaces it with the full rebuild.
#include "lawedit/settrattiacost.h"

void SETTRATTIACOST(int) {}
