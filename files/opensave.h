#pragma once
// The open and save file dialogs of the window system, owned by the frame window,
// without changing the working directory.
#include <span>
#include <string_view>

// TITLE: caption (its first 60 characters). FILTER: pairs of description and
// pattern, each ended by a NUL (the whole ended by a further NUL). DIR: the starting
// folder, used when not blank. DEFEXT: appended by the dialog to a name typed
// without extension, unless it holds "*". FILE_NAME: in, the name shown at first (up
// to its NUL, 255 characters at most); out, on confirmation, the chosen full path
// followed by a NUL. OPEN: the open dialog (the file must exist), else the save
// dialog, which asks before replacing an existing file. OK: true on confirmation;
// false on cancel, FILE_NAME then unchanged. A chosen path that does not fit
// FILE_NAME whole is refused with a message (OK false).
void OPEN_SAVE_FILE(std::string_view TITLE, std::string_view FILTER, std::string_view DIR, std::string_view DEFEXT,
                    std::span<char> FILE_NAME, bool& OK, bool OPEN);
