#pragma once
// File and folder dialogs, the directory scan, shortcuts, special folders and the
// environment. The dialogs go through platform::ui(); OWNER is the handle of the
// window that owns them (a window record's first field), which the platform centres
// them over. Texts come back blank-padded to the receiving text, cut when longer.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using OptInt = std::optional<int32_t>;

inline constexpr int32_t BIF_BROWSEFORCOMPUTER = 0x1000;
inline constexpr int32_t OFN_ALLOWMULTISELECT = 0x200, OFN_OVERWRITEPROMPT = 0x2, OFN_FILEMUSTEXIST = 0x1000,
                         OFN_PATHMUSTEXIST = 0x800, OFN_ENABLEHOOK = 0x20, OFN_EXPLORER = 0x80000;

// Folder browser: PATH in, the folder to show first; out, the chosen folder (blank
// when cancelled). 1 when a folder was chosen; 0 on a cancel and always with
// BIF_BROWSEFORCOMPUTER (there is no network browsing here). The caption is "Browse"
// when absent, cut to 63 characters. X and Y are taken for the general interface:
// the platform places the dialog over its owner.
int32_t XBROWSE_FOLDER(int32_t OWNER, std::span<char> PATH, OptInt FLAGS = {}, OptInt ROOT = {},
                       std::optional<std::string_view> CAPTION = {}, OptInt X = {}, OptInt Y = {});

// Open dialog. DIRECTORY in (blank: the current directory) and out; FILES(1) in, the
// first name; out, COUNT names without directory (further names are counted but not
// stored). More than one element in FILES asks for multiple selection. FLAGS in
// and out. Nonzero when the user chose.
using XFilters = std::vector<std::string>;
int32_t XFILE_OPEN(int32_t OWNER, std::span<char> DIRECTORY, int32_t& COUNT, std::span<std::span<char>> FILES,
                   int32_t* FLAGS = nullptr, const XFilters* NAMES = nullptr, const XFilters* PATTERNS = nullptr,
                   std::optional<std::string_view> CAPTION = {}, OptInt X = {}, OptInt Y = {});
// Save dialog: DIRECTORY and FILE in and out. The default extension is the first
// description's three characters after its first "." (none for "*").
int32_t XFILE_SAVE(int32_t OWNER, std::span<char> DIRECTORY, std::span<char> FILE, OptInt FLAGS = {},
                   const XFilters* NAMES = nullptr, const XFilters* PATTERNS = nullptr,
                   std::optional<std::string_view> CAPTION = {}, OptInt X = {}, OptInt Y = {});

// Visits DIRECTORY's entries matching PATTERN (Windows wildcards * and ?, any case),
// subdirectories first when RECURSIVE is nonzero; ROUTINE gets the entry's path and a
// per-level copy of VALUE and returns nonzero to stop the whole scan. The number of
// entries visited, the stopping one included.
using XSCAN_ROUTINE = std::function<int32_t(std::string_view PATH, int32_t& VALUE)>;
int32_t XFILE_SCAN(std::string_view DIRECTORY, std::string_view PATTERN, const XSCAN_ROUTINE& ROUTINE,
                   OptInt RECURSIVE = {}, OptInt VALUE = {});
// Windows wildcard match of NAME against PATTERN, letters in any case; "*.*" matches
// every name.
bool XFILE_MATCH(std::string_view PATTERN, std::string_view NAME);

// A shortcut LINKFILE to TARGET: here a symbolic link (the other fields have no place
// in it). 0 on success, else the system's error number.
int32_t XSHELL_LINK(std::string_view TARGET, std::string_view LINKFILE,
                    std::optional<std::string_view> DESCRIPTION = {}, std::optional<std::string_view> ARGUMENTS = {},
                    std::optional<std::string_view> ICONFILE = {}, OptInt ICONINDEX = {},
                    std::optional<std::string_view> WORKDIRECTORY = {});
// The path of a special folder (0 desktop, 5 documents, 26 application data, 40 the
// user's profile); 1 when it has one, else 0 and PATH blank.
int32_t XSHELL_FOLDER(int32_t OWNER, int32_t FOLDERID, std::span<char> PATH);
// Blank NAME: the program's own file; a NAME with "%": its references expanded; else
// the environment variable. 0 with VALUE blank when there is none, 0 with "TOO SMALL"
// when the value does not fit with room for its terminator.
int32_t XENV_GET(std::string_view NAME, std::span<char> VALUE);
