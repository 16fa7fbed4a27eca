// Archive and program directories: settings values, process variables, dialog 109.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "files/directories.h"
#include "laws/ldmfile.h"
#include "vrl_fixture.h"

using namespace vrltest;

namespace {
std::string env(const char* v) {
  const char* s = std::getenv(v);
  return s ? s : "<unset>";
}
std::string stored(const char* name) {
  std::string v = "<none>";
  platform::setting_get(name, v);
  return v;
}
}  // namespace

class Directories : public VrlTest {
 protected:
  void SetUp() override {
    VrlTest::SetUp();
    DIR_ARCH = "";
    DIR_BIN = "";
    fs::create_directories("archivio");
    fs::create_directories("programma");
    arch_ = fs::absolute("archivio").lexically_normal().string();
    bin_ = fs::absolute("programma").lexically_normal().string();
  }
  std::string arch_, bin_;
};

// The folder the build put the test binary and the stand-ins in.
const fs::path kOwnFolder = fs::path(VARLO_TAVO).parent_path();

TEST_F(Directories, WithoutSettingOrVariableTheProgramsFolderHoldsTheStandIns) {
  SET_DIRECTORY();
  EXPECT_EQ(env("V_BIN"), "<unset>");
  EXPECT_TRUE(fs::equivalent(GET_DIR_BIN(), kOwnFolder));
  // The viewer and the law-scaling program are looked for there, and are there.
  EXPECT_TRUE(fs::equivalent(fs::path(GET_DIR_BIN()) / "tavo", VARLO_TAVO));
  EXPECT_TRUE(fs::equivalent(RIMVOT_PATH(GET_DIR_BIN()), VARLO_RIMVOT));
  // The dialog shows the folder in use.
  platform::script_ui().dialog_press(2);
  MOD_DIR();
  ASSERT_EQ(platform::script_ui().dialogs.size(), 1u);
  bool shown = false;
  for (const auto& c : platform::script_ui().dialogs[0].at_start) {
    if (c.id == 1027) {
      EXPECT_EQ(c.text, GET_DIR_BIN());
      shown = true;
    }
  }
  EXPECT_TRUE(shown);
}

TEST_F(Directories, AStoredProgramFolderWinsOverTheProgramsOwn) {
  ASSERT_TRUE(platform::setting_set("VARLO_BIN", bin_));
  SET_DIRECTORY();
  EXPECT_EQ(GET_DIR_BIN(), bin_);
  EXPECT_EQ(RIMVOT_PATH(GET_DIR_BIN()), (fs::path(bin_) / "rimvot").string());
}

TEST_F(Directories, StartUpTakesTheStoredValues) {
  SET_DIRECTORY();
  EXPECT_EQ(GET_DIR_ARCH(), "");
  EXPECT_EQ(env("V_ARCH"), "<unset>");

  ASSERT_TRUE(platform::setting_set("VARLO_ARCH", arch_));
  ASSERT_TRUE(platform::setting_set("VARLO_BIN", dir_.string() + "/nessuna"));
  SET_DIRECTORY();
  EXPECT_EQ(env("V_ARCH"), arch_);
  EXPECT_EQ(GET_DIR_ARCH(), arch_);
  EXPECT_EQ(DIR_ARCH(int(arch_.size()) + 1), '\0');
  // A folder that does not exist reaches the variable but not the directory.
  EXPECT_EQ(env("V_BIN"), dir_.string() + "/nessuna");
  EXPECT_TRUE(fs::equivalent(GET_DIR_BIN(), kOwnFolder));
}

TEST_F(Directories, DialogStoresTypedOrBrowsedFolders) {
  auto& ui = platform::script_ui();
  ::setenv("V_ARCH", bin_.c_str(), 1);
  ui.dialog_set_text(1025, arch_);
  ui.folder_answers = {bin_};
  ui.dialog_press(1029);
  ui.dialog_press(1);
  MOD_DIR();
  EXPECT_EQ(stored("VARLO_ARCH"), arch_);
  EXPECT_EQ(stored("VARLO_BIN"), bin_);
  EXPECT_EQ(GET_DIR_ARCH(), arch_);
  EXPECT_EQ(GET_DIR_BIN(), bin_);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const auto& d = ui.dialogs[0];
  EXPECT_EQ(d.caption, "Modifica directory salvataggio file");
  for (const auto& c : d.at_start) {
    if (c.id == 1026) {
      EXPECT_EQ(c.text, bin_);
    }
  }
}

TEST_F(Directories, EmptyFieldsResetAndCancelKeepTheOpeningValues) {
  auto& ui = platform::script_ui();
  ::setenv("V_ARCH", arch_.c_str(), 1);
  ::setenv("V_BIN", bin_.c_str(), 1);
  // OK with both fields empty writes the opening values back.
  ui.dialog_press(1);
  MOD_DIR();
  EXPECT_EQ(stored("VARLO_ARCH"), arch_);
  EXPECT_EQ(stored("VARLO_BIN"), bin_);
  // A typed folder undone by RESET.
  ui.dialog_set_text(1025, bin_);
  ui.dialog_press(1028);
  ui.dialog_press(1);
  MOD_DIR();
  EXPECT_EQ(stored("VARLO_ARCH"), arch_);
  // A cancelled browse leaves the typed field; Annulla then stores nothing.
  ui.dialog_set_text(1030, arch_);
  ui.dialog_press(1029);  // no folder answer: the browser is cancelled
  ui.dialog_press(1);
  MOD_DIR();
  EXPECT_EQ(stored("VARLO_BIN"), arch_);
  ui.folder_answers = {bin_};
  ui.dialog_press(1024);
  ui.dialog_press(2);
  MOD_DIR();
  EXPECT_EQ(stored("VARLO_ARCH"), arch_);
}

TEST_F(Directories, LongFoldersAreKeptWhole) {
  std::string deep = arch_;
  while (deep.size() <= 120) deep += "/cartella_lunga";
  fs::create_directories(deep);
  auto& ui = platform::script_ui();
  ui.dialog_set_text(1025, deep);
  ui.dialog_press(1);
  MOD_DIR();
  EXPECT_EQ(stored("VARLO_ARCH"), deep);
  EXPECT_EQ(GET_DIR_ARCH(), deep);
}

TEST_F(Directories, AFailedSettingsWriteIsReported) {
  // The settings folder cannot be made: a file stands in its place.
  spit("bloccato", "x");
  platform::set_settings_folder(dir_ / "bloccato");
  EXPECT_FALSE(SET_DIR(arch_, "ARCH"));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].find("VARLO_ARCH"), std::string::npos);
  EXPECT_TRUE(SET_DIR(arch_, "ALTRO"));  // any other word writes nothing
  EXPECT_EQ(boxes().size(), 1u);
}
