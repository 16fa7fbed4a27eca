#pragma once
// The mechanism scheme of the current level as the body of the ME10 drawing macro:
// link segments and their connectors, joint and frame symbols, driver symbols, each
// drawn into the ME10 part that the playback macros move with it.
#include <string>

// Name of the frame part ('<prefix>SCENA'), built by the export.
inline std::string NOMESCENA;
// Set when a part could not be recorded because the part table was full.
inline bool PARTI_PIENE = false;

// Link lines of node I in colour COL; SCENA tells whether the frame part exists yet.
void ME10_DISE2E(int I, int COL, bool& SCENA);
// Joint and frame symbol of node I (COL unused).
void ME10_DISE2V(int I, int COL, bool& SCENA);
// Symbol of driver J.
void ME10_DISE3(int J);
void ME10_DISMAN(float XA, float YA, float XB, float YB);
void ME10_DISCAR(int J);
// Cylinder from A to B; LINEA and LINEB select the parts of A's and B's side (an empty
// text selects nothing).
void ME10_DISCIL(float XA, float YA, float XB, float YB, const std::string& LINEA, const std::string& LINEB);
