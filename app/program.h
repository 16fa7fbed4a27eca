#pragma once
// The main routine of the program thread.
void VARLO_MAIN();
