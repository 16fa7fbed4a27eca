// First form: the law editor replaces it with the full rebuild (weak definition).
#include "lawedit/settrattiacost.h"

[[gnu::weak]] void SETTRATTIACOST(int) {}
