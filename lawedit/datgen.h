#pragma once
// The timing data of a segmented law (dialog 182): start time, number of cycles and
// synchronisation time of the base cycle.
namespace platform {
class Dialog;
}

// Key D of the segment editor on driver I (current level). A segmented law gets the
// three values from the dialog, asked again while the synchronisation time lies
// outside 0..TCICLO, and its law-file name cleared; another kind gets TSIN 0.
// CANCEL: 0 confirmed, 1 cancelled (the stored values, adjusted, are kept).
void DAT_GEN(int I, int& CANCEL);
// The dialog on T0, N, TS: OK returns them as entered with CANCEL 0; otherwise CANCEL
// 1 and T0, TS unchanged. A number of cycles below 1 other than -1 becomes 1 first.
void RICHIESTA_MULTIPLA(float& T0, int& N, float& TS, int& CANCEL);
// Checks of an entry as it is typed (1000, 1002, 1004) and the RESET buttons (1001,
// 1003, 1005).
void INSERT_VALUE_RM(platform::Dialog& D, int ID);
