// The settings store in a temporary configuration folder.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/settings.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {
struct Settings : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    static std::atomic<int> n{0};
    dir = fs::temp_directory_path() /
          ("varlo-settings-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
    set_settings_folder(dir);
  }
  void TearDown() override {
    set_settings_folder({});
    fs::remove_all(dir);
  }
  std::string file_text() {
    std::ifstream in(dir / "varlo" / "environment", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
}  // namespace

TEST_F(Settings, ValuesRoundTripAndNamesMatchInAnyCase) {
  std::string v = "unchanged";
  EXPECT_FALSE(setting_get("VARLO_ARCH", v));
  EXPECT_EQ(v, "unchanged");
  EXPECT_TRUE(setting_set("VARLO_ARCH", "/home/anna/arch"));
  EXPECT_TRUE(setting_set("VARLO_BIN", std::string_view("/opt/varlo\0    ", 15)));
  EXPECT_TRUE(setting_set("varlo_arch", "C:\\arch=new"));
  EXPECT_EQ(settings_file(), dir / "varlo" / "environment");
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
  EXPECT_FALSE(setting_set("A=B", "x"));
}

TEST_F(Settings, AFailedWriteKeepsTheOldValue) {
  EXPECT_TRUE(setting_set("VARLO_ARCH", "/old"));
  fio::inject_fault(fio::Fault::Write, 1, ENOSPC);  // the disk is full
  EXPECT_FALSE(setting_set("VARLO_ARCH", "/new"));
  fio::inject_fault(fio::Fault::None, 0, 0);
  std::string v;
  ASSERT_TRUE(setting_get("VARLO_ARCH", v));
  EXPECT_EQ(v, "/old");
}

TEST_F(Settings, RegistryLinesTheWriterCannotMakeArePassedOver) {
  fs::create_directories(dir / "varlo");
  const std::string K = "HKEY_CURRENT_USER\\Software\\Varlo";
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
  // A file whose lines end in CR CR LF: the first store writes plain lines, the second
  // the same bytes, and every value reads as it did before.
  const std::string K = "HKEY_CURRENT_USER\\Software\\Varlo";
  const RegValue nuovo{4, std::string("\1\2\3\4", 4)};
  struct Case {
    const char* file;
    std::string text, written;
  } cases[] = {
      {"environment", "VARLO_ARCH=/a\r\r\nVARLO_BIN=/b\\r\r\n", "VARLO_ARCH=/a\nVARLO_BIN=/b\\r\nX=uno\n"},
      {"registry", "K\t" + K + "\r\r\nV\t" + K + "\tbuono\t4\t01000000\r\r\n",
       "K\t" + K + "\nV\t" + K + "\tbuono\t4\t01000000\nV\t" + K + "\tnuovo\t4\t01020304\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(dir / "varlo");
    fs::create_directories(dir / "varlo");
    std::ofstream(dir / "varlo" / c.file, std::ios::binary) << c.text;
    const bool registro = std::string(c.file) == "registry";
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
      EXPECT_EQ(v, "/b\r");  // an escaped carriage return is the value's own
    }
  }
}
