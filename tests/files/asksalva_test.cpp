// Save on exit: the answer table, and the archive read.
#include <gtest/gtest.h>

#include <string>

#include "app/ui_standins.h"
#include "files/asksalva.h"
#include "files/directories.h"
#include "files/vrlread.h"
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
