#pragma once
// Whole-file reading of a person's file, by the rule fio::open holds to: only a
// regular file is read, and the open never waits (a named pipe with no writer, a
// device), so that a name chosen by mistake is refused at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fio {

// The bytes of file NAME (see host_path) in OUT, at most MAX of them (the rest is not
// read): 0, or the errno of the failure, OUT empty. A folder is EISDIR, a named pipe,
// a device or a socket EINVAL.
int read_file(std::string_view name, std::string& out, std::size_t max = SIZE_MAX);

}  // namespace fio
