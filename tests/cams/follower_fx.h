#pragma once
// The follower dialog answered as the thrust tests answer it: the rocking roller follower
// of radius RULLO on the pivot and arm of their cam, then Profila.
#include "platform/format.h"
#include "platform/script/script_ui.h"

namespace follower_fx {

inline void rullo_oscillante(platform::ScriptUi& ui, double rullo) {
  ui.dialog_set_checked(1287, true);
  ui.dialog_set_text(1266, fio::list_real(float(2 * rullo)));
  ui.dialog_set_text(1289, "80");
  ui.dialog_set_text(1290, "0");
  ui.dialog_set_text(1291, "120");
  ui.dialog_set_text(1292, "60");
  ui.dialog_press(1334);
}

}  // namespace follower_fx
