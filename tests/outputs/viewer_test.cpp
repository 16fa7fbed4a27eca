// The hand-off to the outside diagram viewer, with a stand-in viewer in the program
// directory that records its arguments and the data file it was given.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/scratch.h"
#include "lawedit/swapfile.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "ofx.h"
#include "outputs/viewer.h"
#include "platform/format.h"

using namespace ofx;

namespace {

// Unit the tests connect their records to. Nothing here opens IN + 1 or 0, so these stand for
// units that are not open.
constexpr int IN = 20;

// The stand-in: its arguments one a line in "args.txt", the data file copied to
// "seen.txt", and the exit status given.
void viewer(int status = 0) {
  {
    // The inner block closes the stream before chmod, so the whole script is on disk, with no
    // write handle left, when it is started.
    std::ofstream f("tavo");
    // The copy to seen.txt is needed because the data file is removed after the run. The closing
    // exit sets the status whatever cp returned.
    f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\ncp \"$1\" seen.txt\nexit "
      << status << "\n";
  }
  ::chmod("tavo", 0755);
}

// An open unformatted unit holding the records.
void input(const std::vector<std::array<float, 4>>& recs) {
  // The unit stays open and stands after the last record written, so the code under test has to go
  // back to the first record itself.
  fio::open(IN, "in.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  for (const auto& r : recs) fio::write_record(IN, r.data(), sizeof r);
}

// Reads four numbers from each line and reports a line that has fewer. A file that cannot be
// opened gives an empty result, so a size check of 3 also proves that the file exists.
std::vector<std::array<float, 4>> parse(const std::string& file) {
  std::ifstream f(file);
  std::vector<std::array<float, 4>> out;
  std::string l;
  while (std::getline(f, l)) {
    std::istringstream is(l);
    std::array<float, 4> r{};
    if (is >> r[0] >> r[1] >> r[2] >> r[3]) out.push_back(r);
    else ADD_FAILURE() << "line: " << l;
  }
  return out;
}

class Viewer : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    INIT_SCRATCH_NAMES();
  }
  // Counts the message boxes whose text contains x. Other kinds of entry in the user's list are
  // passed over, and comparing with exactly 1 also catches a message shown twice.
  int boxes(std::string_view x) const {
    int n = 0;
    for (const auto& s : platform::script_ui().shown)
      if (s.kind == "box" && s.text.find(x) != std::string::npos) ++n;
    return n;
  }
};

// Zeros, both signs and sizes from 1e-5 to 3e6, so that the text form has to keep about seven
// digits at any scale.
const std::vector<std::array<float, 4>> TRE = {
    {0.0f, 1.5f, -2.25f, 1.0e-5f}, {0.05f, 12345.67f, 0.0f, -3.0e6f}, {0.1f, -0.001f, 7.0f, 8.0f}};

}  // namespace

TEST_F(Viewer, RecordsBecomeLinesTheViewerIsStartedAndTheFileGoes) {
  viewer();
  input(TRE);
  WRITEANDCALL_PROGRAM(IN, "dati.txt", 1);
  // Comparing the whole text fixes the number and order of the arguments: one more would add a
  // line.
  EXPECT_EQ(bytes("args.txt"), "dati.txt\n/tsva\n");
  const auto back = parse("seen.txt");
  ASSERT_EQ(back.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k)
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(back[k][std::size_t(i)], TRE[k][std::size_t(i)]) << k << " " << i;
  EXPECT_FALSE(std::filesystem::exists("dati.txt"));
  // The input stays open, at its end.
  EXPECT_TRUE(ISOPEN_U(IN));
  float r[4];
  // One more read meets the end of the file, so the unit was neither rewound nor closed.
  EXPECT_EQ(fio::read_record_into(IN, r, sizeof r), fio::IOS_EOF);
}

TEST_F(Viewer, EmptyInputStillStartsTheViewer) {
  viewer();
  input({});
  WRITEANDCALL_PROGRAM(IN, "dati.txt", 1);
  EXPECT_EQ(bytes("args.txt"), "dati.txt\n/tsva\n");
  // No records give an empty data file, and the viewer is still started with its name.
  EXPECT_EQ(bytes("seen.txt"), "");
  EXPECT_FALSE(std::filesystem::exists("dati.txt"));
}

TEST_F(Viewer, FlagZeroKeepsTheFileAndStartsNothing) {
  viewer();
  input(TRE);
  // The blanks at the end of the name are dropped: the file is found below as "dati.txt".
  WRITEANDCALL_PROGRAM(IN, "dati.txt   ", 0);
  EXPECT_FALSE(std::filesystem::exists("args.txt"));
  EXPECT_EQ(parse("dati.txt").size(), 3u);
  // An existing file is replaced, not appended to.
  WRITEANDCALL_PROGRAM(IN, "dati.txt", 0);
  // The first call left the unit at its end. Three lines again mean that the second one started
  // over from the first record; appending would give six.
  EXPECT_EQ(parse("dati.txt").size(), 3u);
  EXPECT_TRUE(FROM_UNFORMAT_TO_FORMAT(IN, "altro.txt"));
  // A unit that is not open is refused before the output file is made.
  EXPECT_FALSE(FROM_UNFORMAT_TO_FORMAT(IN + 1, "nulla.txt"));
  EXPECT_FALSE(FROM_UNFORMAT_TO_FORMAT(0, "nulla.txt"));
  EXPECT_FALSE(std::filesystem::exists("nulla.txt"));
}

TEST_F(Viewer, UnitNotOpenDoesNothing) {
  viewer();
  WRITEANDCALL_PROGRAM(IN, "dati.txt", 1);
  EXPECT_FALSE(std::filesystem::exists("args.txt"));
  EXPECT_FALSE(std::filesystem::exists("dati.txt"));
  // This case is silent: no message box comes up either.
  EXPECT_TRUE(platform::script_ui().shown.empty());
}

TEST_F(Viewer, NameWithBlanksAndShellCharactersIsOneArgument) {
  viewer();
  input(TRE);
  // A shell given this name unquoted would split it at the blanks and run touch, which would leave
  // a file "x" behind.
  const std::string name = "dati prova;$(touch x) & y.txt";
  WRITEANDCALL_PROGRAM(IN, name, 1);
  EXPECT_EQ(bytes("args.txt"), name + "\n/tsva\n");
  EXPECT_EQ(parse("seen.txt").size(), 3u);
  EXPECT_FALSE(std::filesystem::exists("x"));
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(Viewer, MissingOrFailingViewerIsReportedAndTheFileStillGoes) {
  input(TRE);
  WRITEANDCALL_PROGRAM(IN, "dati.txt", 1);
  EXPECT_EQ(boxes("Visualizzatore esterno non trovato"), 1);
  EXPECT_FALSE(std::filesystem::exists("dati.txt"));
  viewer(3);
  WRITEANDCALL_PROGRAM(IN, "dati.txt", 1);
  EXPECT_EQ(boxes("terminato con errore 3"), 1);
  // The script does its work before it exits with 3, so seen.txt tells a viewer that ran and
  // failed from one that never started.
  EXPECT_TRUE(std::filesystem::exists("seen.txt"));
  EXPECT_FALSE(std::filesystem::exists("dati.txt"));
}

TEST_F(Viewer, CopyThenViewer) {
  viewer();
  { std::ofstream("curve.txt") << " 0.0 1.0 2.0 3.0\n"; }
  COPYANDCALL_PROGRAM("curve.txt", "copia.txt", 1);
  EXPECT_EQ(bytes("args.txt"), "copia.txt\n/tsva\n");
  // The copy is compared byte for byte: the text is handed over as it is, leading blank included.
  EXPECT_EQ(bytes("seen.txt"), " 0.0 1.0 2.0 3.0\n");
  EXPECT_TRUE(std::filesystem::exists("curve.txt"));
  EXPECT_FALSE(std::filesystem::exists("copia.txt"));
  COPYANDCALL_PROGRAM("curve.txt", "copia.txt", 0);
  EXPECT_TRUE(std::filesystem::exists("copia.txt"));
  // A failed copy is reported and shows nothing.
  std::filesystem::remove("args.txt");
  COPYANDCALL_PROGRAM("manca.txt", "copia2.txt", 1);
  EXPECT_EQ(boxes("Errore nella copia del file"), 1);
  // The args.txt of the first run was removed above, so a file here could only come from a viewer
  // started after the failed copy.
  EXPECT_FALSE(std::filesystem::exists("args.txt"));
  EXPECT_FALSE(std::filesystem::exists("copia2.txt"));
}

