#pragma once
// Laws of constant velocity and of constant acceleration at the stroke ends (law
// types 3 and 4): their input, the warning of a time too short for the acceleration,
// the derived times, and the driver's present position.
#include <string_view>

// Input of driver I's law of type KIND (3 or 4, already in ISOTTP); CANCEL 1 when the
// user cancelled a question (the law is then unchanged), 0 when the law was stored.
void INPUTAZION_VOA_COST(int I, int KIND, int& CANCEL);
// Dialog 128: CHOICE 1 keeps the time and raises the acceleration to ACC, 2 keeps the
// acceleration and raises the time to TEMPO; CANCEL 1 when not closed with OK.
void DLGACOST(float ACC, float TEMPO, int& CHOICE, bool ROTARY, std::string_view TEXT, int& CANCEL);
// Cycle and synchronisation times of driver I's law of type 3.
void SETTEMPIVCOST(int I);
// Present position of driver I on the stored geometry: mm for a linear driver,
// degrees (0..360) for a crank, the difference of two link directions (-360..360)
// for a driver between two links; 0 for a driver number below 1.
void GETPOSATTAZIONAMENTO(int I, float& POS);
// Start position DAL(4,4) of driver I's law of type 3 or 4 moved onto the present
// position C, or onto C - stroke, when it lies within 0.01 of either.
void SNAP_POSINIZ(int I, float C);
