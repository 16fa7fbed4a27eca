#pragma once
// The guide sub-menu of the digitizing strip: new guides, and the selected guide's
// segments added, changed, filleted and deleted, guides erased and duplicated.
#include <string>

// The sub-menu; returns to the digitizing command.
void SUB_GUIDA();
// The sub-menu's help text: 13 lines, each ended by a line feed.
std::string TESTO_AIUTO_GUIDE();
