#pragma once
// Closes the law table file of every driver of the current level that is open.
void CLOSINP();
