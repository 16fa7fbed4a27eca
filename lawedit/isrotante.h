#pragma once
// True unless driver I of the current level is linear (ITIPO 2).
bool ISROTANTE(int I);
