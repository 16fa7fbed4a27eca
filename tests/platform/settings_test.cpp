// The settings store in a temporary configuration folder.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/settings.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {
// Each test gets a folder of its own, and the store is pointed at it for that test's length. The
// calls under test take no folder, so this shared setting is what keeps them away from other
// settings.
struct Settings : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // The counter tells apart the tests of one process, the process number those of runs going on
    // together, and the clock a folder left behind by a run that had the same number.
    static std::atomic<int> n{0};
    dir = fs::temp_directory_path() /
          ("varlo-settings-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
    set_settings_folder(dir);
  }
  void TearDown() override {
    // The store is pointed elsewhere before the folder goes, so no later call works on a deleted
    // path.
    set_settings_folder({});
    fs::remove_all(dir);
  }
  // The file's raw bytes, read in binary so that line ends and escapes compare exactly. A file
  // that can't be opened gives an empty string.
  std::string file_text() {
    std::ifstream in(dir / "varlo" / "environment", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
}  // namespace

TEST_F(Settings, ValuesRoundTripAndNamesMatchInAnyCase) {
  // A get that finds nothing returns false and leaves its output alone, which the starting text
  // makes visible.
  std::string v = "unchanged";
  EXPECT_FALSE(setting_get("VARLO_ARCH", v));
  EXPECT_EQ(v, "unchanged");
  EXPECT_TRUE(setting_set("VARLO_ARCH", "/home/anna/arch"));
  // The length is given because a plain literal would stop at the NUL: 10 characters of path, the
  // NUL and 4 blanks make 15.
  EXPECT_TRUE(setting_set("VARLO_BIN", std::string_view("/opt/varlo\0    ", 15)));
  EXPECT_TRUE(setting_set("varlo_arch", "C:\\arch=new"));
  EXPECT_EQ(settings_file(), dir / "varlo" / "environment");
  // The store under the lower-case name replaced the first line, keeping its place and spelling. A
  // backslash is doubled in the file, while an equals sign in the value stands as it is.
  EXPECT_EQ(file_text(), "VARLO_ARCH=C:\\\\arch=new\nVARLO_BIN=/opt/varlo\n");
  ASSERT_TRUE(setting_get("Varlo_Arch", v));
  EXPECT_EQ(v, "C:\\arch=new");
  ASSERT_TRUE(setting_get("VARLO_BIN", v));
  EXPECT_EQ(v, "/opt/varlo");  // up to the NUL
}

TEST_F(Settings, ForeignLinesAreSkippedAndAValueCanHoldALineFeed) {
  fs::create_directories(dir / "varlo");
  std::ofstream(dir / "varlo" / "environment") << "# note\r\nno equals sign\r\nVARLO_ARCH=/a\r\n";
  std::string v;
  ASSERT_TRUE(setting_get("VARLO_ARCH", v));
  EXPECT_EQ(v, "/a");
  EXPECT_TRUE(setting_set("X", "one\ntwo"));
  ASSERT_TRUE(setting_get("X", v));
  EXPECT_EQ(v, "one\ntwo");
  // A name can't hold an equals sign: the line A=B=x would read back as A with the value B=x.
  EXPECT_FALSE(setting_set("A=B", "x"));
}

TEST_F(Settings, AFailedWriteKeepsTheOldValue) {
  EXPECT_TRUE(setting_set("VARLO_ARCH", "/old"));
  fio::inject_fault(fio::Fault::Write, 1, ENOSPC);  // the disk is full
  EXPECT_FALSE(setting_set("VARLO_ARCH", "/new"));
  // The fault is taken away before reading back, so that it can't reach later calls or tests.
  fio::inject_fault(fio::Fault::None, 0, 0);
  std::string v;
  ASSERT_TRUE(setting_get("VARLO_ARCH", v));
  EXPECT_EQ(v, "/old");
}

TEST_F(Settings, RegistryLinesTheWriterCannotMakeArePassedOver) {
  fs::create_directories(dir / "varlo");
  const std::string K = "HKEY_CURRENT_USER\\Software\\Varlo";
  // A V line has five fields parted by tabs: V, key, name, type in decimal and data in hex, two
  // digits a byte. So 414 fails for its odd digit, and 4294967295 is the largest type taken. That
  // good line comes last, which shows that a bad line doesn't end the reading.
  std::ofstream(dir / "varlo" / "registry", std::ios::binary)
      << "K\t" << K << "\n"
      << "V\t" << K << "\tbuono\t4\t01000000\n"
      << "V\t" << K << "\ttipo_lungo\t4294967296\t01\n"  // beyond 32 bits
      << "V\t" << K << "\ttipo_testo\tx4\t01\n"
      << "V\t" << K << "\tdispari\t1\t414\n"
      << "V\t" << K << "\tnon_hex\t1\t41zz\n"
      << "V\t" << K << "\tmassimo\t4294967295\t\n";
  RegValue v;
  ASSERT_TRUE(reg_get(K, "buono", v));
  EXPECT_EQ(v.type, 4u);
  EXPECT_EQ(v.bytes, std::string("\1\0\0\0", 4));
  ASSERT_TRUE(reg_get(K, "massimo", v));
  EXPECT_EQ(v.type, 4294967295u);
  for (const char* n : {"tipo_lungo", "tipo_testo", "dispari", "non_hex"}) EXPECT_FALSE(reg_get(K, n, v)) << n;
}

TEST_F(Settings, CarriageReturnsAtALineEndAreItsLineEnd) {
  // A file whose lines end in CR CR LF: the first store keeps them as they stand and
  // adds its own line, the second writes the same bytes, and every value reads as it
  // did before.
  const std::string K = "HKEY_CURRENT_USER\\Software\\Varlo";
  const RegValue nuovo{4, std::string("\1\2\3\4", 4)};
  struct Case {
    const char* file;
    std::string text, written;
  } cases[] = {
      {"environment", "VARLO_ARCH=/a\r\r\nVARLO_BIN=/b\\r\r\n", "VARLO_ARCH=/a\r\r\nVARLO_BIN=/b\\r\r\nX=uno\n"},
      {"registry", "K\t" + K + "\r\r\nV\t" + K + "\tbuono\t4\t01000000\r\r\n",
       "K\t" + K + "\r\r\nV\t" + K + "\tbuono\t4\t01000000\r\r\nV\t" + K + "\tnuovo\t4\t01020304\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(dir / "varlo");
    fs::create_directories(dir / "varlo");
    std::ofstream(dir / "varlo" / c.file, std::ios::binary) << c.text;
    const bool registro = std::string(c.file) == "registry";
    // The first call adds the entry and the second finds it there, so both the adding and the
    // replacing path must give the same bytes.
    auto store = [&] { return registro ? reg_set(K, "nuovo", nuovo) : setting_set("X", "uno"); };
    auto text = [&] {
      std::ifstream in(dir / "varlo" / c.file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(store());
    EXPECT_EQ(text(), c.written);
    ASSERT_TRUE(store());
    EXPECT_EQ(text(), c.written);
    if (registro) {
      EXPECT_TRUE(reg_key_exists(K));
      RegValue v;
      ASSERT_TRUE(reg_get(K, "buono", v));
      EXPECT_EQ(v.bytes, std::string("\1\0\0\0", 4));
    } else {
      std::string v;
      ASSERT_TRUE(setting_get("VARLO_ARCH", v));
      EXPECT_EQ(v, "/a");
      ASSERT_TRUE(setting_get("VARLO_BIN", v));
      // The raw carriage returns have to be cut before escapes are decoded; the other way round,
      // the value's own would be cut with them.
      EXPECT_EQ(v, "/b\r");  // an escaped carriage return is the value's own
    }
  }
}

// A store changes the lines of what it stores and nothing else: a line longer than a
// line may be, foreign lines, CR LF lines and a last line without its line end stay
// byte for byte, and the values after the long line are read.
TEST_F(Settings, AStoreChangesOnlyTheLinesOfWhatItStores) {
  // Software itself has no K line, so creating Sotto under K adds one for it as well as for the
  // new key. Varlo gets none, as its line matches in another case.
  const std::string K = "HKEY_CURRENT_USER\\Software\\Varlo", A = "HKEY_CURRENT_USER\\Software\\Altro";
  const std::string nota = "NOTA=" + std::string(5000, 'x') + "\n";
  // The last line has no line end, so adding a setting must first supply one, or the two would run
  // together.
  const std::string env = "VARLO_ARCH=/a\r\n" + nota + "# nota\r\nVARLO_BIN=/b\r\nALTRO=da_tenere";
  const std::string lungo = "V\t" + K + "\tlungo\t1\t" + std::string(5000, '4') + "\n";
  const std::string reg = "K\t" + K + "\r\n" + lungo + "V\t" + K + "\ta\t4\t01000000\r\nK\t" + A + "\nV\t" + A +
                          "\tb\t1\t41\nriga estranea";
  // Each case is one store and the single replacement it should make in the file. Removing a
  // setting goes through the registry call with ENVIRONMENT_KEY, which works on the environment
  // file.
  struct Case {
    const char* what;
    const char* file;
    std::function<bool()> store;
    std::string from, to;  // the file after the store: the first FROM become TO
  } cases[] = {
      {"setting changed", "environment", [] { return setting_set("VARLO_BIN", "/c"); }, "VARLO_BIN=/b\r\n",
       "VARLO_BIN=/c\r\n"},
      {"setting changed, its name as the file spells it", "environment", [] { return setting_set("altro", "x"); },
       "ALTRO=da_tenere", "ALTRO=x"},
      {"setting added", "environment", [] { return setting_set("NUOVO", "1"); }, "ALTRO=da_tenere",
       "ALTRO=da_tenere\nNUOVO=1\n"},
      {"setting removed", "environment", [] { return reg_delete_value(ENVIRONMENT_KEY, "VARLO_ARCH"); },
       "VARLO_ARCH=/a\r\n", ""},
      {"value changed", "registry", [&] { return reg_set(K, "a", {4, std::string("\2\0\0\0", 4)}); },
       "\ta\t4\t01000000\r\n", "\ta\t4\t02000000\r\n"},
      {"value added", "registry", [&] { return reg_set(K, "nuovo", {1, "A"}); }, "riga estranea",
       "riga estranea\nV\t" + K + "\tnuovo\t1\t41\n"},
      {"value removed", "registry", [&] { return reg_delete_value(K, "a"); }, "V\t" + K + "\ta\t4\t01000000\r\n",
       ""},
      {"key added", "registry", [&] { return reg_create_key(K + "\\Sotto"); }, "riga estranea",
       "riga estranea\nK\tHKEY_CURRENT_USER\\SOFTWARE\nK\tHKEY_CURRENT_USER\\SOFTWARE\\VARLO\\SOTTO\n"},
      {"key removed", "registry", [&] { return reg_delete_key(A); }, "K\t" + A + "\nV\t" + A + "\tb\t1\t41\n", ""},
  };
  // Both files are written anew, so that no case sees what an earlier one stored.
  auto fresh = [&] {
    fs::remove_all(dir / "varlo");
    fs::create_directories(dir / "varlo");
    std::ofstream(dir / "varlo" / "environment", std::ios::binary) << env;
    std::ofstream(dir / "varlo" / "registry", std::ios::binary) << reg;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    std::string before = std::string(c.file) == "registry" ? reg : env;
    ASSERT_TRUE(c.store());
    std::ifstream in(dir / "varlo" / c.file, std::ios::binary);
    const std::string after(std::istreambuf_iterator<char>(in), {});
    const std::size_t at = before.find(c.from);
    // Without a match the replace below would throw, so a FROM that isn't in the file stops the
    // test here.
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(after, before.replace(at, c.from.size(), c.to));
  }
  // What follows the long lines is read.
  fresh();
  std::string v;
  ASSERT_TRUE(setting_get("VARLO_BIN", v));
  EXPECT_EQ(v, "/b");
  RegValue r;
  // Key A was deleted by the last case, so this needs the files written anew above.
  EXPECT_TRUE(reg_key_exists(A));
  ASSERT_TRUE(reg_get(K, "a", r));
  EXPECT_EQ(r.bytes, std::string("\1\0\0\0", 4));
}
