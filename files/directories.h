#pragma once
// The archive and program directories: kept for the next runs in the settings values
// "VARLO_ARCH" and "VARLO_BIN", copied at start into the process variables "V_ARCH"
// and "V_BIN", and held for this run in DIR_ARCH and DIR_BIN (the folder followed by
// a NUL; DIR_ARCH is empty until a folder is found). The directory dialog runs in the
// window thread: the program thread reads the two folders through GET_DIR_ARCH and
// GET_DIR_BIN, which take them under the lock the dialog writes them with.
#include <mutex>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/ftext.h"

// Longest folder kept, in characters (longer ones are refused, never cut).
inline constexpr int MAX_DIR = 255;
inline FText<MAX_DIR + 1> DIR_ARCH, DIR_BIN;
inline std::mutex DIR_MUTEX;

std::string GET_DIR_ARCH();
std::string GET_DIR_BIN();

// Start-up: settings values to process variables to DIR_ARCH and DIR_BIN. When neither
// names an existing folder, DIR_BIN is the folder that holds the running program.
void SET_DIRECTORY();
// The directory dialog (template 109); on OK stores both folders.
void MOD_DIR();
// Callbacks of the dialog: edit fields 1025 and 1030, RESET 1028; SELEZIONA 1024, 1029.
void NUOVA_DIR(platform::Dialog& D, int ID);
void SUB_APRIFINESTRA(platform::Dialog& D, int ID);
// Writes one folder as "VARLO_ARCH" (WHICH "ARCH") or "VARLO_BIN" ("BIN"); any other
// word writes nothing. False, after a message, when the value could not be written.
bool SET_DIR(std::string_view DIR, std::string_view WHICH);
