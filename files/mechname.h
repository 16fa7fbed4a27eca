#pragma once
// Name and job title of the mechanism: stored in every mechanism file, filled by the
// archive save, shown by the scheme's title mark. Each ends at its first NUL.
#include "platform/ftext.h"

inline FText<50> NOME_MECCANISMO;
inline FText<61> TITOLO_LAVORO;
