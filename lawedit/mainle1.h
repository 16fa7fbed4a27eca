#pragma once
// The base-cycle menu of driver I's law on the current level: describes the law,
// asks whether to change it and offers the kinds (segmented, read from a "*.txt"
// table, constant velocity, constant acceleration at the stroke ends, reload of the
// table); completes the end times, offers the base cycle and the whole law as
// diagrams, deletes the driver's tabulation file and invalidates the kinematic
// results. UNIT: an open unformatted scratch unit for the base cycle. REDRAW becomes
// true when the screen was taken over (never set false).
#include <string>

void MAINLE1(int I, int UNIT, bool& REDRAW);

// A name for a new swap file of a law table, in the working directory: "vlaw", four
// digits and ".swp", the first such name no file has yet.
std::string NUOVO_FILE_SCAMBIO();
