#include <gtest/gtest.h>

#include <string>

#include "app/fileprompt.h"
#include "app/keys.h"
#include "app/menu.h"
#include "platform/script/script_ui.h"

using namespace std::string_literals;

namespace {
// The scripted user that also keeps the last file request.
class RecordingUi : public platform::ScriptUi {
 public:
  Ui::FileRequest last;
  int asked = 0;
  bool file_dialog(const FileRequest& req, std::string& chosen) override {
    last = req;
    ++asked;
    return ScriptUi::file_dialog(req, chosen);
  }
};

class FilePrompt : public ::testing::Test {
 protected:
  void SetUp() override { platform::set_ui(&ui); }
  void TearDown() override { platform::set_ui(nullptr); }
  RecordingUi ui;
};

std::string until_nul(const std::string& s) { return s.substr(0, s.find('\0')); }
std::string trim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
}  // namespace

TEST_F(FilePrompt, ChosenFileGivesPathAndBareName) {
  std::string file_c = "default" + std::string(43, ' ');
  std::string path(256, '?');
  bool ok = false;
  ui.file_answers = {"/home/u/arch/rotismo.vrl"};
  ASK_FILEQN(0, 0, "APRI\0"s, file_c, path, "/home/u/arch  ", ".vrl", ok, "Meccanismi", true);
  EXPECT_TRUE(ok);
  EXPECT_EQ(until_nul(path), "/home/u/arch/rotismo.vrl");
  EXPECT_EQ(trim(file_c), "rotismo");
  EXPECT_EQ(file_c.size(), 50u);
  ASSERT_EQ(ui.asked, 1);
  EXPECT_EQ(ui.last.title, "APRI");
  ASSERT_EQ(ui.last.filters.size(), 1u);
  EXPECT_EQ(ui.last.filters[0].first, "Meccanismi");
  EXPECT_EQ(ui.last.filters[0].second, "*.vrl");
  EXPECT_EQ(ui.last.default_ext, "vrl");
  EXPECT_EQ(ui.last.initial_dir, "/home/u/arch");
  EXPECT_EQ(ui.last.initial_name, "default");
  EXPECT_TRUE(ui.last.open);
}

TEST_F(FilePrompt, CancelKeepsTheDefaultName) {
  std::string file_c = "default   ";
  std::string path(40, '?');
  bool ok = true;
  ASK_FILEQN(0, 0, "SALVA", file_c, path, "", ".txt", ok, "File (*.txt)", false);
  EXPECT_FALSE(ok);
  EXPECT_EQ(file_c, "default   ");
  EXPECT_EQ(until_nul(path), "default");
  EXPECT_FALSE(ui.last.open);
}

TEST_F(FilePrompt, BlankNameAndMissingKindOrExtension) {
  std::string file_c(10, ' ');
  std::string path(40, '?');
  bool ok = true;
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".txt", ok, "File (*.txt)", false);
  EXPECT_EQ(trim(ui.last.initial_name), "");  // the dialog starts with a blank name
  // No kind or no extension: no dialog, OK untouched.
  ok = true;
  ASK_FILEQN(0, 0, "T", file_c, path, "", "\0   "s, ok, "File", false);
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".txt", ok, "\0"s, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ui.asked, 1);
  // Every file: no default extension.
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".*", ok, "Tutti", false);
  EXPECT_EQ(ui.last.filters[0].second, "*.*");
  EXPECT_EQ(ui.last.default_ext, "");
}

TEST_F(FilePrompt, APathLongerThanTheFieldIsRefused) {
  std::string file_c(10, ' ');
  std::string path(20, ' ');
  bool ok = false;
  ui.file_answers = {"/a/very/long/folder/name/file.txt"};
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".txt", ok, "File", false);
  EXPECT_FALSE(ok);
  EXPECT_EQ(file_c, std::string(10, ' '));
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().caption, " ------ Errore -----");
}

TEST_F(FilePrompt, ComandoListsTheMenuAndReturnsTheKeyUpperCased) {
  RESET_KEYS();
  CHPRES('a');
  char cmd = ' ';
  COMANDO("A: uno\nB: due\n\nC\0 ignored"s, cmd);
  EXPECT_EQ(cmd, 'A');
  // The box shows the menu text up to its NUL.
  std::vector<std::string> boxes;
  for (const auto& s : ui.shown)
    if (s.kind == "console") boxes.push_back(s.text);
  EXPECT_EQ(boxes, (std::vector<std::string>{"A: uno\nB: due\n\nC"}));
  RESET_KEYS();
}
