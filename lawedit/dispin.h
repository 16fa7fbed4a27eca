#pragma once
// Description of driver I's law of the current level in MENU_STRING, ended by a NUL:
// the driven vector and its nodes, the kinds of driver and law, the law's times, then
// the law file, the data of a constant law or a table of the segments.
void DISPIN(int I);
