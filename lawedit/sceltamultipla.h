#pragma once
// The type dialog of one segment of a segmented law (dialog 178): the choice of the
// segment's shape among 17 (1..13 the shapes of the same number, 14 and 15 the blend
// by lift or by end velocities, 16 and 17 constant velocity by lift or by velocity),
// its duration, lift, end velocities and accelerations.
#include <string_view>

namespace platform {
class Dialog;
}

// Degree sign and a blank: the lift unit of a rotary driver (in the text encoding of
// the dialogs); "mm" is that of a linear one.
inline constexpr std::string_view UNITA_GRADI = "\xC2\xB0 ";

// CHOICE in and out (0: no choice yet); DURATION, VI, VF, AI, AF in and out; LIFT in
// as shown (degrees when ROTARY is 1), out in radians for a rotary driver; UNIT the
// lift's unit text; SEGMENT and DRIVER the segment edited; NOTICE 1 shows "INSERIRE
// UNA DURATA >0". CANCEL: 0 after OK, 1 otherwise (then only LIFT is converted back).
void SCELTA_MULTIPLA(int& CHOICE, float& DURATION, float& LIFT, std::string_view UNIT, int SEGMENT, int ROTARY,
                     int NOTICE, float& VI, float& VF, float& AI, float& AF, int DRIVER, int& CANCEL);

// Callbacks of the dialog: a shape's radio button clicked; a value field changed or
// one of its buttons pressed.
void SUB_ATTIVA_BUTTON(platform::Dialog& D, int ID);
void SUB_D_S(platform::Dialog& D, int ID);
