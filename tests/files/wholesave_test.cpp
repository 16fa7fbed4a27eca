// Every writer of a file for a person or another program, with the disk failing at
// each of its writes, at the flush and at the close, and with a read-only file: the
// old file stays byte for byte, no temporary is left beside it, and the person is told.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "app/palette.h"
#include "app/textutil.h"
#include "cams/filgeo.h"
#include "app/shell.h"
#include "digitize/tablet.h"
#include "files/archivio.h"
#include "files/directories.h"
#include "files/transfer.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "lawedit/dispinfile.h"
#include "outputs/dxf/dxf.h"
#include "outputs/plotter/plotfile.h"
#include "platform/settings.h"
#include "platform/units.h"
#include "vrl_fixture.h"

namespace {

using namespace vrltest;

struct Writer {
  const char* name;
  std::string file;                              // the file it writes
  std::function<bool(const std::string&)> save;  // false when the save says it failed
  const char* message;                           // what the person is told on a failure
};

std::string colours_file() {
  FText<256> p;
  STNAMFCO(GET_DIR_BIN(), "color", "cfg", p.span());
  return p.trimmed();
}

// The file dialog answers F, and the question whether to replace it yes.
void chosen(const std::string& f) {
  platform::script_ui().file_answers.push_back(f);
  platform::script_ui().box_answers.push_back(platform::IDYES);
}

// What each writer needs beyond its file: the mechanism, a file dialog's answer.
std::vector<Writer> writers() {
  return {
      {"A W, text form", "mech.vrl", [](const std::string& f) { return SALVA_FILE_VRL(f); },
       "DEL FILE `TRASF.DAT`"},
      {"A M, binary form", "mech.mm", [](const std::string& f) { return SALVA_FILE(f, 0); },
       "DEL FILE `TRASF.DAT`"},
      {"A T, transfer file", "mech.t",
       [](const std::string& f) {
         chosen(f);
         TRASF_WRITE();
         return true;
       },
       "DEL FILE `TRASF.DAT`"},
      {"O S, copy of a text", "copia.txt",
       [](const std::string& f) {
         spit("origine.txt", std::string(3000, 'x') + "\n");
         return SYS_CP("origine.txt", f) == 0;
       },
       "Errore nella copia del file"},
      {"O P, plot file", "schema.plt",
       [](const std::string& f) {
         chosen(f);
         std::string name;
         bool ok = false;
         LUOPEN(name, ok);
         if (!ok) return false;
         for (int i = 0; i < 3; ++i) POUT("PU0,0;PD100,100;");
         LUCLOSE();
         return true;
       },
       "non e' stato scritto"},
      {"DXF drawing", "schema.dxf",
       [](const std::string& f) {
         chosen(f);
         return SALVA_DXF();
       },
       "Errore scrivendo il file"},
      {"law table", "legge.txt", [](const std::string& f) { return DISPIN_FILE(1, f); },
       "Errore nella scrittura del file"},
      {"colours", colours_file(),
       [](const std::string&) {
         VARLOCOLOR.VARLOPALETTE(2) = 0x123456;  // a colour the person chose
         SAVEMYCOLORS();
         return true;
       },
       "non e' stato scritto"},
      {"follower file", "cedente.cam",
       [](const std::string& f) {
         chosen(f);
         bool ok = false;
         SAVE_FILE_CEDENTE(ok, true, "prova", 1, 10, 5, 0, 0, 0, 1, 3);
         return ok;
       },
       "Errore nella scrittura del file"},
      {"menu positions", std::string(FILE_MENU_POS),
       [](const std::string&) {
         SCRIVI_MENU_POS(1, 2, 3, 4);
         return true;
       },
       "non e' stato scritto"},
  };
}

const std::string OLD = "contenuto di prima\n";

bool temporaries_left() {
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().filename().string().front() == '~') return true;
  return false;
}

// Told once: the writer's message, and no other beside the question about replacing.
bool told(const std::vector<std::string>& boxes, const char* text) {
  int said = 0, others = 0;
  for (const auto& b : boxes) {
    if (b.find(text) != std::string::npos) ++said;
    else if (b.find(" esiste gia'") == std::string::npos) ++others;
  }
  return said == 1 && others == 0;
}

class WholeSave : public VrlTest {
 protected:
  void SetUp() override {
    VrlTest::SetUp();
    build_fourbar();
  }
  // The writer W over the old file with the fault given; its result.
  bool save_with(const Writer& w, fio::Fault where, int n, int err) {
    spit(w.file, OLD);
    platform::script_ui().shown.clear();
    fio::inject_fault(where, n, err);
    const bool r = w.save(w.file);
    writes_ = fio::writes_counted();
    fio::inject_fault(fio::Fault::None, 0, 0);
    return r;
  }
  int writes_ = 0;
};

TEST_F(WholeSave, EveryFailureKeepsTheOldFileAndSaysSo) {
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.name);
    // Without a fault the file is replaced: the count of its writes.
    ASSERT_TRUE(save_with(w, fio::Fault::None, 0, 0));
    const int writes = writes_;
    ASSERT_GT(writes, 0);
    EXPECT_NE(slurp(w.file), OLD);
    EXPECT_FALSE(temporaries_left());
    struct Case {
      fio::Fault where;
      int n;
    };
    std::vector<Case> cases{{fio::Fault::Flush, 0}, {fio::Fault::Close, 0}};
    for (int n = 1; n <= writes; ++n) cases.push_back({fio::Fault::Write, n});
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "fault " << int(c.where) << " at write " << c.n);
      save_with(w, c.where, c.n, ENOSPC);
      EXPECT_EQ(slurp(w.file), OLD);
      EXPECT_FALSE(temporaries_left());
      EXPECT_TRUE(told(boxes(), w.message));
    }
  }
}

TEST_F(WholeSave, AReadOnlyFileIsRefusedAndKeptAsItWas) {
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.name);
    spit(w.file, OLD);
    // Read-only for root too: no one may write it.
    fs::permissions(w.file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    platform::script_ui().shown.clear();
    w.save(w.file);
    EXPECT_EQ(slurp(w.file), OLD);
    EXPECT_EQ(fs::status(w.file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(temporaries_left());
    EXPECT_TRUE(told(boxes(), w.message));
    fs::permissions(w.file, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(WholeSave, ANewFileThatCannotBeWrittenIsNotMade) {
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.name);
    std::error_code ec;
    fs::remove(w.file, ec);
    platform::script_ui().shown.clear();
    fio::inject_fault(fio::Fault::Close, 0, ENOSPC);
    w.save(w.file);
    fio::inject_fault(fio::Fault::None, 0, 0);
    EXPECT_FALSE(fs::exists(w.file));
    EXPECT_FALSE(temporaries_left());
    EXPECT_TRUE(told(boxes(), w.message));
  }
}

TEST_F(WholeSave, APlotFileInAReadOnlyFolderIsRefusedAndSaid) {
  fs::create_directory("sola_lettura");
  fs::permissions("sola_lettura", fs::perms::owner_read | fs::perms::owner_exec);
  const Writer w = writers()[4];
  ASSERT_STREQ(w.name, "O P, plot file");
  w.save("sola_lettura/schema.plt");
  EXPECT_TRUE(fs::is_empty("sola_lettura"));
  EXPECT_TRUE(told(boxes(), "schema.plt"));
  fs::permissions("sola_lettura", fs::perms::owner_all);
}

// A writer that cannot write its file names it and says why, after its own message:
// a new file in a folder the person may not write (no write bit: refused to root too),
// a disk that fills at the first write.
TEST_F(WholeSave, AFileNotWrittenIsToldWithItsNameAndWhy) {
  struct Row {
    const char* writer;
    bool read_only_folder;  // else the disk is full
    const char* reason;
  };
  const Row rows[] = {
      {"A W, text form", true, "scrittura non permessa"},
      {"A M, binary form", true, "scrittura non permessa"},
      {"A T, transfer file", true, "scrittura non permessa"},
      {"O P, plot file", true, "scrittura non permessa"},
      {"DXF drawing", true, "scrittura non permessa"},
      {"law table", true, "scrittura non permessa"},
      {"law table", false, "disco pieno"},
      {"follower file", true, "scrittura non permessa"},
      {"follower file", false, "disco pieno"},
  };
  fs::create_directory("sola_lettura");
  fs::permissions("sola_lettura", fs::perms::owner_read | fs::perms::owner_exec);
  const std::vector<Writer> all = writers();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.writer << ", " << r.reason);
    const Writer& w = *std::find_if(all.begin(), all.end(), [&](const Writer& k) { return k.name == std::string(r.writer); });
    const std::string file = r.read_only_folder ? "sola_lettura/" + w.file : w.file;
    platform::script_ui().shown.clear();
    if (r.read_only_folder) w.save(file);
    else save_with(w, fio::Fault::Write, 1, ENOSPC);
    EXPECT_TRUE(r.read_only_folder ? fs::is_empty("sola_lettura") : slurp(file) == OLD);
    bool said = false;
    for (const std::string& b : boxes())
      said = said || (b.find(file) != std::string::npos && b.find(r.reason) != std::string::npos);
    EXPECT_TRUE(said) << testing::PrintToString(boxes());
  }
  fs::permissions("sola_lettura", fs::perms::owner_all);
}

// The settings store has no message of its own: its caller is told by its result.
TEST_F(WholeSave, ASettingsStoreThatFailsKeepsTheFile) {
  ASSERT_TRUE(platform::setting_set("VARLO_ARCH", "/vecchia"));
  const fs::path f = platform::settings_file();
  const std::string before = slurp(f);
  for (fio::Fault where : {fio::Fault::Write, fio::Fault::Flush, fio::Fault::Close}) {
    fio::inject_fault(where, 1, ENOSPC);
    EXPECT_FALSE(platform::setting_set("VARLO_ARCH", "/nuova"));
    fio::inject_fault(fio::Fault::None, 0, 0);
    EXPECT_EQ(slurp(f), before);
  }
  fs::permissions(f, fs::perms::owner_read);
  EXPECT_FALSE(platform::setting_set("VARLO_ARCH", "/nuova"));
  EXPECT_EQ(slurp(f), before);
}

// A named pipe is refused at once with the reader's message, instead of waiting for
// ever for a writer.
TEST_F(WholeSave, ANamedPipeIsRefusedByTheReader) {
  ASSERT_EQ(::mkfifo("pipe.vrl", 0644), 0);
  EXPECT_FALSE(READC21("pipe.vrl", true));
  EXPECT_FALSE(boxes().empty());
}

}  // namespace
