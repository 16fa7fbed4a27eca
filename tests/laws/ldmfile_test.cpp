#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>

#include "app/fileio.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "files/directories.h"
#include "laws/allpos.h"
#include "laws/ldmfile.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "platform/os.h"
#include "lawtest.h"

namespace {

class Ldm : public LawFiles {
 protected:
  void SetUp() override {
    LawFiles::SetUp();
    reset_unitinp();
    PID = "777";
    PID(4) = '\0';
    NOMELEG = "leg.777";
    LEGINP.NINP(1) = 2;
    LEGINP.PASSO(1) = 0.05f;
    LEGINP.TMAX(1) = 2.0f;
  }
  void segmented(int j) {
    LEGINP.ITIPO(j, 1) = 2;
    LEGINP.ISOTTP(j, 1) = 1;
    LEGINP.TINIZ(j, 1) = 0.1f;
    LEGINP.TSIN(j, 1) = 0.2f;
    LEGINP.TCICLO(j, 1) = 1.5f;
    LEGINP.NCICLI(j, 1) = 1;
    LEGINP.TFINE(j, 1) = 1.6f;
    set_segment(j, 1, 5, 0.5f, 3.0f, {.125f, .25f, .125f, 0, .125f, .25f, .125f});
    set_segment(j, 2, 7, 1.0f, 8.0f, {3, 4, 5});
    set_segment(j, 3, 1, 1.5f, 8.0f, {1, 0, 1, 1, 1, 0, 1});
    LEGINP.DAL(10, 3, j, 1) = 0.123456f;
  }
  static void write_text(const char* name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  bool load(const char* name, int j) {
    int ierr = 0;
    JOPEN(30, name, "SEQUENTIAL", "FORMATTED", "OLD", ierr, "test");
    EXPECT_EQ(ierr, 0);
    bool ok = READFILELDM(30, j);
    JCLOSE(30, "test");
    return ok;
  }
  bool shown(const std::string& text) const {
    for (const auto& m : platform::script_ui().shown)
      if (m.text.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

// Save a law, load it into another driver: both tabulate to identical records.
TEST_F(Ldm, RoundTripGivesIdenticalTables) {
  segmented(1);
  platform::script_ui().file_answers.push_back((dir_ / "legge.ldm").string());
  OPEN_WRITEFILELDM(1);
  ASSERT_TRUE(std::filesystem::exists("legge.ldm"));
  LEGINP.ITIPO(2, 1) = 2;
  LEGINP.FILEIN(2, 1) = "old.bin";
  LEGINP.VI_VF(1, 2, 2, 1) = 7.0f;
  platform::script_ui().file_answers.push_back((dir_ / "legge.ldm").string());
  OPEN_READFILELDM(2);
  EXPECT_EQ(LEGINP.FILEIN(2, 1).trimmed(), "");
  EXPECT_EQ(LEGINP.VI_VF(1, 2, 2, 1), 7.0f);  // not in the file: kept
  EXPECT_EQ(LEGINP.NTRAT(2, 1), 3);
  EXPECT_EQ(LEGINP.DAL(10, 3, 2, 1), 0.123456f);
  ALLPOS(true, 0);
  auto a = read_all(11), b = read_all(12);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 30u);
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].t, b[k].t) << k;
    EXPECT_EQ(a[k].s, b[k].s) << k;
    EXPECT_EQ(a[k].v, b[k].v) << k;
    EXPECT_EQ(a[k].a, b[k].a) << k;
  }
  CLOSINP();
}

TEST_F(Ldm, LayoutOfALawWithoutSegments) {
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.NCICLI(1, 1) = -1;
  fio::open(31, "zero.ldm", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  ASSERT_TRUE(WRITEFILELDM(31, 1));
  fio::close(31);
  std::ifstream in("zero.ldm");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], " @ Tipo Legge");
  EXPECT_EQ(lines[1], "           1");
  EXPECT_EQ(lines[6], " @ N tratti della Legge ");
  EXPECT_EQ(lines[5], "          -1");
  EXPECT_TRUE(load("zero.ldm", 2));
  EXPECT_EQ(LEGINP.NTRAT(2, 1), 0);
  EXPECT_EQ(LEGINP.NCICLI(2, 1), -1);
}

// Captions with blanks, empty lines, extra captions and extra values are tolerated;
// the second row of parameters is the line after the first.
TEST_F(Ldm, ReadingRules) {
  write_text("r.ldm",
             "   @ tipo\r\n\r\n 1\r\n@@\r\n 0 2 0 2 \r\n 3\r\n 1 99 98\r\n"
             " 2.0, 5.0, 7, 42\r\n@ dal\r\n 3 4 5 0 0 77\r\n 0 0 0 0 0.5\r\n");
  ASSERT_TRUE(load("r.ldm", 1));
  EXPECT_EQ(LEGINP.NCICLI(1, 1), 3);
  EXPECT_EQ(LEGINP.NTRAT(1, 1), 1);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 7);
  EXPECT_EQ(LEGINP.HF(1, 1, 1), 5.0f);
  EXPECT_EQ(LEGINP.DAL(3, 1, 1, 1), 5.0f);
  EXPECT_EQ(LEGINP.DAL(6, 1, 1, 1), 0.0f);  // 77 was beyond the group
  EXPECT_EQ(LEGINP.DAL(10, 1, 1, 1), 0.5f);
}

// A failed read leaves the driver as it was: a cut file, too many segments, another
// law type.
TEST_F(Ldm, BadFilesLeaveTheDriverUnchanged) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {" 1\n 0 2 0 2\n 1\n 2\n 1.0 5.0 7\n 3 4 5 0 0\n 0 0 0 0 0\n 2.0 9.0\n",
       "Errore nel file contenente la legge di moto"},
      {" 1\n 0 2 0 2\n 1\n 31\n", "Errore nel file contenente la legge di moto"},
      {" 1\n 0 x 0 2\n", "Errore nel file contenente la legge di moto"},
      {" 2\n 0 2 0 2\n", "Il file Ldm non contiene legge generica"},
      // Values the law table and the mechanism file could not hold again.
      {" 1\n 0 2 0 2.2e48\n 1\n 0\n", "valore fuori campo"},
      {" 1\n 0 2 0 2\n 1000\n 0\n", "valore fuori campo"},
      {" 1\n 0 2 0 2\n 1\n -1\n", "valore fuori campo"},
      {" 1\n 0 2 0 2\n 1\n 1\n 1.0 -1e39 7\n 3 4 5 0 0\n 0 0 0 0 0\n", "valore fuori campo"},
      {" 1\n 0 2 0 2\n 1\n 1\n 1.0 5.0 50\n 3 4 5 0 0\n 0 0 0 0 0\n", "valore fuori campo"},
      {" 1\n 0 2 0 2\n 1\n 1\n 1.0 5.0 7\n 3 4 5 0 0\n 0 0 0 1e39 0\n", "valore fuori campo"},
  };
  for (const auto& c : cases) {
    reset_law_tables();
    segmented(1);
    LEGINP.FILEIN(1, 1) = "keep.bin";
    const Leginp before = LEGINP;
    write_text("bad.ldm", c.text);
    EXPECT_FALSE(load("bad.ldm", 1)) << c.text;
    EXPECT_TRUE(shown(c.message)) << c.text;
    EXPECT_EQ(LEGINP.NTRAT(1, 1), before.NTRAT(1, 1));
    EXPECT_EQ(LEGINP.TCICLO(1, 1), before.TCICLO(1, 1));
    EXPECT_EQ(LEGINP.TEFG(1, 1, 1), before.TEFG(1, 1, 1));
    EXPECT_EQ(LEGINP.HF(2, 1, 1), before.HF(2, 1, 1));
    EXPECT_EQ(LEGINP.FILEIN(1, 1).trimmed(), "keep.bin");
  }
  // A law holding a value the file cannot hold is not saved.
  reset_law_tables();
  segmented(1);
  LEGINP.DAL(4, 1, 1, 1) = std::numeric_limits<float>::infinity();
  OPEN_WRITEFILELDM(1);
  EXPECT_TRUE(shown("Legge di moto non salvabile"));
  // Saving a law that is not segmented writes nothing.
  LEGINP.ISOTTP(1, 1) = 3;
  OPEN_WRITEFILELDM(1);
  EXPECT_TRUE(shown("Impossibile salvare questo tipo di LdM"));
}

TEST_F(Ldm, GeneralFormOfTheScaleFactors) {
  EXPECT_EQ(FMT_SCALA(2.0f), " 2.00    ");
  EXPECT_EQ(FMT_SCALA(0.5f), "0.500    ");
  EXPECT_EQ(FMT_SCALA(12345.0f), "0.123E+05");
  EXPECT_EQ(FMT_SCALA(0.0f).size(), 9u);
}

// The stand-in scales times and amplitudes; velocities and accelerations follow.
TEST_F(Ldm, ScalingThroughTheOutsideProgram) {
  fio::open(60, "valori.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  write_law_record(60, 0.0f, 0.0f, 1.0f, 4.0f);
  write_law_record(60, 1.0f, 2.0f, 3.0f, 8.0f);
  fio::close(60);
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "valori.bin";
  ASSERT_TRUE(SCALA_LEGGE_FILE(1, "scalata.txt", 2.0f, -0.5f, VARLO_RIMVOT));
  EXPECT_TRUE(shown("La legge scalata e' stata salvata nel file \nscalata.txt"));
  EXPECT_TRUE(std::filesystem::exists("_sca_.777"));
  std::ifstream in("scalata.txt");
  float t, s, v, a;
  ASSERT_TRUE(in >> t >> s >> v >> a);
  EXPECT_FLOAT_EQ(t, 0.0f);
  EXPECT_FLOAT_EQ(v, -0.25f);
  EXPECT_FLOAT_EQ(a, -0.5f);
  ASSERT_TRUE(in >> t >> s >> v >> a);
  EXPECT_FLOAT_EQ(t, 2.0f);
  EXPECT_FLOAT_EQ(s, -1.0f);
  EXPECT_FLOAT_EQ(v, -0.75f);
  EXPECT_FLOAT_EQ(a, -1.0f);
}

// The scaling command asks the output file and the factors; a time factor of 0 is
// asked again, a negative amplitude is accepted.
TEST_F(Ldm, ScalingCommandAsksTheFileAndTheFactors) {
  fio::open(60, "valori.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  write_law_record(60, 1.0f, 2.0f, 3.0f, 8.0f);
  fio::close(60);
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "valori.bin";
  DIR_BIN = std::filesystem::path(VARLO_RIMVOT).parent_path().string();
  auto& user = platform::script_ui();
  user.file_answers = {(dir_ / "scalata.txt").string()};
  for (const char* answer : {"0", "2", "-0.5"}) {
    user.dialog_set_text(ID_VALORE, answer);
    user.dialog_press(platform::IDOK);
  }
  SCALA_LEGGE(1);
  DIR_BIN = "";
  ASSERT_EQ(user.dialogs.size(), 3u);
  EXPECT_TRUE(shown("La legge scalata e' stata salvata nel file "));
  std::ifstream in("scalata.txt");
  float t, s, v, a;
  ASSERT_TRUE(in >> t >> s >> v >> a);
  EXPECT_FLOAT_EQ(t, 2.0f);
  EXPECT_FLOAT_EQ(s, -1.0f);
}

// The law-scaling program refuses a line that is not four numbers written whole and
// finite (NaN and infinity in every spelling, the Windows ones among them): it leaves
// no partial file and the output file that was there as it was. A law it scales is put
// in place whole.
TEST_F(Ldm, TheScalingProgramRefusingALineLeavesTheOldOutput) {
  const struct {
    const char* what;
    std::string law;
    int status;
  } cases[] = {
      {"a law", "0 1 2 4\r\n\r\n1,2,3,8\n", 0},
      {"NaN first", "0 1 2 4\nnan 1 2 3\n", 3},
      {"Windows infinity last", "0 1 2 4\n0 1 2 1.#INF\n", 3},
      {"Windows indefinite", "0 1 2 4\n0 -1.#IND 2 3\n", 3},
      {"Windows quiet NaN", "0 1 2 4\n0 1 1.#QNAN 3\n", 3},
      {"infinity", "0 1 2 4\n0 1 2 inf\n", 3},
      {"three values", "0 1 2 4\n0 1 2\n", 3},
      {"a word", "0 1 2 4\n0 uno 2 3\n", 3},
      {"a line longer than a line may be", "0 1 2 4\n" + std::string(fio::MAX_LINE + 1, '1') + "\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all("s");
    std::filesystem::create_directory("s");
    std::ofstream("s/legge.txt", std::ios::binary) << c.law;
    std::ofstream("s/uscita.txt", std::ios::binary) << "vecchia\n";
    const auto r = platform::os::run_program({VARLO_RIMVOT, "s/legge.txt", "s/uscita.txt", "2", "-0.5"}, true);
    EXPECT_EQ(r.exit_status, c.status);
    std::ifstream in("s/uscita.txt", std::ios::binary);
    const std::string uscita(std::istreambuf_iterator<char>(in), {});
    if (c.status == 0) {
      std::istringstream is(uscita);
      double t, x, v, a;
      ASSERT_TRUE(is >> t >> x >> v >> a >> t >> x >> v >> a);
      EXPECT_EQ(t, 2.0);   // 1 * 2
      EXPECT_EQ(x, -1.0);  // 2 * -0.5
      EXPECT_EQ(v, -0.75);  // 3 * -0.5 / 2
      EXPECT_EQ(a, -1.0);  // 8 * -0.5 / 4
    } else {
      EXPECT_EQ(uscita, "vecchia\n");
    }
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator("s")) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
  }
  std::filesystem::remove_all("s");
}

// A scaling whose law the program refuses (a record that is not a number) keeps the
// output file the person chose as it was, and says that the law was not scaled.
TEST_F(Ldm, AFailedScalingKeepsTheOldOutputFile) {
  fio::open(60, "valori.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  write_law_record(60, 0.0f, 0.0f, 1.0f, 4.0f);
  write_law_record(60, 1.0f, std::numeric_limits<float>::quiet_NaN(), 3.0f, 8.0f);
  fio::close(60);
  std::ofstream("scalata.txt", std::ios::binary) << "vecchia\n";
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "valori.bin";
  EXPECT_FALSE(SCALA_LEGGE_FILE(1, "scalata.txt", 2.0f, -0.5f, VARLO_RIMVOT));
  EXPECT_TRUE(shown("La legge non e' stata scalata: il programma di scalatura ha restituito un errore"));
  EXPECT_FALSE(shown("La legge scalata e' stata salvata"));
  std::ifstream in("scalata.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "vecchia\n");
  // No partial file: the folder holds the law, the law's text for the program, the
  // trace of the commands run and the old output.
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"_sca_.777", "exec777.dbg", "scalata.txt", "valori.bin"}));
}

// No success message when the program did not run or did not write its output.
TEST_F(Ldm, ScalingFailuresAreReported) {
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "valori.bin";  // missing: created empty
  EXPECT_FALSE(SCALA_LEGGE_FILE(1, "x.txt", 1.0f, 1.0f, (dir_ / "rimvot").string()));
  EXPECT_FALSE(shown("La legge scalata"));
  EXPECT_FALSE(SCALA_LEGGE_FILE(1, "no/such/dir/x.txt", 1.0f, 1.0f, VARLO_RIMVOT));
  EXPECT_FALSE(shown("La legge scalata"));
  EXPECT_TRUE(shown("La legge non e' stata scalata"));
  LEGINP.ISOTTP(1, 1) = 1;
  EXPECT_FALSE(SCALA_LEGGE_FILE(1, "x.txt", 1.0f, 1.0f, VARLO_RIMVOT));
  EXPECT_TRUE(shown("Legge non modificabile con questa opzione"));
}

// An output file the scaling may not put in place: the law's text is not handed to
// the program, and the message names the file and says why.
TEST_F(Ldm, AScaledLawThatCannotBeWrittenIsToldWithItsNameAndWhy) {
  fio::open(60, "valori.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  write_law_record(60, 1.0f, 2.0f, 3.0f, 8.0f);
  fio::close(60);
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "valori.bin";
  std::filesystem::create_directory("sola_lettura");
  std::filesystem::permissions("sola_lettura", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::filesystem::create_directory("cartella.txt");
  const struct {
    const char* what;
    std::string out;
    const char* reason;
  } rows[] = {
      {"a folder the person may not write", "sola_lettura/scalata.txt", "scrittura non permessa"},
      {"a folder that does not exist", "manca/scalata.txt", "cartella inesistente"},
      {"the name of a folder", "cartella.txt", "il nome e' quello di una cartella"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    platform::script_ui().shown.clear();
    EXPECT_FALSE(SCALA_LEGGE_FILE(1, r.out, 2.0f, -0.5f, VARLO_RIMVOT));
    EXPECT_TRUE(shown("La legge non e' stata scalata\nIl file " + r.out + " non e' stato scritto (" + r.reason));
  }
  EXPECT_TRUE(std::filesystem::is_empty("sola_lettura"));
  std::filesystem::permissions("sola_lettura", std::filesystem::perms::owner_all);
}

// The scaler's exit status tells whether it wrote the law: on a file system with coarse
// time stamps the output rewritten keeps the modification time it had, and the scaling
// is a success all the same.
TEST_F(Ldm, AScalingIsJudgedByTheScalersExitStatus) {
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "valori.bin";
  const std::filesystem::path scaler = dir_ / "scalatore.sh";
  std::ofstream(scaler) << "#!/bin/sh\nprintf 'nuova\\n' > \"$2\"\ntouch -d @946684800 \"$2\"\n";
  std::filesystem::permissions(scaler, std::filesystem::perms::owner_all);
  std::ofstream("scalata.txt", std::ios::binary) << "vecchia\n";
  ASSERT_EQ(std::system("touch -d @946684800 scalata.txt"), 0);
  EXPECT_TRUE(SCALA_LEGGE_FILE(1, "scalata.txt", 2.0f, -0.5f, scaler.string()));
  EXPECT_TRUE(shown("La legge scalata e' stata salvata"));
  EXPECT_FALSE(shown("non e' stata scalata"));
  std::ifstream in("scalata.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "nuova\n");
}
