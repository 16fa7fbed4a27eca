#pragma once
// The solution files of the kinetostatic analysis and the dump of its first step.
//   "sol1.dat" (unit 91), per step: the time, then the value of every unknown 1..NINC,
//              one free-form record each;
//   "sol.dat"  (unit 92), per step: " VETTORE SOLUZIONI ", " tempo: " F10.3, an empty
//              record, then " incognita n. " I2 "      valore= " D20.10 per unknown;
//   "Equa.tmp" (unit 666), first step: "Nome delle equazioni", one line per row;
//   "tjac.Tmp" (unit 666), first step: the names of the unknowns and every row of the
//              system with its label (F9.3 coefficients, the right-hand side last).
// The files carry no process id and each run rewrites them.

inline constexpr int U_SOL1 = 91, U_SOL = 92, U_FORZE = 37, U_DUMP_CIN = 666;

// One step of both solution files from TEMPO and column NINC + 1 of JAC. False after a
// write failure: both units are closed and "Errore scrittura file " with the file's
// name is shown; nothing is written to them again. Allocates nothing.
bool ST_SOL();
// "Equa.tmp" opened on unit 666 with its heading (the assembly writes its lines).
// False, after the box naming it, when the file cannot be written.
bool APRI_EQUA();
// "Equa.tmp" closed; "tjac.Tmp" written from TYPEINC (filled here by INTESTA_INC),
// TYPEEQ and the assembled JAC. False, after the box naming it, when "tjac.Tmp" cannot
// be written.
bool SCRIVI_TJAC();
