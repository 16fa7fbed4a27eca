#pragma once
// Reopening, rewinding and closing the law files of drivers 1..NINP of the current
// level, under the units and names of the last tabulation (UNITINP).

void OPENINP();
void CLOSINP();
void REWINP();
