#pragma once
// The dialog of the accelerations imposed at the ends of a segment (dialog 127).
namespace platform {
class Dialog;
}

// LEFT, RIGHT out: the accelerations at the start and at the end of segment
// ITRAT_RACC of driver IMOV_RACC; CANCEL 0 after OK, else 1 with both 0.
void DLGRACC_ACC(float& LEFT, float& RIGHT, int& CANCEL);
// The two fields as they are typed (1084, 1085) and the copy boxes (1082, 1083).
void LEGGIACC(platform::Dialog& D, int ID);
