#pragma once
// The fonts the program shows its faces in. The dialog templates and the graphics
// ask for Windows faces ("Courier", "MS Sans Serif", "MS Shell Dlg", "Helv"); each is
// shown in a family that scripts/install-deps installs, made to the metrics of the
// Windows faces, so that what a dialog shows does not hang on which font the
// machine's font set-up would pick for a name it does not have. Where the family is
// missing all the same, the platform's own choice for the pitch stands in.
#include <string_view>

namespace platform {

struct ShownFace {
  const char* family;
  bool fixed_pitch;
};

// "Courier" (any case) in Liberation Mono, made to the metrics of Courier's successor
// Courier New; every other face in Liberation Sans, made to those of Arial.
ShownFace shown_face(std::string_view face);

}  // namespace platform
