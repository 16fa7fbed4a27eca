#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "platform/format.h"
#include "platform/getline.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own fresh directory with no unit connected.
class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::close_all();
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo-units-");
  }
  void TearDown() override {
    fio::close_all();
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static std::string bytes_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void put_file(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary);
    out << text;
  }
  fs::path old_, dir_;
};

void write_reals(int u, float a, float b, float c) {
  float r[3] = {a, b, c};
  ASSERT_EQ(fio::write_record(u, r, sizeof r), 0);
}

std::array<float, 3> read_reals(int u, int* ios = nullptr) {
  std::array<float, 3> r{-1, -1, -1};
  int s = fio::read_record_into(u, r.data(), sizeof r);
  if (ios) *ios = s;
  return r;
}

}  // namespace

TEST_F(Units, RecordOfThreeRealsIsFramedByItsByteCount) {
  ASSERT_EQ(fio::open(3, "rec.bin", "SEQUENTIAL ", "UNFORMATTED ", "UNKNOWN"), 0);
  write_reals(3, 1.0f, 2.0f, -0.5f);
  ASSERT_EQ(fio::close(3), 0);
  std::string b = bytes_of("rec.bin");
  ASSERT_EQ(b.size(), 20u);
  const unsigned char head[4] = {0x0C, 0, 0, 0};
  EXPECT_EQ(std::memcmp(b.data(), head, 4), 0);
  EXPECT_EQ(std::memcmp(b.data() + 16, head, 4), 0);
  float v[3];
  std::memcpy(v, b.data() + 4, 12);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 2.0f);
  EXPECT_EQ(v[2], -0.5f);
}

TEST_F(Units, TwoBackspacesAfterAReadGiveTheRecordBeforeTheLast) {
  ASSERT_EQ(fio::open(9, "r.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  for (int i = 1; i <= 4; ++i) write_reals(9, float(i), 0, 0);
  ASSERT_EQ(fio::rewind(9), 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(read_reals(9)[0], float(i));
  ASSERT_EQ(fio::backspace(9), 0);
  ASSERT_EQ(fio::backspace(9), 0);
  EXPECT_EQ(read_reals(9)[0], 3.0f);
  // After the end of the file, one backspace steps over the end, the next over record 4.
  EXPECT_EQ(read_reals(9)[0], 4.0f);
  int ios = 0;
  read_reals(9, &ios);
  EXPECT_EQ(ios, fio::IOS_EOF);
  ASSERT_EQ(fio::backspace(9), 0);
  ASSERT_EQ(fio::backspace(9), 0);
  EXPECT_EQ(read_reals(9)[0], 4.0f);
}

// Long runs of backspaces: records of different lengths are stepped back over one by
// one right after being written, and a formatted file steps back over more lines than
// the unit keeps starts for, CR LF lines included.
TEST_F(Units, BackspacesBackToTheFirstRecordOrLine) {
  ASSERT_EQ(fio::open(9, "v.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  const int n = 300;
  for (int i = 1; i <= n; ++i) {
    std::vector<int32_t> r(std::size_t(1 + i % 7), i);
    ASSERT_EQ(fio::write_record(9, r.data(), r.size() * 4), 0);
  }
  for (int i = 1; i < n; ++i) ASSERT_EQ(fio::backspace(9), 0);
  std::vector<std::byte> data;
  ASSERT_EQ(fio::read_record(9, data), 0);
  int32_t first = 0;
  ASSERT_EQ(data.size(), std::size_t(4 * (1 + 2 % 7)));
  std::memcpy(&first, data.data(), 4);
  EXPECT_EQ(first, 2);

  std::string text;
  const int lines = 10000;
  for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
  put_file("long.txt", text);
  ASSERT_EQ(fio::open(7, "long.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  std::string l;
  for (int i = 1; i <= lines; ++i) ASSERT_EQ(fio::read_line(7, l), 0);
  for (int i = 1; i <= lines - 5; ++i) ASSERT_EQ(fio::backspace(7), 0);
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "line 6");
  for (int i = 1; i <= 7; ++i) ASSERT_EQ(fio::backspace(7), 0);
  EXPECT_TRUE(fio::at_start(7));
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "line 1");
}

// Lines written several at once step back one by one like lines written singly, on
// either side of them, and read back as written.
TEST_F(Units, LinesWrittenAtOnceStepBackOneByOne) {
  ASSERT_EQ(fio::open(7, "w.txt", "SEQUENTIAL", "FORMATTED", "UNKNOWN"), 0);
  const std::vector<std::string> lines = {"a1", "a2", "b1", "", "b3 long line", "c1", "d1", "d2", "e1", "", "f1"};
  ASSERT_EQ(fio::write_line(7, lines[0]), 0);
  ASSERT_EQ(fio::write_line(7, lines[1]), 0);
  ASSERT_EQ(fio::write_lines(7, "b1\n\nb3 long line\n"), 0);
  ASSERT_EQ(fio::write_line(7, lines[5]), 0);
  ASSERT_EQ(fio::write_lines(7, "d1\nd2\n"), 0);
  ASSERT_EQ(fio::write_lines(7, "e1\n\n"), 0);  // an empty last line
  ASSERT_EQ(fio::write_lines(7, "f1\n"), 0);     // one line alone
  std::string l;
  for (int i = int(lines.size()) - 1; i >= 0; --i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(fio::backspace(7), 0);
    if (i + 1 < int(lines.size())) {
      ASSERT_EQ(fio::backspace(7), 0);  // over the line just read
    }
    ASSERT_EQ(fio::read_line(7, l), 0);
    EXPECT_EQ(l, lines[std::size_t(i)]);
  }
  fio::close(7);
  EXPECT_EQ(bytes_of("w.txt"), "a1\na2\nb1\n\nb3 long line\nc1\nd1\nd2\ne1\n\nf1\n");
}

// A step back from the end of lines written at once lands on the start of their last
// line, so that a line written then takes its place and nothing before it.
TEST_F(Units, AStepBackOverLinesWrittenAtOnceFindsTheLastLine) {
  const struct {
    const char* text;
    const char* after;
  } cases[] = {
      {"f1\n", "g\n"},
      {"d1\nd2\n", "d1\ng\n"},
      {"x\ny long\n", "x\ng\n"},
      {"e1\n\n", "e1\ng\n"},  // an empty last line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(fio::open(7, "s.txt", "SEQUENTIAL", "FORMATTED", "REPLACE"), 0);
    ASSERT_EQ(fio::write_lines(7, c.text), 0);
    ASSERT_EQ(fio::backspace(7), 0);
    ASSERT_EQ(fio::write_line(7, "g"), 0);
    fio::close(7);
    EXPECT_EQ(bytes_of("s.txt"), c.after);
  }
}

TEST_F(Units, BackspaceAtTheStartDoesNothing) {
  ASSERT_EQ(fio::open(9, "r.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  write_reals(9, 1, 0, 0);
  write_reals(9, 2, 0, 0);
  ASSERT_EQ(fio::rewind(9), 0);
  EXPECT_TRUE(fio::at_start(9));
  EXPECT_EQ(fio::backspace(9), 0);
  EXPECT_TRUE(fio::at_start(9));
  EXPECT_EQ(read_reals(9)[0], 1.0f);
  EXPECT_FALSE(fio::at_start(9));
  EXPECT_EQ(fio::backspace(9), 0);
  EXPECT_TRUE(fio::at_start(9));
}

TEST_F(Units, WriteAfterBackspaceOrRewindTruncates) {
  ASSERT_EQ(fio::open(9, "t.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  for (int i = 1; i <= 3; ++i) write_reals(9, float(i), 0, 0);
  ASSERT_EQ(fio::backspace(9), 0);
  ASSERT_EQ(fio::backspace(9), 0);
  write_reals(9, 7, 0, 0);  // replaces record 2 and ends the file there
  ASSERT_EQ(fio::rewind(9), 0);
  EXPECT_EQ(read_reals(9)[0], 1.0f);
  EXPECT_EQ(read_reals(9)[0], 7.0f);
  int ios = 0;
  read_reals(9, &ios);
  EXPECT_EQ(ios, fio::IOS_EOF);
  ASSERT_EQ(fio::close(9), 0);
  EXPECT_EQ(fs::file_size("t.bin"), 40u);

  // Written anew over a longer file, the file ends after the last write: for a read
  // after the writes, after steps back, for a flush while open, and once closed.
  // A unit on its file in place, so that its size shows while it is open.
  ASSERT_EQ(fio::open(9, "t.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  ASSERT_EQ(fio::in_place(9), 0);
  for (int i = 1; i <= 5; ++i) write_reals(9, float(i), 0, 0);
  ASSERT_EQ(fio::rewind(9), 0);
  write_reals(9, 8, 0, 0);
  write_reals(9, 9, 0, 0);
  read_reals(9, &ios);
  EXPECT_EQ(ios, fio::IOS_EOF);
  ASSERT_EQ(fio::backspace(9), 0);
  ASSERT_EQ(fio::backspace(9), 0);
  ASSERT_EQ(fio::backspace(9), 0);
  EXPECT_EQ(read_reals(9)[0], 8.0f);
  EXPECT_EQ(read_reals(9)[0], 9.0f);
  read_reals(9, &ios);
  EXPECT_EQ(ios, fio::IOS_EOF);
  ASSERT_EQ(fio::rewind(9), 0);
  write_reals(9, 4, 0, 0);
  ASSERT_EQ(fio::flush(9), 0);
  EXPECT_EQ(fs::file_size("t.bin"), 20u);
  write_reals(9, 5, 0, 0);
  ASSERT_EQ(fio::close(9), 0);
  EXPECT_EQ(fs::file_size("t.bin"), 40u);

  // Formatted: reopening an existing file and writing replaces its content.
  put_file("a.txt", "one\ntwo\nthree\n");
  ASSERT_EQ(fio::open(2, "a.txt", "SEQUENTIAL", "FORMATTED", "UNKNOWN"), 0);
  std::string l;
  ASSERT_EQ(fio::read_line(2, l), 0);
  ASSERT_EQ(fio::read_line(2, l), 0);
  ASSERT_EQ(fio::backspace(2), 0);
  ASSERT_EQ(fio::write_line(2, "TWO"), 0);
  ASSERT_EQ(fio::close(2), 0);
  EXPECT_EQ(bytes_of("a.txt"), "one\nTWO\n");
  ASSERT_EQ(fio::open(2, "a.txt"), 0);
  ASSERT_EQ(fio::write_line(2, "x"), 0);
  ASSERT_EQ(fio::close(2), 0);
  EXPECT_EQ(bytes_of("a.txt"), "x\n");
}

// Many records reach the file in pieces larger than the unit's buffers, between reads,
// steps back and a record too large for them: every record reads back in its place and
// the file ends after the last one written.
TEST_F(Units, ManyRecordsBetweenReadsAndStepsBackReadBackInPlace) {
  ASSERT_EQ(fio::open(9, "m.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  std::vector<float> kept;  // the first real of each record of the file
  for (int i = 0; i < 9000; ++i) {
    write_reals(9, float(i), 1, 2);
    kept.push_back(float(i));
  }
  std::vector<float> big(20000, 3.0f);  // 80,000 bytes, read back as (-1, 1, 2)
  big[0] = -1.0f;
  big[1] = 1.0f;
  big[2] = 2.0f;
  ASSERT_EQ(fio::write_record(9, big.data(), big.size() * sizeof(float)), 0);
  kept.push_back(-1.0f);
  for (int i = 0; i < 100; ++i) {
    write_reals(9, float(20000 + i), 1, 2);
    kept.push_back(float(20000 + i));
  }

  // Part way through a read, two steps back, and the rest written anew from there.
  ASSERT_EQ(fio::rewind(9), 0);
  for (int i = 0; i < 9051; ++i) ASSERT_EQ(read_reals(9)[0], kept[std::size_t(i)]);
  ASSERT_EQ(fio::backspace(9), 0);
  ASSERT_EQ(fio::backspace(9), 0);
  kept.resize(9049);
  for (int i = 0; i < 7000; ++i) {
    write_reals(9, float(30000 + i), 1, 2);
    kept.push_back(float(30000 + i));
  }
  ASSERT_EQ(fio::backspace(9), 0);
  EXPECT_EQ(read_reals(9)[0], kept.back());

  ASSERT_EQ(fio::rewind(9), 0);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const auto r = read_reals(9);
    ASSERT_EQ(r[0], kept[i]) << "record " << i + 1;
    ASSERT_EQ(r[2], 2.0f) << "record " << i + 1;
  }
  int ios = 0;
  read_reals(9, &ios);
  EXPECT_EQ(ios, fio::IOS_EOF);
  ASSERT_EQ(fio::close(9), 0);
  EXPECT_EQ(fs::file_size("m.bin"), (kept.size() - 1) * 20u + big.size() * sizeof(float) + 8u);
}

TEST_F(Units, ReadRecordIntoShortAndLongBuffers) {
  ASSERT_EQ(fio::open(4, "r.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  fio::Record rec;
  rec.put(int32_t(5));
  rec.put(double(2.5));
  rec.put(int16_t(-3));
  ASSERT_EQ(rec.write(4), 0);
  write_reals(4, 9, 8, 7);
  ASSERT_EQ(fio::rewind(4), 0);
  float two[2] = {0, 0};
  std::size_t got = 0;
  // A longer record fills the buffer and is passed whole.
  ASSERT_EQ(fio::read_record_into(4, two, sizeof two, &got), 0);
  EXPECT_EQ(got, 14u);
  float four[4] = {0, 0, 0, 42};
  ASSERT_EQ(fio::read_record_into(4, four, sizeof four, &got), 0);
  EXPECT_EQ(got, 12u);
  EXPECT_EQ(four[0], 9.0f);
  EXPECT_EQ(four[3], 42.0f);  // a shorter record leaves the rest
  ASSERT_EQ(fio::rewind(4), 0);
  std::vector<std::byte> data;
  ASSERT_EQ(fio::read_record(4, data), 0);
  fio::RecordIn in(data);
  int32_t a = 0;
  double b = 0;
  int16_t c = 0;
  EXPECT_TRUE(in.get(a) && in.get(b) && in.get(c));
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(c, -3);
  EXPECT_FALSE(in.get(a));
}

TEST_F(Units, MalformedRecordIsAnError) {
  put_file("bad.bin", std::string("\x08\x00\x00\x00" "abcdefgh" "\x07\x00\x00\x00", 16));
  ASSERT_EQ(fio::open(4, "bad.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  std::vector<std::byte> d;
  EXPECT_EQ(fio::read_record(4, d), fio::IOS_BAD_RECORD);
  ASSERT_EQ(fio::close(4), 0);
  put_file("short.bin", std::string("\x08\x00", 2));
  ASSERT_EQ(fio::open(4, "short.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  EXPECT_GT(fio::read_record(4, d), 0);
}

TEST_F(Units, LinesWithCrLfAndLfAndBackspaceOfOneLine) {
  put_file("m.txt", "alpha\r\nbeta\n\r\ngamma");
  ASSERT_EQ(fio::open(7, "m.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  std::string l;
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "alpha");
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "beta");
  ASSERT_EQ(fio::backspace(7), 0);
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "beta");
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "");
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "gamma");  // last line without a line end
  EXPECT_EQ(fio::read_line(7, l), fio::IOS_EOF);
}

TEST_F(Units, ALineLongerThanALineMayBeIsRefusedAndLeftWhereItIs) {
  const std::string full(fio::MAX_LINE, 'a');
  struct Case {
    const char* what;
    std::string line;  // written, then "\nnext\n"
    int want;
    std::string read;
  } cases[] = {
      {"as long as a line may be", full, 0, full},
      {"the same with CR LF", full + "\r", 0, full},
      {"one character longer", full + "b", fio::IOS_LONG_LINE, ""},
      {"one longer, then CR LF", full + "b\r", fio::IOS_LONG_LINE, ""},
      {"NUL bytes count as characters", std::string(fio::MAX_LINE + 1, '\0'), fio::IOS_LONG_LINE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fio::close(7);
    std::string text = "first\n";
    text += c.line;
    text += "\nnext\n";
    put_file("m.txt", text);
    ASSERT_EQ(fio::open(7, "m.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
    std::string l;
    ASSERT_EQ(fio::read_line(7, l), 0);
    EXPECT_EQ(fio::read_line(7, l), c.want);
    EXPECT_EQ(l, c.read);
    if (c.want != 0) {
      // The unit was not moved: the same line is met again, and one step back gives
      // the line before it.
      EXPECT_EQ(fio::read_line(7, l), c.want);
      ASSERT_EQ(fio::backspace(7), 0);
      ASSERT_EQ(fio::read_line(7, l), 0);
      EXPECT_EQ(l, "first");
      continue;
    }
    ASSERT_EQ(fio::read_line(7, l), 0);
    EXPECT_EQ(l, "next");
  }
  // The end of the file after a long line, and a free-form read that meets one.
  put_file("e.txt", std::string(fio::MAX_LINE + 1, '7'));
  ASSERT_EQ(fio::open(8, "e.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  std::string l;
  EXPECT_EQ(fio::read_line(8, l), fio::IOS_LONG_LINE);
  int k = -4;
  fio::ListRead r(8);
  r >> k;
  EXPECT_EQ(r.end(), fio::IOS_LONG_LINE);
  EXPECT_EQ(k, -4);
}

TEST_F(Units, AQuotedTextMayNotGoOnLongerThanALine) {
  const std::string piece(fio::MAX_LINE / 2, 'q');
  // Two pieces over two lines fit; three do not.
  for (int lines : {2, 3}) {
    fio::close(9);
    std::string text = "'";
    for (int i = 0; i < lines; ++i) text += piece + "\n";
    put_file("q.txt", text + "'\n");
    ASSERT_EQ(fio::open(9, "q.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
    std::string t;
    fio::ListRead r(9);
    r >> t;
    if (lines == 2) {
      EXPECT_EQ(r.end(), 0);
      EXPECT_EQ(t.size(), 2 * piece.size());
    } else {
      EXPECT_EQ(r.end(), fio::IOS_LONG_LINE);
      EXPECT_TRUE(t.empty());
    }
  }
}

TEST_F(Units, AStreamIsReadUpToALineLongerThanALineMayBe) {
  const std::string full(fio::MAX_LINE, 'a');
  struct Case {
    const char* what;
    std::string after;  // after "one\r\n" and a full line with CR LF
    int want;
    std::string read;
  } cases[] = {
      {"a last line without its end, NUL bytes kept", std::string("two\0x", 5), 0, std::string("two\0x", 5)},
      {"one character longer, then LF", full + "b\nthree\n", fio::IOS_LONG_LINE, ""},
      {"one character longer, then CR LF", full + "b\r\nthree\n", fio::IOS_LONG_LINE, ""},
      {"far longer", std::string(3 * fio::MAX_LINE, '\0') + "\nthree\n", fio::IOS_LONG_LINE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = "one\r\n";
    text += full + "\r\n";
    text += c.after;
    std::istringstream in(text);
    std::string l;
    ASSERT_EQ(fio::get_line(in, l), 0);
    EXPECT_EQ(l, "one");
    ASSERT_EQ(fio::get_line(in, l), 0);
    EXPECT_EQ(l, full);
    EXPECT_EQ(fio::get_line(in, l), c.want);
    EXPECT_EQ(l, c.read);
    // Nothing after a long line is read.
    EXPECT_EQ(fio::get_line(in, l), fio::IOS_EOF);
  }
}

TEST_F(Units, AppendPositionsAtTheEndAndStepsBackOnDisk) {
  put_file("a.txt", "one\ntwo\n");
  ASSERT_EQ(fio::open(7, "a.txt", "APPEND", "FORMATTED", "OLD"), 0);
  ASSERT_EQ(fio::write_line(7, "three"), 0);
  ASSERT_EQ(fio::close(7), 0);
  EXPECT_EQ(bytes_of("a.txt"), "one\ntwo\nthree\n");
  ASSERT_EQ(fio::open(7, "a.txt", "SEQUENTIAL", "FORMATTED", "OLD", "APPEND"), 0);
  ASSERT_EQ(fio::backspace(7), 0);
  std::string l;
  ASSERT_EQ(fio::read_line(7, l), 0);
  EXPECT_EQ(l, "three");

  ASSERT_EQ(fio::open(8, "r.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  write_reals(8, 1, 0, 0);
  write_reals(8, 2, 0, 0);
  ASSERT_EQ(fio::close(8), 0);
  ASSERT_EQ(fio::open(8, "r.bin", "APPEND", "UNFORMATTED", "OLD"), 0);
  ASSERT_EQ(fio::backspace(8), 0);
  EXPECT_EQ(read_reals(8)[0], 2.0f);
}

TEST_F(Units, StatusOldNewScratchAndDelete) {
  EXPECT_EQ(fio::open(1, "missing.dat", "SEQUENTIAL", "FORMATTED", "OLD    "), fio::IOS_NO_FILE);
  EXPECT_FALSE(fs::exists("missing.dat"));
  ASSERT_EQ(fio::open(1, "new.dat", "sequential", "formatted", "new"), 0);
  EXPECT_FALSE(fs::exists("new.dat"));  // a new file appears whole, at the close
  ASSERT_EQ(fio::close(1), 0);
  EXPECT_TRUE(fs::exists("new.dat"));
  EXPECT_EQ(fio::open(1, "new.dat", "SEQUENTIAL", "FORMATTED", "NEW"), fio::IOS_FILE_EXISTS);
  EXPECT_EQ(fio::open(1, "new.dat", "DIRECT", "FORMATTED", "OLD"), fio::IOS_BAD_SPECIFIER);
  EXPECT_EQ(fio::open(1, "   ", "SEQUENTIAL", "FORMATTED", "UNKNOWN"), fio::IOS_BAD_NAME);
  EXPECT_EQ(fio::open(-1, "x", "SEQUENTIAL", "FORMATTED", "UNKNOWN"), fio::IOS_BAD_UNIT);

  ASSERT_EQ(fio::open(1, "new.dat"), 0);
  ASSERT_EQ(fio::close(1, "DELETE"), 0);
  EXPECT_FALSE(fs::exists("new.dat"));
  EXPECT_EQ(fio::close(1), 0);  // not connected: not an error

  ASSERT_EQ(fio::open(2, "", "SEQUENTIAL", "UNFORMATTED", "SCRATCH"), 0);
  fio::UnitInfo info;
  ASSERT_EQ(fio::inquire_unit(2, info), 0);
  std::string path = info.name;
  EXPECT_FALSE(fs::exists(path));  // no name, for the close or a later run to remove
  write_reals(2, 1, 2, 3);
  ASSERT_EQ(fio::rewind(2), 0);
  EXPECT_EQ(read_reals(2)[1], 2.0f);
  ASSERT_EQ(fio::close(2), 0);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(Units, LargeUnitNumbersAndInquiry) {
  fs::create_directory("sub");
  for (int u : {8888, 1111, 113, 10000}) {
    put_file("sub/f" + std::to_string(u) + ".txt", "");
    ASSERT_EQ(fio::open(u, "sub/f" + std::to_string(u) + ".txt"), 0) << u;
  }
  fio::UnitInfo info;
  ASSERT_EQ(fio::inquire_unit(8888, info), 0);
  EXPECT_TRUE(info.opened);
  EXPECT_EQ(info.name, "sub/f8888.txt");
  EXPECT_EQ(info.access, "SEQUENTIAL");
  EXPECT_EQ(info.form, "FORMATTED");
  ASSERT_EQ(fio::inquire_unit(12, info), 0);
  EXPECT_FALSE(info.opened);
  EXPECT_EQ(info.form, "UNDEFINED");
  EXPECT_GT(fio::inquire_unit(-3, info), 0);

  // By name: any spelling of the same file finds its unit.
  bool exists = false;
  int unit = -1;
  ASSERT_EQ(fio::inquire_file("./sub/../sub/f113.txt", exists, unit), 0);
  EXPECT_TRUE(exists);
  EXPECT_EQ(unit, 113);
  ASSERT_EQ(fio::inquire_file((dir_ / "sub" / "f1111.txt").string() + std::string(1, '\0') + "  ", exists, unit), 0);
  EXPECT_EQ(unit, 1111);
  ASSERT_EQ(fio::inquire_file("sub/none.txt", exists, unit), 0);
  EXPECT_FALSE(exists);
  EXPECT_EQ(unit, 0);
  ASSERT_EQ(fio::inquire_file("sub", exists, unit), 0);
  EXPECT_FALSE(exists);  // a folder is not a file
}

TEST_F(Units, NamesWithBackslashesAndAnotherCase) {
  fs::create_directory("Archivio");
  put_file("Archivio/Leva.VRL", "data\n");
  ASSERT_EQ(fio::open(3, "archivio\\leva.vrl      ", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  std::string l;
  ASSERT_EQ(fio::read_line(3, l), 0);
  EXPECT_EQ(l, "data");
  bool exists = false;
  int unit = 0;
  ASSERT_EQ(fio::inquire_file("ARCHIVIO/LEVA.vrl", exists, unit), 0);
  EXPECT_TRUE(exists);
  EXPECT_EQ(unit, 3);
  // A new file goes into the existing folder.
  ASSERT_EQ(fio::open(4, "ARCHIVIO\\nuovo.vrl", "SEQUENTIAL", "FORMATTED", "NEW"), 0);
  ASSERT_EQ(fio::close(4), 0);
  EXPECT_TRUE(fs::exists("Archivio/nuovo.vrl"));
}

TEST_F(Units, ReopeningAConnectedUnitClosesTheFirstFile) {
  ASSERT_EQ(fio::open(3, "a.txt"), 0);
  ASSERT_EQ(fio::write_line(3, "first"), 0);
  ASSERT_EQ(fio::open(3, "b.txt"), 0);
  EXPECT_EQ(bytes_of("a.txt"), "first\n");
  fio::UnitInfo info;
  fio::inquire_unit(3, info);
  EXPECT_EQ(info.name, "b.txt");
}

TEST_F(Units, WrongFormAndUnconnectedUnit) {
  std::string l;
  EXPECT_EQ(fio::read_line(55, l), fio::IOS_NOT_CONNECTED);
  EXPECT_EQ(fio::write_line(55, "x"), fio::IOS_NOT_CONNECTED);
  ASSERT_EQ(fio::open(3, "u.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  EXPECT_EQ(fio::write_line(3, "x"), fio::IOS_WRONG_FORM);
  ASSERT_EQ(fio::open(4, "f.txt"), 0);
  float r = 1;
  EXPECT_EQ(fio::write_record(4, &r, 4), fio::IOS_WRONG_FORM);
}

TEST_F(Units, ReadOnlyFileCanBeRead) {
  put_file("ro.txt", "1 2\n");
  fs::permissions("ro.txt", fs::perms::owner_read);  // read-only for root too
  ASSERT_EQ(fio::open(3, "ro.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  std::string l;
  EXPECT_EQ(fio::read_line(3, l), 0);
  EXPECT_EQ(l, "1 2");
  EXPECT_GT(fio::write_line(3, "x"), 0);
}

// ---------------------------------------------------------------------------
// List-directed reading

namespace {
int open_text(const std::string& text) {
  std::ofstream("list.txt", std::ios::binary) << text;
  EXPECT_EQ(fio::open(20, "list.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  return 20;
}
}  // namespace

TEST_F(Units, ListReadValuesAcrossCrLfLines) {
  int u = open_text("  3, 1.5\r\n -2.5E-1  .TRUE.\r\n 'quoted text' bare F  7\r\nnext line\r\n");
  int n = 0;
  float x = 0;
  double y = 0;
  bool b = false, c = true;
  std::string q, w;
  fio::ListRead r(u);
  r >> n >> x >> y >> b >> q >> w >> c;
  EXPECT_EQ(r.end(), 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(y, -0.25);
  EXPECT_TRUE(b);
  EXPECT_EQ(q, "quoted text");
  EXPECT_EQ(w, "bare");
  EXPECT_FALSE(c);
  // The rest of the statement's last line (" 7") is skipped.
  std::string l;
  ASSERT_EQ(fio::read_line(u, l), 0);
  EXPECT_EQ(l, "next line");
}

TEST_F(Units, ListReadRepeatsAndNullValues) {
  // "3*2.0" is three values; ", ," a null; "2*" two nulls; ",," a null across no
  // value; the end of a line between a comma and a value is only a separator.
  int u = open_text("3*2.0, ,4 2*\n1,,5,\n6\n");
  float a[4] = {-1, -1, -1, -1};
  int i[6] = {-1, -1, -1, -1, -1, -1};
  fio::ListRead r(u);
  r >> a[0] >> a[1] >> a[2] >> a[3];
  for (int& v : i) r >> v;
  EXPECT_EQ(r.end(), 0);
  const float want_a[4] = {2, 2, 2, -1};
  const int want_i[6] = {4, -1, -1, 1, -1, 5};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(a[k], want_a[k]) << k;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(i[k], want_i[k]) << k;
  int last = 0;
  fio::ListRead r2(u);
  r2 >> last;
  EXPECT_EQ(r2.end(), 0);
  EXPECT_EQ(last, 6);

  fio::close(20);
  u = open_text(",7\n");  // a leading comma: a null before it
  int x = -1, y = -1;
  fio::ListRead r3(u);
  r3 >> x >> y;
  EXPECT_EQ(r3.end(), 0);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, 7);
}

TEST_F(Units, ListReadSlashLeavesTheRestUnchanged) {
  int u = open_text("1 2 / 3\n4\n");
  int a = 0, b = 0, c = -1;
  fio::ListRead r(u);
  r >> a >> b >> c;
  EXPECT_EQ(r.end(), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, -1);
  int d = 0;
  fio::ListRead r2(u);
  r2 >> d;
  EXPECT_EQ(r2.end(), 0);
  EXPECT_EQ(d, 4);
}

TEST_F(Units, ListReadLogicalAndRealForms) {
  int u = open_text("T F .TRUE. .FALSE. t .f\n1.5D2 2.5+1 -3 1e-3 .5 7.\n");
  bool b[6];
  float x[6];
  fio::ListRead r(u);
  for (bool& v : b) r >> v;
  for (float& v : x) r >> v;
  EXPECT_EQ(r.end(), 0);
  const bool want_b[6] = {true, false, true, false, true, false};
  const float want_x[6] = {150.0f, 25.0f, -3.0f, 0.001f, 0.5f, 7.0f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b[i], want_b[i]) << i;
    EXPECT_EQ(x[i], want_x[i]) << i;
  }
}

// The real forms a text gives: NaN and infinity, in strtod's spellings and in those of
// Windows programs, are no real (false), and come back as strtod spells them; any other
// text that is no real comes back empty, whatever of it looked like a number.
TEST_F(Units, RealTextTellsNaNAndInfinityFromTextsThatAreNoNumber) {
  const struct {
    const char* text;
    bool real;
    const char* out;
  } cases[] = {
      {"1.5D2", true, "1.5E2"},   {"-.5", true, "-.5"},       {"2.5+1", true, "2.5E+1"},
      {"inf", false, "INF"},      {"-Infinity", false, "-INF"}, {"nan", false, "NAN"},
      {"-nan(0x1)", false, "-NAN"}, {"1.#INF", false, "INF"},   {"-1.#INF", false, "-INF"},
      {"-1.#IND", false, "-NAN"}, {"1.#QNAN", false, "NAN"},  {"1.#SNAN", false, "NAN"},
      {"1.#INF00", false, "INF"}, {"-1.#IND00", false, "-NAN"}, {"1.#J", false, ""},
      {"1.#INFx", false, ""},     {"1.5x", false, ""},        {"1e999x", false, ""},
      {"", false, ""},            {"1.", true, "1."},
  };
  for (const auto& c : cases) {
    std::string out = "prima";
    EXPECT_EQ(fio::real_text(c.text, out), c.real) << c.text;
    EXPECT_EQ(out, c.out) << c.text;
  }
}

TEST_F(Units, ListReadErrorsAndEndOfFile) {
  struct Case {
    const char* text;
    int want;  // >0: any error
  } cases[] = {
      {"@  caption\n", 1},
      {"1.5\n", 1},           // a real is not an integer
      {"'5'\n", 1},           // a quoted text is not a number
      {"99999999999\n", 1},   // out of range
      {"1 2\n", fio::IOS_EOF},  // the file ends inside the statement
      {"", fio::IOS_EOF},
  };
  for (const Case& c : cases) {
    fio::close(20);
    int u = open_text(c.text);
    int a = -4, b = -4, k = -4;
    fio::ListRead r(u);
    r >> a >> b >> k;
    int ios = r.end();
    if (c.want > 0)
      EXPECT_GT(ios, 0) << c.text;
    else
      EXPECT_EQ(ios, c.want) << c.text;
  }
}

TEST_F(Units, FailedListReadStepsBackToTheOffendingLine) {
  // A law record line, then the block's end line: the failed read passed the end
  // line, so one backspace brings it back to be read as text.
  int u = open_text("0.0 1.0 2.0 3.0\n@++++ fine\n");
  float v[4];
  {
    fio::ListRead r(u);
    r >> v[0] >> v[1] >> v[2] >> v[3];
    EXPECT_EQ(r.end(), 0);
  }
  {
    fio::ListRead r(u);
    r >> v[0] >> v[1] >> v[2] >> v[3];
    EXPECT_GT(r.end(), 0);
  }
  ASSERT_EQ(fio::backspace(u), 0);
  std::string l;
  ASSERT_EQ(fio::read_line(u, l), 0);
  EXPECT_EQ(l, "@++++ fine");
}

TEST_F(Units, ListReadFixedTextAndEmptyStatement) {
  int u = open_text("skipped line\n\"it\"\"s long text\" ab\n");
  char t[6];
  char s[4];
  {
    fio::ListRead r(u);  // no items: passes one line
    EXPECT_EQ(r.end(), 0);
  }
  fio::ListRead r(u);
  r >> std::span<char>(t) >> std::span<char>(s);
  EXPECT_EQ(r.end(), 0);
  EXPECT_EQ(std::string(t, 6), "it\"s l");
  EXPECT_EQ(std::string(s, 4), "ab  ");
}

TEST_F(Units, FreeFormAndNumberFieldsReadBack) {
  const float vals[] = {0.0f, 12.5f, -0.25f, 1234567.0f, 12345678.0f, 1.0e-5f, 3.1415927f, -7.5e20f};
  ASSERT_EQ(fio::open(10, "rt.vrl"), 0);
  fio::ListLine l;
  for (float v : vals) l << v;
  ASSERT_EQ(fio::write_line(10, l.str()), 0);
  std::string fields;
  for (float v : vals) fields += fio::fmt_num(v) + "  ";
  ASSERT_EQ(fio::write_line(10, fields), 0);
  ASSERT_EQ(fio::rewind(10), 0);
  for (int pass = 0; pass < 2; ++pass) {
    float got[8];
    fio::ListRead r(10);
    for (float& g : got) r >> g;
    ASSERT_EQ(r.end(), 0);
    const float tol = pass == 0 ? 1e-6f : 1e-5f;  // seven and six significant digits
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], vals[i], std::fabs(vals[i]) * tol) << pass << " " << i;
  }
}

// ---------------------------------------------------------------------------
// Whole-file writing

namespace {

bool temporaries_in(const fs::path& folder) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().front() == '~') return true;
  return false;
}

}  // namespace

// Each way a unit can fail to write its file, over an existing file and a new one: the
// close reports it, the old file keeps its bytes (a new one is not made), the reason
// is known, and nothing is left beside it.
TEST_F(Units, AFailedWriteFlushOrCloseKeepsTheOldFile) {
  struct Case {
    const char* name;
    fio::Fault where;
    int n;
    int err;
  };
  const Case cases[] = {
      {"first write, disk full", fio::Fault::Write, 1, ENOSPC},
      {"third write, disk full", fio::Fault::Write, 3, ENOSPC},
      {"the cut, refused", fio::Fault::Write, 1, EACCES},
      {"the flush", fio::Fault::Flush, 0, ENOSPC},
      {"the close", fio::Fault::Close, 0, EDQUOT},
  };
  for (const Case& c : cases) {
    for (bool existed : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (existed ? ", old file" : ", new file"));
      std::error_code ec;
      fs::remove("f.txt", ec);
      if (existed) put_file("f.txt", "old one\nold two\n");
      ASSERT_EQ(fio::open(3, "f.txt", "SEQUENTIAL", "FORMATTED", "UNKNOWN"), 0);
      fio::inject_fault(c.where, c.n, c.err);
      if (c.err == EACCES) fio::endfile(3);
      for (int i = 0; i < 4; ++i) fio::write_line(3, "new line");
      fio::flush(3);
      EXPECT_EQ(fio::close(3), fio::IOS_IO_ERROR);
      fio::inject_fault(fio::Fault::None, 0, 0);
      EXPECT_EQ(fio::last_error(), c.err);
      if (existed) {
        EXPECT_EQ(bytes_of("f.txt"), "old one\nold two\n");
      } else {
        EXPECT_FALSE(fs::exists("f.txt"));
      }
      EXPECT_FALSE(temporaries_in("."));
    }
  }
}

TEST_F(Units, AWholeWriteKeepsWhatWasReadBeforeItAndTheFileItself) {
  put_file("f.txt", "one\ntwo\nthree\n");
  fs::permissions("f.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("f.txt", "link.txt");
  ASSERT_EQ(fio::open(3, "link.txt"), 0);
  std::string l;
  ASSERT_EQ(fio::read_line(3, l), 0);
  ASSERT_EQ(fio::write_line(3, "TWO"), 0);
  // Until the close the file is as it was; the unit reads its own lines back.
  EXPECT_EQ(bytes_of("f.txt"), "one\ntwo\nthree\n");
  ASSERT_EQ(fio::rewind(3), 0);
  ASSERT_EQ(fio::read_line(3, l), 0);
  EXPECT_EQ(l, "one");
  ASSERT_EQ(fio::close(3), 0);
  EXPECT_EQ(bytes_of("f.txt"), "one\nTWO\n");
  // The link stays a link, and the file its mode.
  EXPECT_TRUE(fs::is_symlink("link.txt"));
  EXPECT_EQ(fs::status("f.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(temporaries_in("."));
}

TEST_F(Units, AReadOnlyFileOrFolderIsNotWritten) {
  put_file("ro.txt", "kept\n");
  fs::permissions("ro.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(fio::open(3, "ro.txt"), 0);
  EXPECT_EQ(fio::write_line(3, "x"), fio::IOS_IO_ERROR);
  EXPECT_EQ(fio::close(3), fio::IOS_IO_ERROR);
  EXPECT_EQ(fio::last_error(), EACCES);
  EXPECT_EQ(bytes_of("ro.txt"), "kept\n");
  EXPECT_EQ(fio::write_file("ro.txt", "x\n"), EACCES);
  EXPECT_EQ(bytes_of("ro.txt"), "kept\n");

  // A folder the person may not write takes no new file; a file there the person may
  // write is saved where it stands (see below), a read-only one is not.
  fs::create_directory("ro");
  put_file("ro/old.txt", "kept\n");
  fs::permissions("ro/old.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(fio::open(4, "ro/new.txt"), fio::IOS_OPEN_FAILED);
  EXPECT_EQ(fio::write_file("ro/new.txt", "x\n"), EACCES);
  ASSERT_EQ(fio::open(4, "ro/old.txt"), 0);
  EXPECT_EQ(fio::write_line(4, "x"), fio::IOS_IO_ERROR);
  EXPECT_EQ(fio::close(4), fio::IOS_IO_ERROR);
  fs::permissions("ro", fs::perms::owner_all);
  EXPECT_EQ(bytes_of("ro/old.txt"), "kept\n");
  EXPECT_FALSE(fs::exists("ro/new.txt"));
}

TEST_F(Units, OnlyRegularFilesAreOpened) {
  ASSERT_EQ(::mkfifo("pipe.vrl", 0644), 0);
  for (const char* status : {"OLD", "UNKNOWN"}) {
    SCOPED_TRACE(status);
    EXPECT_EQ(fio::open(3, "pipe.vrl", "SEQUENTIAL", "FORMATTED", status), fio::IOS_BAD_NAME);
  }
  EXPECT_EQ(fio::open(3, "/dev/null", "SEQUENTIAL", "FORMATTED", "OLD"), fio::IOS_BAD_NAME);
  fs::create_directory("cartella");
  EXPECT_EQ(fio::open(3, "cartella"), fio::IOS_BAD_NAME);
}

TEST_F(Units, AnAbandonedUnitLeavesTheFileAsItWas) {
  put_file("f.txt", "old\n");
  ASSERT_EQ(fio::open(3, "f.txt"), 0);
  ASSERT_EQ(fio::write_line(3, "half"), 0);
  EXPECT_EQ(fio::abandon(3), 0);
  EXPECT_EQ(bytes_of("f.txt"), "old\n");
  ASSERT_EQ(fio::open(3, "g.txt"), 0);
  ASSERT_EQ(fio::write_line(3, "half"), 0);
  EXPECT_EQ(fio::abandon(3), 0);
  EXPECT_FALSE(fs::exists("g.txt"));
  EXPECT_FALSE(temporaries_in("."));
}

// The pieces for a writer that decides later: a temporary written in place, then put
// in place or given up; a file the person may not write is refused.
TEST_F(Units, ATemporaryIsPutInPlaceOnlyWhereThePersonMayWrite) {
  put_file("legge.swp", "old\n");
  std::string t;
  ASSERT_EQ(fio::make_temp("legge.swp", t), 0);
  EXPECT_EQ(fs::path(t).filename().string().front(), '~');
  EXPECT_EQ(fs::path(t).parent_path(), fs::current_path());
  ASSERT_EQ(fio::open(3, t, "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  ASSERT_EQ(fio::in_place(3), 0);
  write_reals(3, 1, 2, 3);
  ASSERT_EQ(fio::close(3), 0);
  EXPECT_EQ(bytes_of("legge.swp"), "old\n");
  EXPECT_EQ(fs::file_size(t), 20u);
  ASSERT_EQ(fio::put_in_place(t, "legge.swp"), 0);
  EXPECT_EQ(fs::file_size("legge.swp"), 20u);

  fs::permissions("legge.swp", fs::perms::owner_read);
  ASSERT_EQ(fio::make_temp("legge.swp", t), 0);
  EXPECT_EQ(fio::put_in_place(t, "legge.swp"), EACCES);
  EXPECT_EQ(fs::file_size("legge.swp"), 20u);
  EXPECT_FALSE(temporaries_in("."));
}

namespace {

// A save of NAME by one of the two whole-file writers: a unit that writes TEXT line by
// line and closes, or write_file; 0 when it succeeded. The in-place copy over the file
// is the writer's last write: a unit's lines and then one, or write_file's two.
struct Writer {
  const char* name;
  int (*save)(const std::string& file, const std::string& text);
  int writes_before_copy;  // for TEXT of two lines
};

int unit_save(const std::string& file, const std::string& text) {
  if (fio::open(3, file) != 0) return -1;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) fio::write_line(3, l);
  return fio::close(3);
}

int file_save(const std::string& file, const std::string& text) { return fio::write_file(file, text); }

const Writer writers[] = {{"a unit", unit_save, 2}, {"write_file", file_save, 1}};

// The system's temporary folder made a folder of the test's own while it lives.
struct OwnTempFolder {
  std::string old;
  bool had;
  explicit OwnTempFolder(const fs::path& dir) {
    const char* t = std::getenv("TMPDIR");
    had = t != nullptr;
    if (had) old = t;
    fs::create_directory(dir);
    ::setenv("TMPDIR", fs::absolute(dir).c_str(), 1);
  }
  ~OwnTempFolder() {
    if (had) {
      ::setenv("TMPDIR", old.c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
};

}  // namespace

// Where a file made anew in a file's place would lose what the file has (its folder's
// permission, another name, its owner, the link it is reached by), the save goes over
// the file where it stands. The mode, owner and group are kept by both writers. Root
// may write any folder: a folder of mode 555 is not written by the program's own rule
// for root too, so the first case holds for both.
TEST_F(Units, ASaveThatARenameWouldSpoilGoesOverTheFileWhereItStands) {
  struct Case {
    const char* what;
    const char* saved;  // the name saved
    void (*make)();
    void (*check)(const Writer& w);
    bool root_only;
  };
  static const Case cases[] = {
      {"a file the person may write in a folder the person may not", "ro/f.txt",
       [] {
         fs::create_directory("ro");
         put_file("ro/f.txt", "old\n");
         fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       [](const Writer&) {
         EXPECT_EQ(bytes_of("ro/f.txt"), "one\ntwo\n");
         EXPECT_FALSE(temporaries_in("ro"));
         fs::permissions("ro", fs::perms::owner_all);
       },
       false},
      {"a file with a second name, the person's choice", "f.txt",
       [] {
         put_file("f.txt", "old\n");
         fs::create_hard_link("f.txt", "g.txt");
         fio::chosen_by_person("f.txt");
       },
       [](const Writer&) {
         EXPECT_EQ(bytes_of("g.txt"), "one\ntwo\n");
         EXPECT_EQ(fs::hard_link_count("f.txt"), 2u);
       },
       false},
      {"a link to a file still missing", "link.txt",
       [] { fs::create_symlink("missing.txt", "link.txt"); },
       [](const Writer&) {
         EXPECT_TRUE(fs::is_symlink("link.txt"));
         EXPECT_EQ(bytes_of("missing.txt"), "one\ntwo\n");
       },
       false},
      {"another user's file, group-writable", "f.txt",
       [] {
         put_file("f.txt", "old\n");
         ASSERT_EQ(::chown("f.txt", 4321, 4322), 0);
         ASSERT_EQ(::chmod("f.txt", 0664), 0);
       },
       [](const Writer&) {
         struct stat st;
         ASSERT_EQ(::stat("f.txt", &st), 0);
         EXPECT_EQ(st.st_uid, 4321u);
         EXPECT_EQ(st.st_gid, 4322u);
         EXPECT_EQ(st.st_mode & 07777, 0664u);
       },
       true},
  };
  OwnTempFolder tmp("tmp");
  for (const Case& c : cases) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << w.name);
      if (c.root_only && geteuid() != 0) continue;  // only root may give a file away
      c.make();
      EXPECT_EQ(w.save(c.saved, "one\ntwo\n"), 0);
      EXPECT_EQ(bytes_of(c.saved), "one\ntwo\n");
      c.check(w);
      EXPECT_FALSE(temporaries_in("."));
      EXPECT_TRUE(fs::is_empty("tmp"));
      for (const char* f : {"ro", "f.txt", "g.txt", "link.txt", "missing.txt"}) fs::remove_all(f);
    }
  }
}

// A save in place that fails part way puts the old content back: both names of a file
// with two, and a file in a folder the person may not write, keep their bytes.
TEST_F(Units, ASaveInPlaceThatFailsPutsTheOldContentBack) {
  struct Case {
    const char* what;
    const char* saved;
    const char* other;  // another name the file is read by
    void (*make)();
  };
  static const Case cases[] = {
      {"a file with a second name, the person's choice", "f.txt", "g.txt",
       [] {
         put_file("f.txt", "the old content, longer than the new\n");
         fs::create_hard_link("f.txt", "g.txt");
         fio::chosen_by_person("f.txt");
       }},
      {"a file in a folder of mode 555", "ro/f.txt", "ro/f.txt",
       [] {
         fs::create_directory("ro");
         put_file("ro/f.txt", "old\n");
         fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
  OwnTempFolder tmp("tmp");
  for (const Case& c : cases) {
    for (const Writer& w : writers) {
      for (int err : {ENOSPC, EIO}) {
        SCOPED_TRACE(testing::Message() << c.what << ", " << w.name << ", errno " << err);
        c.make();
        const std::string old = bytes_of(c.saved);
        fio::inject_fault(fio::Fault::Write, w.writes_before_copy + 1, err);
        EXPECT_NE(w.save(c.saved, "one\ntwo\n"), 0);
        fio::inject_fault(fio::Fault::None, 0, 0);
        EXPECT_EQ(fio::last_error(), err);
        EXPECT_EQ(bytes_of(c.saved), old);
        EXPECT_EQ(bytes_of(c.other), old);
        EXPECT_TRUE(fs::is_empty("tmp"));
        if (fs::exists("ro")) fs::permissions("ro", fs::perms::owner_all);
        for (const char* f : {"ro", "f.txt", "g.txt"}) fs::remove_all(f);
        EXPECT_FALSE(temporaries_in("."));
      }
    }
  }
}

// A temporary written in place is a file kept, held back: its writes, flush and close
// meet the fault seam as a whole file's do, and the unit makes no temporary of its own.
TEST_F(Units, ATemporaryWrittenInPlaceMeetsTheFaultSeam) {
  put_file("legge.swp", "old\n");
  const struct {
    const char* what;
    fio::Fault where;
    int n;
  } cases[] = {{"second write", fio::Fault::Write, 2}, {"flush", fio::Fault::Flush, 0}, {"close", fio::Fault::Close, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string t;
    ASSERT_EQ(fio::make_temp("legge.swp", t), 0);
    ASSERT_EQ(fio::open(3, t, "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
    ASSERT_EQ(fio::in_place(3), 0);
    fio::inject_fault(c.where, c.n, ENOSPC);
    const float r[3] = {1, 2, 3};
    const int w1 = fio::write_record(3, r, sizeof r), w2 = fio::write_record(3, r, sizeof r);
    const int ferr = fio::flush(3);
    const int cerr = fio::close(3);
    fio::inject_fault(fio::Fault::None, 0, 0);
    EXPECT_EQ(w1, 0);
    EXPECT_EQ(std::vector<int>({w2, ferr, cerr}),
              std::vector<int>({c.where == fio::Fault::Write ? fio::IOS_IO_ERROR : 0,
                                c.where == fio::Fault::Flush ? fio::IOS_IO_ERROR : 0, fio::IOS_IO_ERROR}));
    EXPECT_EQ(fio::last_error(), ENOSPC);
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"legge.swp", fs::path(t).filename().string()}));
    fs::remove(t);
  }
  EXPECT_EQ(bytes_of("legge.swp"), "old\n");
}
