#pragma once
// The open or save file dialog for one kind of file, as the modules that browse for
// a file ask it.
#include <span>
#include <string_view>

// TITLE: the caption. CHNOME: in, the proposed name; out, the chosen file's name
// without folder and extension. FULLNAME: out, the chosen full path followed by a
// NUL. DIRECTORY: the starting folder. EXT: the extension with its dot (".bmp"),
// offered as the pattern "*" + EXT beside FILTERTEXT and used as the default
// extension. OK: true when a file was chosen. OPENMODE: the open dialog (the file
// must exist), else the save dialog. X, Y are not used.
void ASK_FILEBR(float X, float Y, std::string_view TITLE, std::span<char> CHNOME, std::span<char> FULLNAME,
                std::string_view DIRECTORY, std::string_view EXT, bool& OK, std::string_view FILTERTEXT,
                bool OPENMODE);

// The file dialog with a filter the caller composed (pairs of description and
// pattern, each ended by a NUL, then a further NUL). FULLNAME starts as the proposed
// NAME and receives the chosen full path followed by a NUL. EXT: the default
// extension without the dot. FORM 0: the save dialog, which asks before an existing
// file is chosen; 1: the open dialog. OK: true when a file was chosen.
void ASK_FILEBRJ(std::string_view TITLE, std::span<char> NAME, std::span<char> FULLNAME, std::string_view DIRECTORY,
                 std::string_view EXT, bool& OK, std::string_view FILTERTEXT, int FORM);
