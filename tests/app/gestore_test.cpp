// The whole program through the scripted user: start-up, the command loop with its
// automatic analysis, backups and analysis defaults, and the end of the work.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/gone_process.h"
#include "../model/mech_fixtures.h"
#include "program_fixture.h"
#include "app/fileio.h"
#include "app/gestore.h"
#include "app/keys.h"
#include "app/program.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/ui_standins.h"
#include "files/asksalva.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "forces/datiforze.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/simula.h"
#include "kinematics/kinstate.h"
#include "laws/defleg.h"
#include "model/equaut.h"
#include "platform/os.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

using program_fx::reset_tables;

using test_common::slurp;

using test_common::spit;

// A scratch file of another run that lives: the process that started this one.
std::string altra_corsa() { return "xy." + std::to_string(::getppid()); }

// Crank-rocker four-bar: frame hinges 1 (0,0) and 4 (100,0), crank 1-2 of 40 driven
// at 1 rad/s from 0, coupler 2-3 of 120, rocker 3-4 of 80; analysed over 1 s.
// Singular: the same links laid out in line, where no position can be assembled.
void four_bar_tables(bool singular = false) {
  if (singular) {
    fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {160, 0, 4, 1}, {100, 0, 1, 1}});
  } else {
    const float a = (120.0f * 120.0f - 80.0f * 80.0f + 60.0f * 60.0f) / 120.0f;
    const float h = std::sqrt(120.0f * 120.0f - a * a);
    fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {40 + a, h, 4, 1}, {100, 0, 1, 1}});
  }
  fx::driver(1, 1, 2);
  DEFLEG(1);
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.05f;
  NOME_MECCANISMO = "QUADRILATERO";
  TITOLO_LAVORO = "PROVA";
}

class Gestore : public program_fx::ProgramTest {
 protected:
  Gestore() : ProgramTest("varlo_gestore_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    pid_ = PID.str();
  }
  // The previous run's mechanism in the working directory.
  void previous_run(bool singular = false) {
    four_bar_tables(singular);
    ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
    reset_tables();
  }
  // Runs the program with the keys; before_key(k) runs in the program thread at its
  // k-th wait for a key (from 1), before that key is delivered. True when the program
  // ended by itself, false when it waited for a key after the script was used up.
  bool run(std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
      std::string s = k;
      if (s.size() == 1)
        script_keys().key(s[0]);
      else
        script_keys().ext(s);
    }
    int waits = 0;
    platform::set_input_hook([&](platform::InputWait w) {
      if (w == platform::InputWait::KeyBlocking) {
        ++waits;
        if (before_key) before_key(waits);
      }
      if (w == platform::InputWait::KeyPoll && escape_at_poll) {
        escape_at_poll = false;
        CHPRES(char(27));
        return;
      }
      script_keys().on_wait(int(w));
    });
    bool ended = program_fx::run_program();
    before_key = nullptr;
    return ended;
  }
  std::vector<platform::Shown> boxes(std::string_view containing = "") const {
    std::vector<platform::Shown> v;
    for (const auto& s : script_ui().shown)
      if (s.kind == "box" && s.text.find(containing) != std::string::npos) v.push_back(s);
    return v;
  }
  std::set<std::string> files() const {
    std::set<std::string> v;
    for (const auto& e : fs::directory_iterator(dir_)) v.insert(e.path().filename().string());
    return v;
  }
  std::string scratch(std::string_view prefix) const { return std::string(prefix) + pid_; }

  std::string pid_;
  std::function<void(int)> before_key;
  bool escape_at_poll = false;
};

TEST_F(Gestore, CommandMenus) {
  INIT_MENU_GESTORE();
  std::string full(MENU_GESTORE.view());
  ASSERT_NE(full.find('\0'), std::string::npos);
  full.resize(full.find('\0'));
  std::vector<std::string> lines;
  std::stringstream s(full);
  for (std::string l; std::getline(s, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "A: Archivio Dei Meccanismi");
  EXPECT_EQ(lines[4], " ");
  EXPECT_EQ(lines[6], "X: Modifica il passo d'analisi (obsoleto -> 'B')");
  EXPECT_EQ(lines[23], "@: Esce temporaneante al S.O.");
  EXPECT_EQ(lines[25], "E: End (fine lavoro)");
  const std::string ridotto =
      "A: Archivio dei Meccanismi\nD: Digitalizza Nuovo Meccanismo\n \n@: Esce temporaneante al S.O.\nE: End (fine lavoro)";
  EXPECT_EQ(std::string(MENU_GESTORE_RIDOTTO.view().substr(0, ridotto.size() + 2)), ridotto + '\0' + ' ');
}

TEST_F(Gestore, WithoutAMechanismOnlyTheShortListAndNoFile) {
  EXPECT_FALSE(run({"V", "S", "T", "R", "U", "M", "L", "B", "K", "P", "Q", "Z", "N", "H", "F1"}));
  INIT_MENU_GESTORE();
  std::string ridotto(MENU_GESTORE_RIDOTTO.view());
  ridotto.resize(ridotto.find('\0'));
  const auto b = boxes();
  ASSERT_EQ(b.size(), 15u);
  for (const auto& s : b) {
    EXPECT_EQ(s.caption, "- Comandi Modulo Gestore -");
    EXPECT_EQ(s.text, " Tasti Abilitati:\n" + ridotto);
  }
  EXPECT_FALSE(OK_NODI);  // F1 toggled the node numbers on its way
  EXPECT_EQ(files(), (std::set<std::string>{"arch", "bin", "cfg", "log.dbg"}));
  EXPECT_EQ(DATAB.NNODI(1), 0);
}

TEST_F(Gestore, StartUpDefaults) {
  previous_run();
  LEGINP.NR_MAXIT = 7;
  LEGINP.NR_TOLL = 0.5f;
  EXPECT_FALSE(run({}));
  EXPECT_EQ(LEGINP.NR_MAXIT, 30);
  EXPECT_FLOAT_EQ(LEGINP.NR_TOLL, 1.0e-4f);
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_TRUE(MODELLO_OK);
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_EQ(NOMECORRENTE.trimmed(), (dir_ / NOME_ULTIMO).string());
  std::string arch;
  ASSERT_TRUE(platform::os::get_env("V_ARCH", arch));
  EXPECT_EQ(arch, (dir_ / "arch").string());
  EXPECT_EQ(PID.str(), std::to_string(getpid()));
  EXPECT_EQ(platform::window_title(platform::UNIT_MAIN),
            (dir_ / NOME_ULTIMO).string() + " - G > Modulo Principale (Gestore)");
  for (const auto& b : boxes()) ADD_FAILURE() << b.text;
}

// The first V analyses; the second finds the results valid and leaves the positions
// file alone; a change of the mechanism makes the next V analyse again.
TEST_F(Gestore, ResultsAreAnalysedOnceUntilTheMechanismChanges) {
  previous_run();
  spit(altra_corsa(), "another run");
  bool marker_kept = false;
  before_key = [&](int k) {
    const std::string xy = scratch("xy.");
    if (k == 3) {  // the main prompt after U and its G
      ASSERT_TRUE(fs::exists(xy));
      for (const char* p : {"sva.", "svn.", "svg.", "il01."}) EXPECT_TRUE(fs::exists(scratch(p))) << p;
      spit(xy, "marker");
    }
    if (k == 5) {
      marker_kept = slurp(xy) == "marker";
      DATAB.XM(3, 1) += 1.0f;  // an edit, followed by the rebuild of the model
      bool ok = false;
      EQUAUT(ok);
      ASSERT_TRUE(ok);
    }
  };
  EXPECT_FALSE(run({"U", "G", "U", "G", "U", "G"}));
  EXPECT_TRUE(marker_kept);
  EXPECT_NE(slurp(scratch("xy.")), "marker");
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_TRUE(boxes("non ancora disponibile").empty());
  EXPECT_EQ(slurp(altra_corsa()), "another run");  // another run's scratch file stays
}

// V analyses, then opens the diagram viewer, which asks for a node, link or law.
TEST_F(Gestore, DiagramsOpenAfterTheAnalysis) {
  previous_run();
  EXPECT_FALSE(run({"V"}));
  EXPECT_TRUE(fs::exists(scratch("xy.")));
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_TRUE(boxes("non ancora disponibile").empty());
  bool pick = false;
  for (const auto& s : script_ui().shown)
    if (s.text.find("V > INDICA NODO/ASTA/LEGGE") != std::string::npos) pick = true;
  EXPECT_TRUE(pick);
}

// A person's files beside the mechanisms, in the working folder and in a folder read
// from and saved into, named as the program's own files are (a prefix and a process
// number, this process's among them; a save's temporary): the start, a read, a save,
// an analysis and the end leave each byte for byte, and the run's own scratch files go.
TEST_F(Gestore, APersonsFilesStayByteForByteWhateverTheirNames) {
  previous_run();
  const fs::path salvati = dir_ / "salvati";
  fs::create_directory(salvati);
  const fs::path letto = salvati / "letto.vrl", salvato = salvati / "salvato.vrl";
  fs::copy_file(std::string(NOME_ULTIMO), letto);
  const std::string numbers[] = {"2019", "4711", "31337", "99999", "123456", "4242", "1",
                                 std::to_string(::getpid()), std::to_string(test_common::gone_pid())};
  std::vector<fs::path> persons;
  for (const fs::path& d : {dir_, salvati}) {
    persons.push_back(d / "notes.txt");
    for (const std::string& n : numbers)
      for (const std::string& f : {"dati." + n, "tmp." + n, "press." + n, "leg." + n, "temp." + n, "TRAS." + n,
                                   "varlo." + n, "il01." + n, "xy." + n, "sva." + n, "tab." + n, "poli." + n,
                                   "$varlo$." + n, "~relazione.doc." + n + ".1.tmp", "~letto.vrl." + n + ".0.tmp",
                                   "~salvato.vrl." + n + ".0.tmp", "~-Ultimo-.vrl." + n + ".3.tmp"})
        persons.push_back(d / f);
  }
  for (const fs::path& p : persons) spit(p, "of the person: " + p.string());
  script_ui().file_answers = {letto.string(), salvato.string()};
  script_ui().box_answers = {platform::IDYES, platform::IDNO};  // the mechanism read; the end
  std::string xy;
  before_key = [&](int) {
    if (fs::exists(NOMEXY.str())) xy = NOMEXY.str();
  };
  EXPECT_TRUE(run({"A", "R", "G", "A", "W", "Enter", "G", "U", "G", "E"}));
  EXPECT_TRUE(fs::exists(salvato));
  EXPECT_FALSE(xy.empty());  // the analysis ran, on scratch files of another tag
  EXPECT_FALSE(fs::exists(xy));
  for (const fs::path& p : persons) EXPECT_EQ(slurp(p), "of the person: " + p.string()) << p;
}

// A mechanism read from the archive is there for the next command.
TEST_F(Gestore, ArchiveReadGivesTheLoopAMechanism) {
  four_bar_tables();
  const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  reset_tables();
  script_ui().file_answers.push_back(file);
  EXPECT_FALSE(run({"A", "R", "G", "V"}));
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_TRUE(fs::exists(scratch("xy.")));
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_EQ(NOMECORRENTE.trimmed(), file);
}

// S analyses first, then runs the animation over the positions file.
TEST_F(Gestore, SimulationRunsAfterTheAnalysis) {
  previous_run();
  PASSO_PASSO = true;  // one step per key; G ends the command
  EXPECT_FALSE(run({"S", "G"}));
  PASSO_PASSO = false;
  EXPECT_TRUE(fs::exists(scratch("xy.")));
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_TRUE(boxes("non ancora disponibile").empty());
  int prompts = 0;
  for (const auto& s : script_ui().shown)
    if (s.kind == "console" && s.text == " G > ") ++prompts;
  EXPECT_EQ(prompts, 2);
}

TEST_F(Gestore, EscapeDuringTheAnalysisOpensTheAnalysisDefaults) {
  previous_run();
  before_key = [&](int k) {
    if (k == 1) escape_at_poll = true;
  };
  script_ui().dialog_escape();
  EXPECT_FALSE(run({"T"}));
  ASSERT_EQ(script_ui().dialogs.size(), 1u);
  EXPECT_EQ(script_ui().dialogs[0].id, 184);
  EXPECT_TRUE(fs::exists(scratch("xy.")));  // what was written so far
  EXPECT_TRUE(boxes("Comando T").empty());
  EXPECT_FALSE(CINEMATICA_OK);
}

TEST_F(Gestore, WronglyAssignedDriversOpenTheModification) {
  previous_run(true);
  EXPECT_FALSE(run({"V", "G"}));
  EXPECT_EQ(boxes("ERRORE ASSEGNAZIONE AZIONAMENTI").size(), 1u);
  int prompt_m = 0;
  for (const auto& s : script_ui().shown) prompt_m += s.kind == "console" && s.text.find(" M >") == 0;
  EXPECT_GE(prompt_m, 1);
  EXPECT_TRUE(boxes("Comando V").empty());
  EXPECT_TRUE(fs::exists(NOME_BACKUP));  // M with invalid results
  EXPECT_FALSE(CINEMATICA_OK);
}

// L and M leave a backup whenever the kinematic results are not valid at their end,
// whether they changed anything or not; L keeps the analysis step.
TEST_F(Gestore, BackupsAfterLawsAndModification) {
  struct Caso {
    std::initializer_list<const char*> keys;
    bool backup;
  };
  // G leaves the law command and the modification.
  const Caso casi[] = {{{"L", "G"}, true}, {{"M", "G"}, true}, {{"U", "G", "L", "G", "M", "G"}, false}, {{"U", "G", "B", "L", "G"}, true}};
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(++n);
    fs::remove(NOME_BACKUP);
    fresh();
    previous_run();
    EXPECT_FALSE(run(c.keys));
    EXPECT_EQ(fs::exists(NOME_BACKUP), c.backup);
    EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.05f);
  }
}

TEST_F(Gestore, AnalysisDefaultsOkInvalidatesCancelDoesNot) {
  previous_run();
  script_ui().dialog_press(2);
  EXPECT_FALSE(run({"U", "X"}));
  EXPECT_TRUE(CINEMATICA_OK);

  fresh();
  // U's notice, then the warning of 3333 steps (No by default): go on.
  script_ui().box_answers = {platform::IDOK, platform::IDYES};
  script_ui().dialog_set_text(1000, "0.0003");
  script_ui().dialog_press(1);
  EXPECT_FALSE(run({"U", "G", "B"}));
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.0003f);
  EXPECT_EQ(boxes("Numero Passi d'analisi = 3333\n").size(), 1u);
}

// A mechanism whose model cannot be built is reported at start and again at a result
// command, which then does not analyse.
TEST_F(Gestore, ModelThatFailedToBuildIsNotAnalysed) {
  fx::nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}});
  fx::driver(1, 1, 2);
  DEFLEG(1);
  NOME_MECCANISMO = "APERTO";
  ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
  reset_tables();
  EXPECT_FALSE(run({"V", "S"}));
  EXPECT_EQ(DATAB.NNODI(1), 3);
  EXPECT_EQ(boxes("File Sistema articolato non completo..\n\nPremi un Tasto..").size(), 3u);
  EXPECT_FALSE(fs::exists(scratch("xy.")));
  EXPECT_FALSE(fs::exists(scratch("il01.")));
  EXPECT_TRUE(boxes("non ancora disponibile").empty());
}

TEST_F(Gestore, HiddenPairLeavesOtherFilesAlone) {
  previous_run();
  spit("DIN.DAT", "x");
  spit("DATI.DAT", "y");
  // The dynamics runs on the defaults of its dialog; the four-bar has no masses, so
  // it stops on the rank of its mass matrix.
  EXPECT_FALSE(run({"N", "X", "N", "O"}));
  EXPECT_TRUE(boxes("non ancora disponibile").empty());
  EXPECT_EQ(boxes("Attenzione:Rango..").size(), 1u);
  EXPECT_TRUE(fs::exists("DIN.DAT"));
  EXPECT_TRUE(fs::exists("DATI.DAT"));
  int commands = 0;
  for (const auto& s : script_ui().shown)
    if (s.kind == "console" && s.text == "Comando non valido.  Premi un tasto") ++commands;
  EXPECT_EQ(commands, 2);
}

TEST_F(Gestore, EndWithoutAMechanism) {
  // A person's file by the name of a scratch file of the process: the run takes another
  // tag, and its own scratch file, made as it works, is the one the end removes.
  spit(scratch("tmp."), "scratch");
  spit(altra_corsa(), "another run");
  spit("notes.txt", "mine");
  std::string own;
  before_key = [&](int) {
    own = NOMETMP.str();
    ASSERT_EQ(fio::open_in_place(2, own), 0);
    ASSERT_EQ(fio::write_line(2, "of the run"), 0);
    ASSERT_EQ(fio::close(2), 0);
  };
  EXPECT_TRUE(run({"E"}));
  EXPECT_TRUE(platform::exit_requested());
  EXPECT_TRUE(boxes().empty());  // no question
  EXPECT_NE(own, scratch("tmp."));
  EXPECT_FALSE(fs::exists(own));
  EXPECT_EQ(slurp(scratch("tmp.")), "scratch");
  EXPECT_TRUE(fs::exists(altra_corsa()));
  EXPECT_TRUE(fs::exists("notes.txt"));
  const std::string log = slurp("log.dbg");
  EXPECT_NE(log.find("Il File di Debug e' stato chiuso in modo corretto"), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 2), "\n\n");
  EXPECT_FALSE(fs::exists(NOME_ULTIMO));
  // The palette in the program directory: 16 lines of an index and a colour.
  const std::string cfg = slurp(dir_ / "bin" / "color.cfg");
  EXPECT_EQ(std::count(cfg.begin(), cfg.end(), '\n'), 16);
  EXPECT_EQ(cfg.substr(0, 13), "    0  000000");
}

// The close box asks; No keeps the program running, Yes ends it without any step of
// the end of the work.
TEST_F(Gestore, CloseBoxAsksFirst) {
  previous_run();
  fs::remove(NOME_ULTIMO);
  four_bar_tables();
  ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
  reset_tables();
  const auto written = fs::last_write_time(NOME_ULTIMO);
  script_keys().close_box();
  script_ui().box_answers.push_back(platform::IDNO);
  EXPECT_FALSE(run({"H"}));
  EXPECT_FALSE(platform::exit_requested());
  const auto q = boxes("VUOI CHIUDERE UGUALMENTE L'APPLICAZIONE ?");
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(boxes("Tasti Abilitati").size(), 1u);  // H after the close was declined

  fresh();
  script_keys().close_box();
  script_ui().box_answers.push_back(platform::IDYES);
  EXPECT_FALSE(run({"H"}));
  EXPECT_TRUE(platform::exit_requested());
  EXPECT_TRUE(boxes("Tasti Abilitati").empty());
  EXPECT_EQ(fs::last_write_time(NOME_ULTIMO), written);
  EXPECT_EQ(fs::file_size(dir_ / "bin" / "color.cfg"), 0u);  // only created empty at start
}

TEST_F(Gestore, EndCancelledReturnsToTheMenu) {
  previous_run();
  spit(scratch("tmp."), "scratch");
  script_ui().box_answers.push_back(platform::IDCANCEL);
  EXPECT_FALSE(run({"E"}));
  const auto q = boxes("COMANDO DI FINE LAVORO");
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].flags & 0xF, unsigned(platform::MB_YESNOCANCEL));
  EXPECT_FALSE(platform::exit_requested());
  EXPECT_TRUE(fs::exists(scratch("tmp.")));
  int prompts = 0;
  for (const auto& s : script_ui().shown)
    if (s.kind == "console" && s.text == " G > ") ++prompts;
  EXPECT_EQ(prompts, 2);
}

// E answered No writes the mechanism to the previous run's file, which the next
// start reloads.
TEST_F(Gestore, EndSavesTheMechanismForTheNextStart) {
  previous_run();
  before_key = [&](int k) {
    if (k == 3) {  // the main prompt after U and its G
      fs::remove(NOME_ULTIMO);
      DATAB.XM(3, 1) = 81.0f;
    }
  };
  script_ui().box_answers.push_back(platform::IDNO);
  EXPECT_TRUE(run({"U", "G", "E"}));
  EXPECT_TRUE(fs::exists(NOME_ULTIMO));
  EXPECT_FALSE(fs::exists(scratch("xy.")));
  EXPECT_FALSE(fs::exists(scratch("il01.")));
  bool said = false;
  for (const auto& s : script_ui().shown)
    if (s.kind == "console" && s.text == "meccanismo corrente salvato in -ULTIMO-.VRL") said = true;
  EXPECT_TRUE(said);

  fresh();
  EXPECT_FALSE(run({}));
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_FLOAT_EQ(DATAB.XM(3, 1), 81.0f);
}

// E answered No on a full disk: the previous run's file cannot be written, so the
// work does not end with the mechanism held lost; the old file stays as it was and
// nothing says it was saved.
TEST_F(Gestore, EndWhoseMechanismCannotBeSavedGoesBackToTheMenu) {
  previous_run();
  const std::string old = slurp(NOME_ULTIMO);
  before_key = [&](int k) {
    if (k == 3) {  // the main prompt after U and its G
      DATAB.XM(3, 1) = 81.0f;
      fio::inject_fault(fio::Fault::Close, 0, ENOSPC);
    }
  };
  script_ui().box_answers.push_back(platform::IDNO);
  const bool ended = run({"U", "G", "E"});
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(platform::exit_requested());
  EXPECT_EQ(slurp(NOME_ULTIMO), old);
  EXPECT_FLOAT_EQ(DATAB.XM(3, 1), 81.0f);
  EXPECT_EQ(boxes("101 -> ERRORE NELLA SCRITTURA").size(), 1u);
  for (const auto& s : script_ui().shown) EXPECT_NE(s.text, "meccanismo corrente salvato in -ULTIMO-.VRL");
}

// E or D answered No with a read-only previous-run file: the question on the missing
// file decides. Going on ends the work (or starts the digitizing) without saying the
// mechanism was saved; going back keeps it held and the old file as it was.
TEST_F(Gestore, EndOrDigitizeWithoutThePreviousRunFileAsksTheUser) {
  struct Case {
    const char* key;
    int decision;
    bool ended;      // the program ended by itself
    bool digitizes;  // the digitizing began: the mechanism left loses its name
  };
  const Case cases[] = {
      {"E", platform::IDYES, true, false},
      {"E", platform::IDNO, false, false},
      {"D", platform::IDYES, false, true},
      {"D", platform::IDNO, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.decision == platform::IDYES ? " on" : " back"));
    fresh();
    if (fs::exists(NOME_ULTIMO)) fs::permissions(NOME_ULTIMO, fs::perms(0644));
    fs::remove(NOME_ULTIMO);
    previous_run();
    const std::string old = slurp(NOME_ULTIMO);
    before_key = [&](int k) {
      if (k == 3) {  // the main prompt after U and its G
        DATAB.XM(3, 1) = 81.0f;
        fs::permissions(NOME_ULTIMO, fs::perms(0444));
      }
    };
    // The error boxes of the failed save take answers of their own before the question.
    script_ui().box_answers = {platform::IDNO};
    for (int i = 0; i < 8; ++i) script_ui().box_answers.push_back(c.decision);
    const bool ended = run({"U", "G", c.key});
    EXPECT_EQ(ended, c.ended);
    EXPECT_EQ(platform::exit_requested(), c.ended);
    EXPECT_EQ(slurp(NOME_ULTIMO), old);
    const auto q = boxes("Il file -Ultimo-.vrl non e' stato scritto (scrittura non permessa "
                         "(file o cartella di sola lettura)):\nil meccanismo corrente non vi e' salvato.");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].answer, c.decision);
    EXPECT_EQ(NOMECORRENTE.trimmed().empty(), c.digitizes);
    EXPECT_FALSE(shown("meccanismo corrente salvato in -ULTIMO-.VRL"));
    if (!c.ended && !c.digitizes) {
      EXPECT_EQ(DATAB.NNODI(1), 4);
      EXPECT_FLOAT_EQ(DATAB.XM(3, 1), 81.0f);
    }
  }
  fs::permissions(NOME_ULTIMO, fs::perms(0644));
}

// The temporary shell: the user's terminal with the user's shell, as an argument list.
TEST_F(Gestore, TemporaryShellOpensTheUsersTerminal) {
  previous_run();
  const fs::path term = dir_ / "bin" / "my terminal";
  spit(term, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + (dir_ / "args.txt").string() + "\"\n");
  fs::permissions(term, fs::perms::owner_all);
  std::string old_term, old_shell;
  const bool had_term = platform::os::get_env("TERMINAL", old_term);
  const bool had_shell = platform::os::get_env("SHELL", old_shell);
  platform::os::set_env("TERMINAL", term.string());
  platform::os::set_env("SHELL", "/bin/my;shell $x");
  EXPECT_FALSE(run({"@"}));
  EXPECT_EQ(slurp(dir_ / "args.txt"), "-e|/bin/my;shell $x|");
  EXPECT_EQ(boxes("Uscita temporanea al sistema operativo").size(), 1u);

  fresh();
  previous_run();
  platform::os::set_env("TERMINAL", (dir_ / "none").string());
  EXPECT_FALSE(run({"@"}));
  EXPECT_EQ(boxes("Nessun emulatore di terminale trovato").size(), 1u);

  if (had_term) platform::os::set_env("TERMINAL", old_term);
  else unsetenv("TERMINAL");
  if (had_shell) platform::os::set_env("SHELL", old_shell);
}

}  // namespace
