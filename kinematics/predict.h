#pragma once
// Second-order prediction of the vectors one analysis step ahead.
void NEWPOS();
