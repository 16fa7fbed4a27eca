#pragma once
// The dialog of the relative durations of the parts of a seven-part or blend segment
// (dialog 126), with the picture of the segment's acceleration shape.
namespace platform {
class Dialog;
}

// Segment SEGMENT of driver DRIVER (current level). OK: CANCEL 0 and DAL(1..7) the
// typed values over their total (a blend, shape 14: DAL(1..3) over their sum, the
// rest untouched); a zero sum of parts 1..3 or 5..7 opens the dialog again on the
// stored values. Annulla: CANCEL 1, the law unchanged.
void DLGLEMO(int SEGMENT, int DRIVER, int& CANCEL);
// Opening of the dialog: the picture of the shape placed and the fields enabled.
void SET_LEMO(platform::Dialog& D, int ID);
// Change of field ID (1075..1081): a negative or unreadable value leaves only that
// field enabled, OK disabled, until it is corrected.
void SALVA_TRATTO(platform::Dialog& D, int ID);
