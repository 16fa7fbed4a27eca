#pragma once
// The fraction dialog of a seven-part or blend segment (first form: the fractions are
// taken as they stand, normalised as the dialog stores them).

// Segment SEGMENT of driver DRIVER (current level): a blend (shape 14) gets its first
// three fractions over their sum, any other shape all seven over their total. CANCEL 0.
void DLGLEMO(int SEGMENT, int DRIVER, int& CANCEL);
