// Registry keys and values over the settings store.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ftext.h"
#include "platform/settings.h"
#include "tests/common/tempdir.h"
#include "wintoolkit/xreg.h"

namespace fs = std::filesystem;

namespace {
// Tests registry calls against a settings store placed in a temporary folder, so each test starts
// with its own keys. A test opens a key, passes the handle to the setters and getters, and closes
// it through the same variable. Most calls return 0 for success or an error code, whereas
// XREG_OPENKEY returns the handle, with 0 for failure, and gives the code through its last
// argument.
struct Xreg : ::testing::Test {
  fs::path old = fs::current_path(), dir;
  void SetUp() override {
    dir = test_common::enter_temp_dir("xreg");
    platform::set_settings_folder(dir);
  }
  void TearDown() override {
    platform::set_settings_folder({});
    test_common::leave_temp_dir(old, dir);
  }
};
}  // namespace

TEST_F(Xreg, OpenModes) {
  int32_t err = -1;
  // Mode 1 does not create a missing key. The call below, with no mode, does.
  EXPECT_EQ(XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo  ", {}, 1, &err), 0);
  EXPECT_EQ(err, ERROR_FILE_NOT_FOUND);
  int32_t k = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo", {}, {}, &err);
  EXPECT_NE(k, 0);
  EXPECT_EQ(err, 0);
  // Mode 2 insists on a new key and fails on an existing one; the different case of the path still
  // finds it.
  EXPECT_EQ(XREG_OPENKEY(HKEY_CURRENT_USER, "software\\VARLO", {}, 2, &err), 0);
  EXPECT_EQ(err, ERROR_FILE_EXISTS);
  int32_t k2 = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo", {}, 1, &err);
  EXPECT_NE(k2, 0);
  EXPECT_EQ(XREG_CLOSEKEY(k2), 0);
  // Closing takes the variable by reference and sets it to 0, so a second close is reported
  // instead of reaching a stale handle.
  EXPECT_EQ(k2, 0);
  EXPECT_EQ(XREG_CLOSEKEY(k), 0);
  EXPECT_EQ(XREG_CLOSEKEY(k), ERROR_INVALID_HANDLE);  // the variable is 0 by now
}

TEST_F(Xreg, StringsIntoFixedTexts) {
  int32_t k = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo");
  ASSERT_NE(k, 0);
  const char data[] = "C:\\DATA";  // with its NUL
  // The size is 8 bytes, seven characters and the NUL.
  EXPECT_EQ(XREG_SETSTRING(k, "Dir", std::span<const char>(data, sizeof data)), 0);
  FText<10> t("zzzzzzzzzz");
  EXPECT_EQ(XREG_GETSTRING(k, "Dir", t.span()), 0);
  // The NUL is not copied: three blanks fill the ten places and replace the old letters.
  EXPECT_EQ(std::string(t.view()), "C:\\DATA   ");
  EXPECT_EQ(XREG_SETTEXT(k, "Long", FText<11>("C:\\DATA\\XY").view()), 0);
  FText<10> u("unchanged!");
  // The stored text has 11 characters and the buffer 10. Instead of cutting the text, the call
  // fails and leaves the buffer as it was.
  EXPECT_EQ(XREG_GETSTRING(k, "Long", u.span()), ERROR_MORE_DATA);
  EXPECT_EQ(std::string(u.view()), "unchanged!");
  EXPECT_EQ(XREG_GETSTRING(k, "Missing", u.span()), ERROR_FILE_NOT_FOUND);
  // A text keeps its trailing blanks and gets a NUL.
  EXPECT_EQ(XREG_SETTEXT(k, "Three", FText<10>("abc").view()), 0);
  char raw[16];
  std::memset(raw, '#', sizeof raw);
  EXPECT_EQ(XREG_GETBINARY(k, "Three", std::span<char>(raw, sizeof raw)), 0);
  // Ten characters and the NUL make 11 bytes. The twelfth still holds '#', which shows that
  // nothing is written past the value.
  EXPECT_EQ(std::string(raw, 12), std::string("abc       \0#", 12));
  XREG_CLOSEKEY(k);
}

TEST_F(Xreg, NumbersRoundTripBitForBit) {
  int32_t k = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo\\Numeri");
  const float r = 0.1f + 1.0e-9f;
  EXPECT_EQ(XREG_SETREAL(k, "r", r), 0);
  EXPECT_EQ(XREG_SETINT(k, "i", -123456), 0);
  EXPECT_EQ(XREG_SETLOG(k, "l", true), 0);
  float rb = 0;
  int32_t ib = 0;
  bool lb = false;
  // The value was stored as "r", so names are found without regard to case.
  EXPECT_EQ(XREG_GETREAL(k, "R", rb), 0);
  EXPECT_EQ(std::memcmp(&r, &rb, 4), 0);
  EXPECT_EQ(XREG_GETINT(k, "i", ib), 0);
  EXPECT_EQ(ib, -123456);
  EXPECT_EQ(XREG_GETLOG(k, "l", lb), 0);
  EXPECT_TRUE(lb);
  // Values survive in the file: a new handle reads them back.
  XREG_CLOSEKEY(k);
  k = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo\\Numeri", {}, 1);
  // Cleared first, so that the number left from the earlier read cannot satisfy the check.
  ib = 0;
  EXPECT_EQ(XREG_GETINT(k, "i", ib), 0);
  EXPECT_EQ(ib, -123456);
  EXPECT_EQ(XREG_DELETEVALUE(k, "i"), 0);
  EXPECT_EQ(XREG_GETINT(k, "i", ib), ERROR_FILE_NOT_FOUND);
  XREG_CLOSEKEY(k);
}

TEST_F(Xreg, DeleteKeyWithSubkeys) {
  // One call creates the whole path, A and B included.
  int32_t k = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\A\\B\\C");
  EXPECT_EQ(XREG_SETINT(k, "x", 1), 0);
  XREG_CLOSEKEY(k);
  int32_t sw = XREG_OPENKEY(HKEY_CURRENT_USER, "Software", {}, 1);
  // Deleting A also removes B and C below it, as the failed open shows.
  EXPECT_EQ(XREG_DELETEKEY(sw, "A"), 0);
  int32_t err = 0;
  EXPECT_EQ(XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\A\\B", {}, 1, &err), 0);
  EXPECT_EQ(err, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(XREG_DELETEKEY(sw, "A"), ERROR_FILE_NOT_FOUND);
  XREG_CLOSEKEY(sw);
}

TEST_F(Xreg, EnvironmentKeyIsTheSettingsFile) {
  // A folder stored by an earlier run.
  ASSERT_TRUE(platform::setting_set("VARLO_ARCH", "/home/u/arch"));
  int32_t k = XREG_OPENKEY(HKEY_CURRENT_USER, "Environment");
  ASSERT_NE(k, 0);
  FText<80> t;
  EXPECT_EQ(XREG_GETSTRING(k, "VARLO_ARCH", t.span()), 0);
  EXPECT_EQ(t.trimmed(), "/home/u/arch");
  FText<80> b("/tmp/bin");
  // "/tmp/bin" has eight characters, so the NUL goes right behind them. The setter is given all 80
  // bytes but stores the text only up to that NUL.
  b(9) = '\0';
  EXPECT_EQ(XREG_SETSTRING(k, "VARLO_BIN", std::span<const char>(b.data(), 80)), 0);
  std::string v;
  EXPECT_TRUE(platform::setting_get("VARLO_BIN", v));
  EXPECT_EQ(v, "/tmp/bin");
  XREG_CLOSEKEY(k);
}
