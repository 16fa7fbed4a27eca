#pragma once
// The background-bitmap block of the mechanism text file.
#include <string_view>

// Writes the bitmap block at the current end of the open mechanism file on unit U,
// and the pictures beside the mechanism file FILE.
void WRITE_BMP_SELTRO(int U, std::string_view FILE);
// Reads the bitmap block from the current position of unit U (comment character C),
// stopping after the line "INGRANAGGI" that opens the gear section, or at the end.
void READ_BMP_SELTRO(int U, char C);
