#pragma once
// The twelve playback macros of the ME10 macro file: they read the node positions of
// every step from the positions file and move the drawn parts through the motion.
// Each writer appends one macro to the open macro file.

void WRITE_SIMULA();
void WRITE_MOVE_PARTI();
void WRITE_READ_PUNTI();
void WRITE_CHANGE_PUNTI();
void WRITE_INIZIA();
// Makes the analysis step usable first (it may ask for a new one).
void WRITE_SET_NAME();
void WRITE_DIS_MECC();
void WRITE_VAI();
void WRITE_RIPORT();
void WRITE_SET_RIDIS();
void WRITE_SET_NPOS();
void WRITE_RETRO();
