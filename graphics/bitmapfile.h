#pragma once
// The bitmap block of the mechanism text file, and the picture files written beside
// the mechanism file ("__L" + level + "_" + mechanism name + ".bmp").
#include <string>
#include <string_view>

// Appends the bitmap block at the current end of the open unit U and writes the
// picture of every level that has one beside the mechanism file FILE_VRL. A level
// whose picture file cannot be written, or whose placement is not finite, is left out
// of the block.
void WRITE_BMP_SELTRO(int U, std::string_view FILE_VRL);
// Reads the bitmap block from the current position of the open unit U (comment
// character C, "@"): releases every picture, then loads each level named in the
// block at its saved placement. Stops after the line "INGRANAGGI" (consumed), at the
// end of the file, at a level outside 1 to 4 or a placement that is not finite; the
// current level is kept.
// Picture files are looked for beside the mechanism file, by their plain name.
void READ_BMP_SELTRO(int U, char C);

// Name of a level's picture file for the mechanism file FILE_VRL: its folder, then
// "__L", the level, "_", the mechanism file's name without folder and extension,
// and ".bmp".
std::string NOME_BMP_LIVELLO(std::string_view FILE_VRL, int LIVELLO);
