#pragma once
// Text menus. This is the first, console form of the command box: it lists the menu
// text on the text console and reads one key; the framed box drawn over the screen,
// its colours and the command pop-up come with the window set-up.
#include <string_view>

// Shows TESTO (lines separated by line feeds, up to its first NUL) and waits for one
// key; CMD is the key upper-cased, or the scan code of an extended key.
void COMANDO(std::string_view TESTO, char& CMD);
