// The program started by the scripted user: a four-bar read from the archive, then
// the DXF export from the menu bar served at the main prompt, and the report of
// command O (S) copied to a text file, and after the analysis the ME10 macro file (M).
#include <gtest/gtest.h>

#include <thread>

#include "../app/program_fixture.h"
#include "../diagrams/dfx.h"
#include "../model/mech_fixtures.h"
#include "app/keys.h"
#include "app/program.h"
#include "app/scratch.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "laws/defleg.h"
#include "ofx.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

class RoadReport : public program_fx::ProgramTest {
 protected:
  RoadReport() : ProgramTest("varlo_outrep_") {}
  std::string archivio() {
    fx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}});
    fx::driver(1, 1, 2);
    DEFLEG(1);
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.05f;
    NOME_MECCANISMO = "QUADRILATERO";
    TITOLO_LAVORO = "PROVA";
    dfx::window_at(50, 40);
    const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
    EXPECT_TRUE(SALVA_FILE_VRL(file));
    program_fx::reset_tables();
    return file;
  }
  void esegui() {
    platform::set_input_hook([&](platform::InputWait w) { script_keys().on_wait(int(w)); });
    std::thread t([&] {
      try {
        VARLO_MAIN();
      } catch (const platform::ScriptEnd&) {
      }
    });
    t.join();
    platform::set_input_hook(nullptr);
  }
};

}  // namespace

TEST_F(RoadReport, DxfFromTheMenuBarWhileThePromptWaits) {
  const std::string file = archivio();
  auto& u = script_ui();
  u.file_answers.push_back(file);
  const std::string dxf = (dir_ / "schema.dxf").string();
  u.file_answers.push_back(dxf);
  for (char k : {'A', 'R', 'G'}) script_keys().key(k);
  std::string err;
  ASSERT_TRUE(platform::queue_script_line("menu 1 5", err)) << err;
  esegui();
  ASSERT_TRUE(fs::exists(dxf));
  const std::string b = ofx::bytes(dxf);
  EXPECT_EQ(b.rfind("0\r\nENDSEC\r\n0\r\nEOF\r\n"), b.size() - 19);
  std::size_t n = 0;
  for (std::size_t p = b.find("\r\nLINE\r\n"); p != std::string::npos; p = b.find("\r\nLINE\r\n", p + 1)) ++n;
  EXPECT_GE(n, 3u);
  EXPECT_EQ(b.find("SECTION"), b.rfind("SECTION"));
}

TEST_F(RoadReport, ReportOfCommandOCopiedToATextFile) {
  const std::string file = archivio();
  auto& u = script_ui();
  u.file_answers.push_back(file);
  const std::string txt = (dir_ / "rapporto.txt").string();
  u.file_answers.push_back(txt);
  for (int a : {platform::IDYES, platform::IDYES, platform::IDNO}) u.box_answers.push_back(a);
  for (char k : {'A', 'R', 'G', 'O', 'S', 'F'}) script_keys().key(k);
  esegui();
  ASSERT_TRUE(fs::exists(txt));
  const std::string b = ofx::bytes(txt);
  EXPECT_NE(b.find(" *                COMMON DATAB"), std::string::npos);
  EXPECT_NE(b.find(" *                COMMON LEGINP"), std::string::npos);
  EXPECT_EQ(b.find("COORDINATE DEI NODI"), std::string::npos);
  EXPECT_NE(b.find("\n \f    \n"), std::string::npos);
}

TEST_F(RoadReport, Me10MacroFileOfCommandOAfterTheAnalysis) {
  const std::string file = archivio();
  DIR_ARCH = (dir_ / "arch").string() + '\0';
  auto& u = script_ui();
  u.file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'V', 'G', 'O', 'M', 'G'}) script_keys().key(k);
  esegui();
  std::string visti;
  for (const auto& s : u.shown) visti += s.kind + ": " + s.text + "\n";
  const fs::path mac = dir_ / "arch" / ("varlo" + PID.str() + ".mac");
  ASSERT_TRUE(fs::exists(mac)) << visti;
  EXPECT_EQ(visti.find("non ancora disponibile"), std::string::npos) << visti;
  const auto l = ofx::lines(mac);
  ASSERT_GT(l.size(), 10u);
  EXPECT_EQ(l[0], "DEFINE QUADRILATERO");
  EXPECT_EQ(l[4], "EDIT_PART TOP ");
  std::size_t parti = 0;
  for (const auto& r : l) parti += r.rfind("INIT_PART 'QUADRILATERO_P_", 0) == 0;
  EXPECT_EQ(parti, 3u);
  EXPECT_EQ(l.back(), " END_DEFINE");
  // The positions file: one time line and four node lines per step of the analysis.
  const auto p = ofx::lines(dir_ / "arch" / ("simu" + PID.str() + ".pos"));
  ASSERT_GE(p.size(), 10u) << visti;
  EXPECT_EQ(p.size() % 5, 0u);
  EXPECT_EQ(p[0], "   tempo =" + std::string(12, ' ') + "0.000000 [sec]");
  EXPECT_EQ(p[1], " 0.00000,0.00000");
  DIR_ARCH = "";
}
