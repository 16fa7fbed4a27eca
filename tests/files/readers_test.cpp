// Every reader of a person's file given a named pipe or a folder under the file's name:
// refused at once, nothing read, the program as it was. A reader that opens the name
// itself waits for ever on a pipe with no writer: the guard below opens the pipe's other
// end after a while, so that such a reader ends and its row fails instead of hanging.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "../common/nobody.h"
#include "app/shell.h"
#include "cams/filgeo.h"
#include "files/archlist.h"
#include "files/image.h"
#include "files/transfer.h"
#include "files/vrlread.h"
#include "graphics/bitmaps.h"
#include "lawedit/mainle1.h"
#include "laws/ldmfile.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/bitmap.h"
#include "platform/readfile.h"
#include "platform/settings.h"
#include "vrl_fixture.h"

namespace {

using namespace vrltest;

struct Reader {
  const char* name;
  std::string file;                              // the name it reads
  std::function<bool(const std::string&)> read;  // true when it refused the file
};

std::vector<Reader> readers() {
  return {
      {"the whole-file reader", "legge.txt",
       [](const std::string& f) {
         std::string text = "prima";
         return fio::read_file(f, text) != 0 && text.empty();
       }},
      {"a picture", "sfondo.bmp",
       [](const std::string& f) {
         platform::Pixmap p;
         return !platform::read_bmp_file(f, p) && p.empty();
       }},
      {"a picture's size check", "sfondo.bmp", [](const std::string& f) { return !platform::bmp_file_within_limits(f); }},
      {"the background picture of a level", "sfondo.bmp",
       [](const std::string& f) {
         DATAB.LIVELLO = 1;
         CARICABITMAP(f);
         return !MY_BMP(1).CARICATA;
       }},
      {"the settings", platform::settings_file().string(),
       [](const std::string&) {
         std::string v;
         return !platform::setting_get("VARLO_PROVA", v);
       }},
      {"the copy of a file", "origine.txt", [](const std::string& f) { return SYS_CP(f, "copia.txt") != 0 && !fs::exists("copia.txt"); }},
      {"the archive's titles", "mecc.vrl",
       [](const std::string&) { return RUBROF(".", "elenco.txt") && slurp("elenco.txt").find("mecc") == std::string::npos; }},
  };
}

// The reader's answer, or false when it was still waiting after two seconds (then the
// pipe's other end is opened to end the wait).
bool refused_without_waiting(const Reader& r, const std::string& pipe) {
  std::packaged_task<bool()> task([&] { return r.read(r.file); });
  std::future<bool> done = task.get_future();
  std::thread t(std::move(task));
  bool waited = done.wait_for(std::chrono::seconds(2)) != std::future_status::ready;
  while (waited && done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    const int fd = pipe.empty() ? -1 : ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  t.join();
  const bool refused = done.get();
  return refused && !waited;
}

class Readers : public VrlTest {};

TEST_F(Readers, ANamedPipeIsRefusedAtOnce) {
  for (const Reader& r : readers()) {
    SCOPED_TRACE(r.name);
    fs::create_directories(fs::absolute(r.file).parent_path());
    ASSERT_EQ(::mkfifo(r.file.c_str(), 0644), 0);
    EXPECT_TRUE(refused_without_waiting(r, r.file));
    fs::remove(r.file);
  }
}

TEST_F(Readers, AFolderIsRefused) {
  for (const Reader& r : readers()) {
    SCOPED_TRACE(r.name);
    fs::create_directories(r.file);
    EXPECT_TRUE(refused_without_waiting(r, ""));
    fs::remove_all(r.file);
  }
}

// The same readers read the regular file they are given: the rows above refuse for the
// kind of file, not for any file.
TEST_F(Readers, ARegularFileIsRead) {
  platform::Pixmap p;
  p.resize(3, 2, 0x00336699u);
  p.at(2, 1) = 0x00FF0000u;
  ASSERT_TRUE(platform::write_bmp_file("sfondo.bmp", p));
  platform::Pixmap q;
  ASSERT_TRUE(platform::read_bmp_file("sfondo.bmp", q));
  EXPECT_EQ(q.width, 3);
  EXPECT_EQ(q.height, 2);
  EXPECT_EQ(q.pixels, p.pixels);
  // 24 bits, rows of 9 bytes padded to 12, after the 54 bytes of the headers.
  EXPECT_EQ(fs::file_size("sfondo.bmp"), 54u + 2u * 12u);
  std::string head;
  ASSERT_EQ(fio::read_file("sfondo.bmp", head, 2), 0);
  EXPECT_EQ(head, "BM");
  spit("origine.txt", "riga\r\n");
  EXPECT_EQ(SYS_CP("origine.txt", "copia.txt"), 0);
  EXPECT_EQ(slurp("copia.txt"), "riga\r\n");
}

// A person's file a reader cannot read: the box names it and says why, after the
// reader's own message. The reason is the file's: what it is (missing, a pipe, a
// folder) or, for a file that opens, that its content was refused.
enum class Kind { Missing, Pipe, Folder, Damaged };

void make(Kind k, const std::string& f) {
  switch (k) {
    case Kind::Missing: break;
    case Kind::Pipe: ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); break;
    case Kind::Folder: fs::create_directory(f); break;
    case Kind::Damaged: spit(f, "non e' una bitmap\n"); break;
  }
}

struct Refused {
  const char* name;
  std::string file;
  std::function<void(const std::string&)> read;
  Kind kind;
  const char* reason;
};

std::vector<Refused> refusals() {
  int u = 0;
  const auto vrl = [](const std::string& f) { READC21(f, true); };
  const auto image = [u](const std::string& f) mutable { READC2(f, false, u); };
  const auto transfer = [u](const std::string& f) mutable { READC2ASC(f, false, u); };
  const auto picture = [](const std::string& f) {
    DATAB.LIVELLO = 1;
    CARICABITMAP(f);
  };
  // L S of a law read from its value file.
  const auto scaled = [](const std::string& f) {
    DATAB.LIVELLO = 1;
    LEGINP.ISOTTP(1, 1) = 2;
    LEGINP.FILEIN(1, 1) = f;
    SCALA_LEGGE_FILE(1, "scalata.txt", 2.0f, 1.0f, "rimvot");
  };
  // The follower file chosen in the file dialog.
  const auto follower = [](const std::string& f) {
    platform::script_ui().file_answers.push_back(f);
    bool ok = false;
    std::string comm;
    int kind = 0;
    float r = 0, t = 0, at = 0, e = 0, ang = 0, verso = 0, rf = 0;
    LOAD_FILE_CEDENTE(ok, true, comm, kind, r, t, at, e, ang, verso, rf);
  };
  const auto law_table = [](const std::string& f) {
    TabellaLegge tb;
    LEGGI_TABELLA_LEGGE(f, tb);
  };
  return {
      {"A R, text form, a pipe", "m.vrl", vrl, Kind::Pipe, "non e' un file"},
      {"A R, text form, a folder", "m.vrl", vrl, Kind::Folder, "non e' un file"},
      {"A R, text form, missing", "m.vrl", vrl, Kind::Missing, "file inesistente"},
      {"A R, binary form, a pipe", "m.mm", image, Kind::Pipe, "non e' un file"},
      {"A R, binary form, missing", "m.mm", image, Kind::Missing, "file inesistente"},
      {"A R, transfer file, a pipe", "m.t", transfer, Kind::Pipe, "non e' un file"},
      {"A R, transfer file, missing", "m.t", transfer, Kind::Missing, "file inesistente"},
      {"background picture, missing", "sfondo.bmp", picture, Kind::Missing, "file inesistente"},
      {"background picture, a pipe", "sfondo.bmp", picture, Kind::Pipe, "non e' un file"},
      {"background picture, a folder", "sfondo.bmp", picture, Kind::Folder, "non e' un file"},
      {"background picture, damaged", "sfondo.bmp", picture, Kind::Damaged, "file danneggiato"},
      {"follower file, a pipe", "cedente.cam", follower, Kind::Pipe, "non e' un file"},
      {"follower file, missing", "cedente.cam", follower, Kind::Missing, "file inesistente"},
      {"follower file, damaged", "cedente.cam", follower, Kind::Damaged, "file danneggiato"},
      {"a law's table, a pipe", "tabella.txt", law_table, Kind::Pipe, "non e' un file"},
      {"a law's table, missing", "tabella.txt", law_table, Kind::Missing, "file inesistente"},
      {"a law's table, damaged", "tabella.txt", law_table, Kind::Damaged, "file danneggiato"},
      {"L S, the law's file a pipe", "legge.bin", scaled, Kind::Pipe, "non e' un file"},
      {"L S, the law's file a folder", "legge.bin", scaled, Kind::Folder, "non e' un file"},
  };
}

TEST_F(Readers, AFileNotReadIsToldWithItsNameAndWhy) {
  for (const Refused& r : refusals()) {
    SCOPED_TRACE(r.name);
    make(r.kind, r.file);
    platform::script_ui().shown.clear();
    r.read(r.file);
    const std::vector<std::string> b = boxes();
    EXPECT_EQ(b.size(), 1u);
    bool said = false;
    for (const std::string& t : b)
      said = said || t.find("Il file " + r.file + " non e' stato letto (" + r.reason + ")") != std::string::npos;
    EXPECT_TRUE(said) << testing::PrintToString(b);
    std::error_code ec;
    fs::remove_all(r.file, ec);
  }
}

// A file the person may not read, read by an ordinary user in a forked process (root
// reads every file: as root, the process first drops to the unprivileged "nobody"):
// the box names it and says why. The process's exit status tells whether it did.
TEST_F(Readers, AFileThePersonMayNotReadIsToldSo) {
  struct Row {
    const char* name;
    std::string file;
    std::function<void(const std::string&)> read;
  };
  const std::vector<Refused> all = refusals();
  const auto reader = [&](const char* name) {
    return std::find_if(all.begin(), all.end(), [&](const Refused& r) { return r.name == std::string(name); })->read;
  };
  const Row rows[] = {
      {"A R, text form", "m.vrl", reader("A R, text form, missing")},
      {"background picture", "sfondo.bmp", reader("background picture, missing")},
      {"follower file", "cedente.cam", reader("follower file, missing")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    spit(r.file, "contenuto\n");
    ASSERT_EQ(::chmod(r.file.c_str(), 0), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!test_common::as_ordinary_user()) ::_exit(2);
      platform::script_ui().shown.clear();
      r.read(r.file);
      bool said = false;
      for (const std::string& t : boxes())
        said = said || t.find("Il file " + r.file + " non e' stato letto (lettura non permessa)") != std::string::npos;
      ::_exit(said ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove(r.file);
  }
}

}  // namespace
