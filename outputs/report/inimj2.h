#pragma once
// The links of the current level and the vector of the vector model (MATEST) that
// stands for each of them.
#include "platform/ftable.h"

inline constexpr int MAXASTE = 204;
using TabellaAste = FArray<int, Dim<1, MAXASTE>>;

// Fills IASTA(1..N). False, after the message, when a link has no vector between its
// two nodes or there are more links than the table holds: the caller abandons its
// command (the mechanism is kept).
bool INIMJ2(TabellaAste& IASTA, int& N);
