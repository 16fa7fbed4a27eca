/*
 * Drives the file prompts of the ASK_FILEQN family and the COMANDO menu with a scripted user in
 * place of real dialogs. RecordingUi keeps each request before ScriptUi answers it from
 * file_answers, so a test can compare what was asked with what came back in the name, the path and
 * the OK flag. The names and paths are fixed-length fields, padded with blanks or ended by a NUL,
 * and their length on entry matters. Tests that need real files use a second fixture with its own
 * working directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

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
  // Lets a test tell a prompt refused before any dialog from one the user cancelled.
  int asked = 0;
  bool file_dialog(const FileRequest& req, std::string& chosen) override {
    // Copied before the answer is worked out, so the request can be checked after a cancel too.
    last = req;
    ++asked;
    return ScriptUi::file_dialog(req, chosen);
  }
};

class FilePrompt : public ::testing::Test {
 protected:
  void SetUp() override { platform::set_ui(&ui); }
  // The platform holds a pointer to the ui member, so it is withdrawn before the fixture is
  // destroyed.
  void TearDown() override { platform::set_ui(nullptr); }
  RecordingUi ui;
};

// Without a NUL, find returns npos and the whole string comes back.
std::string until_nul(const std::string& s) { return s.substr(0, s.find('\0')); }
// For a string of blanks only, npos + 1 wraps to 0 and the result is empty.
std::string trim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
}  // namespace

TEST_F(FilePrompt, ChosenFileGivesPathAndBareName) {
  std::string file_c = "default" + std::string(43, ' ');
  // The question marks would show up in the result if the path were not ended by a NUL.
  std::string path(256, '?');
  bool ok = false;
  ui.file_answers = {"/home/u/arch/rotismo.vrl"};
  // The s suffix keeps the NUL inside the title, which must reach the dialog without it, just as
  // the folder must lose its trailing blanks.
  ASK_FILEQN(0, 0, "APRI\0"s, file_c, path, "/home/u/arch  ", ".vrl", ok, "Meccanismi", true);
  EXPECT_TRUE(ok);
  EXPECT_EQ(until_nul(path), "/home/u/arch/rotismo.vrl");
  EXPECT_EQ(trim(file_c), "rotismo");
  // The shorter name is padded again, so the field keeps its 50 characters.
  EXPECT_EQ(file_c.size(), 50u);
  ASSERT_EQ(ui.asked, 1);
  EXPECT_EQ(ui.last.title, "APRI");
  ASSERT_EQ(ui.last.filters.size(), 1u);
  EXPECT_EQ(ui.last.filters[0].first, "Meccanismi");
  EXPECT_EQ(ui.last.filters[0].second, "*.vrl");
  // The filter pattern keeps the dot of the extension; the default extension drops it.
  EXPECT_EQ(ui.last.default_ext, "vrl");
  EXPECT_EQ(ui.last.initial_dir, "/home/u/arch");
  EXPECT_EQ(ui.last.initial_name, "default");
  EXPECT_TRUE(ui.last.open);
}

TEST_F(FilePrompt, CancelKeepsTheDefaultName) {
  std::string file_c = "default   ";
  std::string path(40, '?');
  // Starts true, so the cancel has to clear it. No file answer is queued, which the scripted user
  // treats as a cancel.
  bool ok = true;
  ASK_FILEQN(0, 0, "SALVA", file_c, path, "", ".txt", ok, "File (*.txt)", false);
  EXPECT_FALSE(ok);
  EXPECT_EQ(file_c, "default   ");
  // Even after a cancel the path is written: it receives the default name, ended by a NUL.
  EXPECT_EQ(until_nul(path), "default");
  EXPECT_FALSE(ui.last.open);
}

TEST_F(FilePrompt, BlankNameAndMissingKindOrExtension) {
  std::string file_c(10, ' ');
  std::string path(40, '?');
  bool ok = true;
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".txt", ok, "File (*.txt)", false);
  EXPECT_EQ(trim(ui.last.initial_name), "");  // the dialog starts with a blank name
  // No kind or no extension: no dialog, and nothing chosen even when OK was true.
  ok = true;
  // An extension field that starts with a NUL counts as missing, whatever blanks follow it.
  ASK_FILEQN(0, 0, "T", file_c, path, "", "\0   "s, ok, "File", false);
  EXPECT_FALSE(ok);
  ok = true;
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".txt", ok, "\0"s, false);
  EXPECT_FALSE(ok);
  // Still 1 from the first call: the two incomplete ones never reached the dialog.
  EXPECT_EQ(ui.asked, 1);
  // Every file: no default extension.
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".*", ok, "Tutti", false);
  EXPECT_EQ(ui.last.filters[0].second, "*.*");
  EXPECT_EQ(ui.last.default_ext, "");
}

TEST_F(FilePrompt, APathLongerThanTheFieldIsRefused) {
  std::string file_c(10, ' ');
  // The length of this string is the room available: 20 characters against a path of 33.
  std::string path(20, ' ');
  bool ok = false;
  ui.file_answers = {"/a/very/long/folder/name/file.txt"};
  ASK_FILEQN(0, 0, "T", file_c, path, "", ".txt", ok, "File", false);
  EXPECT_FALSE(ok);
  // A refused path must leave the name field as it was, and the user is told by an error box.
  EXPECT_EQ(file_c, std::string(10, ' '));
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().caption, " ------ Errore -----");
}

TEST_F(FilePrompt, ComandoListsTheMenuAndReturnsTheKeyUpperCased) {
  // Keys left by an earlier test would be taken as the answer; the call at the end clears up for
  // the next test.
  RESET_KEYS();
  // Queued in advance, so COMANDO finds its key at once; it is lower case to show the conversion.
  CHPRES('a');
  char cmd = ' ';
  COMANDO("A: uno\nB: due\n\nC\0 ignored"s, cmd);
  EXPECT_EQ(cmd, 'A');
  // The box shows the menu text up to its NUL.
  std::vector<std::string> boxes;
  for (const auto& s : ui.shown)
    if (s.kind == "console") boxes.push_back(s.text);
  // The menu must be shown exactly once, with its empty line kept and nothing from after the NUL.
  EXPECT_EQ(boxes, (std::vector<std::string>{"A: uno\nB: due\n\nC"}));
  RESET_KEYS();
}

namespace {
// A test that touches files: its own working directory.
class FilePromptFiles : public FilePrompt {
 protected:
  void SetUp() override {
    // The base fixture comes first here and last in TearDown, so the scripted user is in place for
    // as long as the directory is.
    FilePrompt::SetUp();
    static int n = 0;
    dir = std::filesystem::temp_directory_path() /
          ("varlo-fileprompt-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::create_directories(dir);
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    // Leaves the directory before deleting it, so the process is not left in a folder that is
    // gone.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    FilePrompt::TearDown();
  }
  std::filesystem::path dir, old;
};
}  // namespace

TEST_F(FilePromptFiles, SavingOverAnExistingFileAsksFirst) {
  std::ofstream(dir / "uscita.txt") << "dati\n";
  const std::string esistente = (dir / "uscita.txt").string(), nuovo = (dir / "nuovo.txt").string();
  struct Caso {
    int risposta;          // to the replace question
    std::string atteso;    // the chosen file, "" for none
  } casi[] = {{platform::IDYES, esistente}, {platform::IDNO, nuovo}};
  for (const Caso& c : casi) {
    // Clears the boxes recorded in the previous round, which would otherwise be counted again
    // below.
    ui.reset();
    ui.file_answers = {esistente, nuovo};
    ui.box_answers = {c.risposta};
    std::string file_c(20, ' '), path(256, ' ');
    bool ok = false;
    ASK_FILEQN(0, 0, "FILE DI OUTPUT", file_c, path, "", ".txt", ok, "File (*.txt)", false);
    EXPECT_TRUE(ok);
    EXPECT_EQ(until_nul(path), c.atteso);
    EXPECT_TRUE(ui.last.confirm_overwrite);
    // The question names the file and comes from the save dialog.
    int domande = 0;
    for (const auto& s : ui.shown)
      if (s.kind == "box") {
        ++domande;
        EXPECT_NE(s.text.find("uscita.txt"), std::string::npos);
        EXPECT_EQ(s.caption, "FILE DI OUTPUT");
      }
    // One question in both rounds: after a No, the second name does not exist yet and needs no
    // asking.
    EXPECT_EQ(domande, 1);
  }
  // The open dialog asks nothing of an existing file.
  ui.reset();
  ui.file_answers = {esistente};
  std::string file_c(20, ' '), path(256, ' ');
  bool ok = false;
  ASK_FILEQN(0, 0, "APRI", file_c, path, "", ".txt", ok, "File (*.txt)", true);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(ui.last.confirm_overwrite);
  for (const auto& s : ui.shown) EXPECT_NE(s.kind, "box");
}

TEST_F(FilePromptFiles, ANameTypedWithoutExtensionGetsTheDefaultOne) {
  // The answer has no extension: the path must gain .txt, while the name field shows the bare name
  // with nothing left of the longer "vecchio".
  ui.file_answers = {(dir / "report").string()};
  std::string file_c = "vecchio             ", path(256, ' ');
  bool ok = false;
  ASK_FILEQN(0, 0, "SALVA", file_c, path, dir.string(), ".txt", ok, "File (*.txt)", false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(until_nul(path), (dir / "report.txt").string());
  EXPECT_EQ(trim(file_c), "report");
}

TEST_F(FilePrompt, EveryKindOfFileAndTheCallersOwnFilter) {
  std::string file_c = "dati      ", path(80, ' ');
  bool ok = false;
  ui.file_answers = {"/tmp/a/dati.cmm"};
  // This form takes no extension, so the filter is *.* and no default is set; the bare name still
  // loses its .cmm.
  ASK_FILEQN2(0, 0, "T", file_c, path, "", ok, "Tutti i file", true);
  EXPECT_TRUE(ok);
  ASSERT_EQ(ui.last.filters.size(), 1u);
  EXPECT_EQ(ui.last.filters[0], (std::pair<std::string, std::string>{"Tutti i file", "*.*"}));
  EXPECT_EQ(ui.last.default_ext, "");
  EXPECT_EQ(trim(file_c), "dati");

  // A composed filter is passed as it stands; FILE_C is shown whole and not changed.
  file_c = "camma     ";
  ui.file_answers = {"/tmp/b/camma2.cam"};
  ASK_FILEQNJ(0, 0, "Cedente", file_c, path, "/tmp/b", "cam", ok,
              "Cedenti (*.cam)\0*.cam\0Tutti\0*.*\0\0"s, true);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ui.last.initial_name, "camma");
  EXPECT_EQ(ui.last.default_ext, "cam");
  ASSERT_EQ(ui.last.filters.size(), 2u);
  EXPECT_EQ(ui.last.filters[0], (std::pair<std::string, std::string>{"Cedenti (*.cam)", "*.cam"}));
  EXPECT_EQ(ui.last.filters[1], (std::pair<std::string, std::string>{"Tutti", "*.*"}));
  EXPECT_EQ(until_nul(path), "/tmp/b/camma2.cam");
  // The choice comes back only in the path: the name field still says camma although camma2.cam
  // was chosen.
  EXPECT_EQ(file_c, "camma     ");
}
