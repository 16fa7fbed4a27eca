#pragma once
// Fortran-style unit files: files addressed by integer unit numbers, opened with an
// access, a form and a status given as texts (trailing blanks ignored, any case).
//
// Status codes ("iostat") follow one rule everywhere: 0 success, IOS_EOF (-1) end of
// file, a positive number for an error.
//
// Formatted files are read and written one line at a time; lines end with LF on
// writing, and CR LF or LF are both accepted on reading. Unformatted sequential
// files hold records framed by the 4-byte little-endian byte count before and after
// the data. Both kinds keep the start of every line or record passed, so BACKSPACE
// steps back exactly one; a write after a backspace or a rewind truncates the file
// at that point, as a sequential file does. A read that meets the end of the file
// leaves the unit after the end of the file: one BACKSPACE steps back over the end,
// the next over the last line or record. BACKSPACE at the start of the file does
// nothing (status 0); at_start tells whether a unit stands there.
//
// File names: blank-padded fields are taken up to their first NUL without trailing
// blanks. A backslash separates folders as a slash does, and when a name does not
// exist as spelled, an existing file or folder whose name differs only in case is
// used (the stored files come from a file system that ignores case).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/faults.h"
#include "platform/wholefile.h"

namespace fio {

constexpr int IOS_EOF = -1;
constexpr int IOS_BAD_UNIT = 10;       // negative unit number
constexpr int IOS_NOT_CONNECTED = 11;  // operation on a unit that is not connected
constexpr int IOS_NO_FILE = 12;        // STATUS "OLD" and the file is missing
constexpr int IOS_FILE_EXISTS = 13;    // STATUS "NEW" and the file exists
constexpr int IOS_BAD_SPECIFIER = 14;  // unknown access, form, status or position text
constexpr int IOS_BAD_NAME = 15;       // blank file name, or the name of a folder
constexpr int IOS_OPEN_FAILED = 16;    // the system refused to open or create the file
constexpr int IOS_WRONG_FORM = 17;     // line operation on an unformatted unit or back
constexpr int IOS_IO_ERROR = 18;       // read or write failure, or writing a read-only file
constexpr int IOS_BAD_RECORD = 19;     // malformed record framing
constexpr int IOS_BAD_VALUE = 20;      // list-directed value of the wrong kind
constexpr int IOS_LONG_LINE = 21;      // a line longer than MAX_LINE

// The longest line a text file may hold, its line end not counted. No file of the
// system holds lines near this long; a longer one is damage, refused unread, so that
// a huge file without line ends costs neither memory nor time.
constexpr std::size_t MAX_LINE = 4096;

// STATUS: "OLD" (must exist), "NEW" (must not exist), "UNKNOWN" / "REPLACE" (created
// when missing; an existing file is kept and positioned at its start, writes truncate),
// "SCRATCH" (a temporary file removed on close).
// ACCESS: "SEQUENTIAL" (also "APPEND", which positions at the end). FORM: "FORMATTED"
// or "UNFORMATTED". POSITION: "ASIS"/"REWIND" (start) or "APPEND" (end).
// Only regular files are opened: a folder, a named pipe or a device is IOS_BAD_NAME.
//
// Files are written whole (see platform/wholefile.h). A unit that changes its file (a
// write or a cut) works on a temporary file that holds what the unit had passed
// before its first change; a missing file is made so from the open. The close puts
// the temporary in the file's place (put_in_place) only when every write, the flush
// and the close succeeded; else it removes it and returns IOS_IO_ERROR, and the file
// named stays byte for byte (or stays missing), but for a save in place whose old
// content could not be put back (its copy stays: fio::kept_copy). A unit that stays on its file as it
// writes: SCRATCH, APPEND, open_in_place and in_place. A file the person may not
// write is refused at the first change (IOS_IO_ERROR); its mode decides for root too.
// A name that is, or passes through, another user's symbolic link is read as named and
// never written (LINK_OTHERS), nor made; a file with other names that the person did not
// choose changes under its own name only (platform/wholefile.h: second_names).
// After a failed change the unit refuses every other one, and last_error tells why.
int open(int unit, std::string_view file, std::string_view access = "SEQUENTIAL",
         std::string_view form = "FORMATTED", std::string_view status = "UNKNOWN",
         std::string_view position = "ASIS");
// STATUS "KEEP" or "DELETE". Closing a unit that is not connected is not an error.
int close(int unit, std::string_view status = "KEEP");
void close_all();  // tests: forget every unit
// Closes the unit giving up what it wrote: the file named stays as it was (a new one
// is not made). For a writer that finds, part way, that its file must not be saved.
int abandon(int unit);
// The same as open, for a file only the run itself reads again (its scratch files):
// the unit writes it where it stands from the open on, and a missing one is made at
// once under its own name, neither through a temporary nor synced to the disk, and
// listed in the run's record (platform/runrecord.h). A file already there that the
// record does not list is a person's: the unit reads it, and refuses every change
// (IOS_IO_ERROR, last_error EEXIST).
int open_in_place(int unit, std::string_view file, std::string_view access = "SEQUENTIAL",
                  std::string_view form = "FORMATTED", std::string_view status = "UNKNOWN");
// The same as open_in_place, for the program's fixed-name result and scratch files,
// which each use rewrites whoever wrote them last (an earlier run, an earlier version of
// the program): a file already there is written where it stands, a missing one is
// made, and neither is listed in the run's record, so that no start removes them. A
// file the person may not write is refused at the first change (IOS_IO_ERROR).
int open_shared(int unit, std::string_view file, std::string_view access = "SEQUENTIAL",
                std::string_view form = "FORMATTED", std::string_view status = "UNKNOWN");
// From now on the unit writes its file where it stands (a trace the program writes as
// it runs, on disk up to its last line whatever ends the run); a file made by the open
// is put in place at once.
int in_place(int unit);

struct UnitInfo {
  bool opened = false;
  std::string name;    // full name as given to open
  std::string access;  // "SEQUENTIAL", or "UNDEFINED" when not connected
  std::string form;    // "FORMATTED" / "UNFORMATTED", or "UNDEFINED"
};
int inquire_unit(int unit, UnitInfo& info);
// exists: the file is on disk; unit: the unit it is connected to, 0 for none.
int inquire_file(std::string_view name, bool& exists, int& unit);

// Formatted lines. read_line strips the line end (LF or CR LF). A line longer than
// MAX_LINE is not read: IOS_LONG_LINE, LINE empty, and the unit is not moved (the
// next read meets the same line).
int read_line(int unit, std::string& line);
int write_line(int unit, std::string_view line);
// Several lines at once: TEXT holds each of them ended by LF, the last one too; the
// same as write_line of each in turn, in one write.
int write_lines(int unit, std::string_view text);

// Unformatted records.
int write_record(int unit, const void* data, std::size_t bytes);
// The same as write_record of BYTES that FILL(ctx, dst) lays out, straight into the
// unit's record buffer (dst may be unaligned); a write that fails may leave FILL
// uncalled.
int write_record_filled(int unit, std::size_t bytes, void (*fill)(void* ctx, unsigned char* dst), void* ctx);
// A record longer than MAX_BYTES, or longer than what is left of the file, is a bad
// record: nothing is allocated for it and the unit is not moved.
int read_record(int unit, std::vector<std::byte>& data, std::size_t max_bytes = SIZE_MAX);
// Reads a record into a fixed buffer; a record longer than the buffer fills it and is
// skipped whole, a shorter one leaves the rest untouched. `got` is the record size.
int read_record_into(int unit, void* data, std::size_t bytes, std::size_t* got = nullptr);

int backspace(int unit);
bool at_start(int unit);  // true when the unit stands at the start of its file
int rewind(int unit);
int flush(int unit);
int endfile(int unit);  // truncates the file at the current position

// Builds one unformatted record from several items without allocating per step:
// keep one builder, clear() it, put() the items, then write().
class Record {
 public:
  void clear() { n_ = 0; }
  template <class T>
  void put(const T& v) { put_bytes(&v, sizeof(T)); }
  void put_bytes(const void* p, std::size_t n) {
    // The storage only grows: once it has held the longest record, nothing is allocated.
    if (n_ + n > buf_.size()) buf_.resize(std::max(2 * buf_.size(), n_ + n));
    if (n) std::memcpy(buf_.data() + n_, p, n);
    n_ += n;
  }
  int write(int unit) const { return write_record(unit, buf_.data(), n_); }
  std::span<const std::byte> bytes() const { return {buf_.data(), n_}; }

 private:
  std::vector<std::byte> buf_;
  std::size_t n_ = 0;
};

// Takes the items of a record read with read_record, in order.
class RecordIn {
 public:
  explicit RecordIn(const std::vector<std::byte>& b) : b_(b) {}
  template <class T>
  bool get(T& v) { return get_bytes(&v, sizeof(T)); }
  bool get_bytes(void* p, std::size_t n);
  std::size_t left() const { return b_.size() - pos_; }

 private:
  const std::vector<std::byte>& b_;
  std::size_t pos_ = 0;
};

// The number forms of a free-form read. parse_int: an optional sign and digits, in
// LO..HI. real_text: Fortran real forms (1.5, -.5, 3, 1.5E3, 1.5D3, 1.5e+03, 1.5+3)
// as the text strtod reads; false for anything else, OUT empty, but for NaN and
// infinity, in strtod's spellings and in those Windows programs write (1.#INF,
// -1.#IND, 1.#QNAN, 1.#SNAN): false, OUT "NAN", "INF" or "-INF", as strtod reads them.
bool parse_int(const std::string& t, long long lo, long long hi, long long& v);
bool real_text(const std::string& t, std::string& out);
// The values of one free-form line as texts: blanks, tabs and commas separate them.
std::vector<std::string> split_values(const std::string& line);

// List-directed (free-form) reading of one READ statement: values separated by
// blanks or commas, across as many lines as needed; texts quoted or bare; "r*v"
// repeats; an empty value between two commas leaves the item unchanged; "/" ends
// the statement leaving the rest unchanged. When the statement ends, the rest of
// its last line is skipped, as a Fortran READ does; a statement with no items passes
// one line. A value of the wrong kind (a caption line met where a number belongs)
// ends the statement with IOS_BAD_VALUE, its line already passed: one backspace
// brings it back. A line longer than MAX_LINE, or a quoted text that goes on over
// lines for longer than that, ends it with IOS_LONG_LINE.
//   fio::ListRead r(unit); r >> n >> x >> name; int ios = r.end();
class ListRead {
 public:
  explicit ListRead(int unit);
  ~ListRead();  // calls end() when not called
  ListRead& operator>>(int& v);
  ListRead& operator>>(int16_t& v);
  ListRead& operator>>(float& v);
  ListRead& operator>>(double& v);
  ListRead& operator>>(bool& v);
  ListRead& operator>>(std::span<char> text);  // fixed-length text: cut or padded
  ListRead& operator>>(std::string& text);
  int end();          // finishes the statement; returns its status
  int status() const { return ios_; }

 private:
  bool take(std::string& tok, bool& null_value);
  // The next value as an integer in lo..hi, or as the text of a real; false for a null
  // value, the end of the statement, or a value of another kind (status then set).
  bool int_value(long long lo, long long hi, long long& r);
  bool real_value(std::string& s);
  bool next_token(std::string& tok, bool& null_value);
  bool read_quoted(std::string& tok);
  int unit_;
  int ios_ = 0;
  bool done_ = false;
  bool slash_ = false;
  std::string line_;
  std::size_t pos_ = 0;
  bool have_line_ = false;
  int repeat_left_ = 0;
  std::string repeat_tok_;
  bool repeat_null_ = false;
  bool repeat_quoted_ = false;
  bool quoted_ = false;  // the last value was a quoted text
  bool comma_ = false;   // a comma has been passed since the last value
  bool first_ = true;    // no value or separator taken yet
  int items_ = 0;
};

// The file a name stands for on this machine (see File names above).
std::string host_path(std::string_view name);
// Whether two names are the same but for the case of their letters, as Windows takes them.
bool iequal(std::string_view a, std::string_view b);

}  // namespace fio
