#pragma once
// The steps the save by rename (platform/wholefile.cpp) and the in-place save's journal
// (platform/journal.cpp) share.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fio {

// The size of the blocks files are copied in.
constexpr std::size_t BLOCK = 64 * 1024;

// A new file for TARGET in FOLDER, of mode MODE, open for reading and writing on FD, its
// name (in NAME) one no file has: "~", TARGET's name, the process and a serial, ".tmp".
// 0 or an errno.
int new_file_in(const std::filesystem::path& folder, const std::filesystem::path& target, mode_t mode,
                std::string& name, int& fd);
// The folder where a file an in-place save of TARGET needs stands: beside TARGET where
// its folder may be written, else the working folder.
std::filesystem::path folder_for(const std::filesystem::path& target);
// The bytes of FROM from offset AT up to END copied to TO at its position, in blocks;
// 0 or an errno.
int copy_part(int from, int to, int64_t at, int64_t end);
// The folder P synced to the disk; 0 or an errno.
int sync_folder(const std::filesystem::path& p);

}  // namespace fio
