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

// What a law table gave, kept apart from the law until the user completes the choice.
struct TabellaLegge {
  std::string nome;  // the new swap file
  float passo = 0, tciclo = 0, tultimo = 0;
  float smax = 0, vmax = 0, amax = 0;
};
// Copies the law table text file PATH (time, displacement, velocity, acceleration in
// free form, one sample a line) into a new swap file on unit 4, left open, and checks
// it: at least two samples with growing times, every value and the step and cycle
// that follow within a 4-byte real, at most 2147483647 steps a cycle. False, after its
// message, with unit 4 closed and the new file removed, when the table cannot be used.
bool LEGGI_TABELLA_LEGGE(const std::string& PATH, TabellaLegge& TB);
