#pragma once
// One line of a standard stream (the few files read without a unit) with the bound of
// the unit files' lines. Header-only, so that the stand-in programs, built without the
// library, read their lines the same way.
#include <istream>
#include <string>

#include "platform/units.h"

namespace fio {

// 0, IOS_EOF at the end of the stream, or IOS_LONG_LINE for a line longer than
// MAX_LINE (LINE empty). Such a line is not read to its end: the stream is left
// failed, and the lines after it are not read either (IOS_EOF). The line end (LF or
// CR LF) is stripped.
inline int get_line(std::istream& in, std::string& line) {
  line.clear();
  // Room for one character more than a line may hold and the CR of its line end.
  char buf[MAX_LINE + 3];
  in.getline(buf, sizeof buf);
  const std::streamsize got = in.gcount();
  if (got == 0 && !in.good()) return IOS_EOF;
  // The buffer filled before the line end: the stream stays failed, unread further.
  if (in.fail() && !in.eof()) return IOS_LONG_LINE;
  // The line end was taken too unless the stream ended (lines may hold NUL bytes).
  line.assign(buf, std::size_t(in.eof() ? got : got - 1));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > MAX_LINE) {
    line.clear();
    in.setstate(std::ios::failbit);
    return IOS_LONG_LINE;
  }
  return 0;
}

}  // namespace fio
