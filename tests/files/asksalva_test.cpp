// Save on exit: the answer table, and the archive read.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "app/ui_standins.h"
#include "files/asksalva.h"
#include "files/directories.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "platform/ui.h"
#include "vrl_fixture.h"

using namespace vrltest;

class AskSalva : public VrlTest {};

TEST_F(AskSalva, AnswerTable) {
  struct Case {
    const char* what;
    int box;                 // answer to the question
    const char* archive;     // answer to the save dialog ("" cancels)
    bool go;
    bool backup, ultimo, archived;
  };
  const Case cases[] = {
      {"yes", platform::IDYES, "arch/pompa.vrl", true, true, true, true},
      {"yes, then the save dialog cancelled", platform::IDYES, "", false, true, true, false},
      {"yes, and the archive save fails", platform::IDYES, "manca/pompa.vrl", false, true, true, false},
      {"no", platform::IDNO, "", true, false, true, false},
      {"cancel", platform::IDCANCEL, "", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* f : {"-Backup-.vrl", "-Ultimo-.vrl"}) fs::remove(f);
    fs::remove_all("arch");
    fs::create_directories("arch");
    reset_tables();
    build_fourbar();
    platform::script_ui().reset();
    platform::script_ui().box_answers = {c.box};
    if (*c.archive) platform::script_ui().file_answers = {c.archive};
    bool go = !c.go;
    ASK_SALVA("COMANDO DI FINE LAVORO   ", go);
    EXPECT_EQ(go, c.go);
    EXPECT_EQ(fs::exists("-Backup-.vrl"), c.backup);
    EXPECT_EQ(fs::exists("-Ultimo-.vrl"), c.ultimo);
    EXPECT_EQ(fs::exists("arch/pompa.vrl"), c.archived);
    // Without an archive save the mechanism keeps its name; the archive save names it
    // after its file, and the previous-run file follows.
    if (c.backup) {
      EXPECT_TRUE(slurp("-Backup-.vrl") == slurp(golden()));
    }
    if (c.box == platform::IDNO) {
      EXPECT_TRUE(slurp("-Ultimo-.vrl") == slurp(golden()));
    }
    if (c.archived) {
      EXPECT_TRUE(slurp("arch/pompa.vrl") == slurp("-Ultimo-.vrl"));
      EXPECT_NE(slurp("arch/pompa.vrl").find("\n     pompa"), std::string::npos);
    }
    const auto& q = platform::script_ui().shown.front();
    EXPECT_EQ(q.text,
              "COMANDO DI FINE LAVORO\n\n[S]i  ->  SALVA il meccanismo corrente\n"
              "[N]o  ->  NON SALVA il meccanismo corrente\n[ESC] ->  ANNULLA e ritorna al Gestore");
    EXPECT_EQ(q.caption, "Messaggio Varlo");
  }
}

// "-Ultimo-.vrl" cannot be written: after No, or after Yes with the archive copy saved,
// the question names the file and the reason, and the person decides. Going back
// keeps the mechanism held and the old file as it was; nothing goes on unasked.
TEST_F(AskSalva, APreviousRunFileThatCannotBeWrittenAsksWhetherToGoOn) {
  enum Fault { ReadOnlyFile, FullFolder, ReadOnlyFolder, RemovedFolder };
  struct Case {
    const char* what;
    Fault fault;
    int box;       // answer to the save question
    int decision;  // answer to the question on the missing file; 0: none given
    const char* phase;
    const char* reason;
  };
  const char* const denied = "scrittura non permessa (file o cartella di sola lettura)";
  const Case cases[] = {
      {"E, no, read-only file, end", ReadOnlyFile, platform::IDNO, platform::IDYES, "COMANDO DI FINE LAVORO", denied},
      {"E, no, read-only file, back", ReadOnlyFile, platform::IDNO, platform::IDNO, "COMANDO DI FINE LAVORO", denied},
      {"E, no, read-only file, unanswered", ReadOnlyFile, platform::IDNO, 0, "COMANDO DI FINE LAVORO", denied},
      {"E, yes, read-only file, end", ReadOnlyFile, platform::IDYES, platform::IDYES, "COMANDO DI FINE LAVORO", denied},
      {"E, yes, read-only file, back", ReadOnlyFile, platform::IDYES, platform::IDNO, "COMANDO DI FINE LAVORO", denied},
      {"E, no, full folder, end", FullFolder, platform::IDNO, platform::IDYES, "COMANDO DI FINE LAVORO", "disco pieno"},
      {"E, no, full folder, back", FullFolder, platform::IDNO, platform::IDNO, "COMANDO DI FINE LAVORO", "disco pieno"},
      {"E, yes, full folder, end", FullFolder, platform::IDYES, platform::IDYES, "COMANDO DI FINE LAVORO", "disco pieno"},
      {"E, yes, full folder, back", FullFolder, platform::IDYES, platform::IDNO, "COMANDO DI FINE LAVORO", "disco pieno"},
      {"E, no, read-only folder, end", ReadOnlyFolder, platform::IDNO, platform::IDYES, "COMANDO DI FINE LAVORO", denied},
      {"E, yes, read-only folder, back", ReadOnlyFolder, platform::IDYES, platform::IDNO, "COMANDO DI FINE LAVORO", denied},
      {"E, no, removed folder, end", RemovedFolder, platform::IDNO, platform::IDYES, "COMANDO DI FINE LAVORO", "cartella inesistente"},
      {"E, no, removed folder, back", RemovedFolder, platform::IDNO, platform::IDNO, "COMANDO DI FINE LAVORO", "cartella inesistente"},
      {"E, yes, removed folder, end", RemovedFolder, platform::IDYES, platform::IDYES, "COMANDO DI FINE LAVORO", "cartella inesistente"},
      {"D, no, read-only file, go on", ReadOnlyFile, platform::IDNO, platform::IDYES, " FASE DI DIGITALIZZAZIONE", denied},
      {"D, no, full folder, back", FullFolder, platform::IDNO, platform::IDNO, " FASE DI DIGITALIZZAZIONE", "disco pieno"},
      {"D, yes, removed folder, back", RemovedFolder, platform::IDYES, platform::IDNO, " FASE DI DIGITALIZZAZIONE", "cartella inesistente"},
  };
  const fs::path base = fs::current_path();
  const fs::path work = base / "lavoro";
  const std::string archive = (base / "arch" / "pompa.vrl").string();
  const std::string old = "un meccanismo di prima\n";
  // Writes counted by a save of the four-bar: on a full folder the previous-run file,
  // written last, fails from its first write, after the backup and the archive copy.
  build_fourbar();
  fio::inject_fault(fio::Fault::None, 0, 0);
  ASSERT_TRUE(SALVA_FILE_VRL("conta.vrl"));
  const int one_save = fio::writes_counted();
  ASSERT_GT(one_save, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::current_path(base);
    fs::remove_all(work);
    fs::remove_all(base / "arch");
    fs::create_directories(work);
    fs::create_directories(base / "arch");
    fs::current_path(work);
    // A read-only folder without the file: none can be made there. (A file that may be
    // written in a read-only folder is saved where it stands.)
    if (c.fault != ReadOnlyFolder) spit(NOME_ULTIMO, old);
    reset_tables();
    build_fourbar();
    platform::script_ui().reset();
    // The error boxes of the failed save take answers of their own before the question.
    platform::script_ui().box_answers = {c.box};
    for (int i = 0; i < 8 && c.decision; ++i) platform::script_ui().box_answers.push_back(c.decision);
    if (c.box == platform::IDYES) platform::script_ui().file_answers = {archive};
    const int earlier = c.box == platform::IDYES ? 2 * one_save : 0;  // backup, archive
    if (c.fault == ReadOnlyFile) fs::permissions(NOME_ULTIMO, fs::perms(0444));
    if (c.fault == ReadOnlyFolder) fs::permissions(work, fs::perms(0555));
    if (c.fault == FullFolder) fio::inject_fault(fio::Fault::Write, earlier + 1, ENOSPC);
    if (c.fault == RemovedFolder) fs::remove_all(work);
    // Unanswered, the question goes back by its default button.
    const int decided = c.decision ? c.decision : platform::IDNO;
    bool go = decided == platform::IDNO;
    std::string phase = std::string(c.phase) + "   ";
    ASK_SALVA(phase, go);
    fio::inject_fault(fio::Fault::None, 0, 0);
    fs::current_path(base);
    if (fs::exists(work)) fs::permissions(work, fs::perms(0755));
    EXPECT_EQ(go, decided == platform::IDYES);
    if (c.fault == ReadOnlyFolder) {
      EXPECT_FALSE(fs::exists(work / NOME_ULTIMO));
    } else if (c.fault != RemovedFolder) {
      EXPECT_EQ(slurp(work / NOME_ULTIMO), old);
      fs::permissions(work / NOME_ULTIMO, fs::perms(0644));
    }
    if (c.box == platform::IDYES) {
      EXPECT_TRUE(fs::exists(archive));
    }
    const std::string asked = std::string("Il file -Ultimo-.vrl non e' stato scritto (") + c.reason +
                              "):\nil meccanismo corrente non vi e' salvato.\n\n" + c.phase +
                              " senza salvarlo?\n\n[S]i  ->  PROSEGUE senza il file -Ultimo-.vrl\n"
                              "[N]o  ->  ritorna al Gestore";
    int questions = 0;
    for (const auto& s : platform::script_ui().shown) {
      if (s.kind != "box" || s.text != asked) continue;
      ++questions;
      EXPECT_EQ(s.answer, decided);
      EXPECT_EQ(s.flags & 0xF, unsigned(platform::MB_YESNO));
    }
    EXPECT_EQ(questions, 1);
    // The mechanism is held as it was: saved now, it is the file of the fixture (named
    // after the archive copy when that was saved).
    ASSERT_TRUE(SALVA_FILE_VRL("tenuto.vrl"));
    if (c.box == platform::IDYES) {
      EXPECT_TRUE(slurp("tenuto.vrl") == slurp(archive));
    } else {
      EXPECT_TRUE(slurp("tenuto.vrl") == slurp(golden()));
    }
    fs::remove("tenuto.vrl");
  }
}

class ArchRead : public VrlTest {};

TEST_F(ArchRead, ChosenFileBecomesTheCurrentMechanism) {
  fs::create_directories("arch");
  fs::copy_file(golden(), "arch/quad.vrl");
  fs::path full = fs::absolute("arch/quad.vrl");
  platform::script_ui().file_answers = {full.string()};
  NINGR(1) = 1;
  bool load = false;
  ARCH_READ_SELTRO(load, false);
  EXPECT_TRUE(load);
  EXPECT_EQ(NOMECORRENTE.trimmed(), full.string());
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(NINGR(1), 0);
}

TEST_F(ArchRead, CancelOrAMissingFileChangesNothing) {
  build_fourbar();
  NINGR(1) = 1;
  bool load = true;
  ARCH_READ_SELTRO(load, false);  // no answer: cancelled
  EXPECT_FALSE(load);
  platform::script_ui().file_answers = {(fs::current_path() / "manca.vrl").string()};
  ARCH_READ_SELTRO(load, false);
  EXPECT_FALSE(load);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], "Il Meccanismo non e' in Archivio");
  EXPECT_EQ(NINGR(1), 1);
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 1);
}
