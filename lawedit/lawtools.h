#pragma once
// Tools of the law editors that the segment editor and the law command reach: the
// base-cycle menu, the law view, the description, the blend, the cycle data, the
// passage through a point and the export to a text file (first forms).
#include <span>
#include <string_view>

// Base-cycle menu of driver I's law, with the open scratch unit UNIT as work file;
// REDRAW becomes true when it has drawn over the scheme.
void MAINLE1(int I, int UNIT, bool& REDRAW);
// Diagrams of driver I's tabulated law on UNIT from T0 to T1, until the user goes on.
void DISPLE(float T0, float& T1, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT);
// Description of driver I's law in MENU_STRING, ended by a NUL.
void DISPIN(int I);
// Description of driver I's law written to the text file NAME.
void DISPIN_FILE(int I, std::string_view NAME);
// Blend of the accelerations of driver I's law: TIPO 'R' two segments, 'A' imposed.
void RACC_ACC(int I, char TIPO);
// Start time, number of cycles and synchronisation time of driver I's law.
void DAT_GEN(int I, int& CANCEL);
// Passage of driver I's law through a given point.
void PASS_PUNTO(int I);
// Asks the file of the law's text export into NAME; CANCEL 1 when none was chosen.
void SAVEONFILE(std::span<char> NAME, int& CANCEL);
