// The program started by the scripted user: a four-bar read from the archive, then
// the DXF export from the menu bar served at the main prompt, and the report of
// command O (S) copied to a text file, and after the analysis the ME10 macro file (M).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "../app/program_fixture.h"
#include "../diagrams/dfx.h"
#include "../model/mech_fixtures.h"
#include "app/keys.h"
#include "app/program.h"
#include "app/scratch.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "graphics/primitives.h"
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
  // The four-bar archived with a window 150 mm high, or 300 mm (symbol unit 2).
  std::string archivio(bool alta = false) {
    fx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}});
    fx::driver(1, 1, 2);
    DEFLEG(1);
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.05f;
    NOME_MECCANISMO = "QUADRILATERO";
    TITOLO_LAVORO = "PROVA";
    dfx::window_at(50, 40);
    if (alta) VWINDO(-150, 400, -150, 300);
    const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
    EXPECT_TRUE(SALVA_FILE_VRL(file));
    program_fx::reset_tables();
    return file;
  }
  void esegui() {
    platform::set_input_hook([&](platform::InputWait w) { script_keys().on_wait(int(w)); });
    program_fx::run_program();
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

namespace {

// What Debian's ezdxf reads in a DXF file: its audit's error count, then one line per
// entity of the model space (kind, layer, colour, figures; a text after "|").
const char* const kEzdxfReader = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("ERRORS", len(doc.audit().errors))
for e in doc.modelspace():
    t = e.dxftype(); d = e.dxf
    if t == "LINE": print(t, d.layer, d.color, d.start.x, d.start.y, d.end.x, d.end.y)
    elif t == "ARC": print(t, d.layer, d.color, d.center.x, d.center.y, d.radius, d.start_angle, d.end_angle)
    elif t == "TEXT": print(t, d.layer, d.color, d.insert.x, d.insert.y, "|" + d.text)
    else: print(t, d.layer, d.color)
)";

// Runs /usr/bin/python3 on the reader with the file; its standard output, "" on failure.
std::string ezdxf_read(const fs::path& dir, const std::string& dxf) {
  const fs::path py = dir / "leggi_dxf.py", out = dir / "leggi_dxf.txt";
  std::ofstream(py) << kEzdxfReader;
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* f = std::freopen(out.c_str(), "w", stdout);
    if (f) execl("/usr/bin/python3", "python3", py.c_str(), dxf.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
  std::stringstream b;
  b << std::ifstream(out).rdbuf();
  return b.str();
}

}  // namespace

// The four-bar (crank 40, window 300 mm high) exported twice to one name from the menu
// bar: Debian's strict reader finds the one drawing, with no audit error.
TEST_F(RoadReport, DxfFromTheMenuReadByEzdxf) {
  const std::string file = archivio(true);
  auto& u = script_ui();
  u.file_answers.push_back(file);
  const std::string dxf = (dir_ / "schema.dxf").string();
  u.file_answers.push_back(dxf);
  u.file_answers.push_back(dxf);
  for (char k : {'A', 'R', 'G'}) script_keys().key(k);
  std::string err;
  ASSERT_TRUE(platform::queue_script_line("menu 1 5", err)) << err;
  ASSERT_TRUE(platform::queue_script_line("menu 1 5", err)) << err;
  esegui();
  int richieste = 0;
  for (const auto& v : u.shown) richieste += v.kind == "file" && v.text.find("NOME DEL FILE") != std::string::npos;
  EXPECT_EQ(richieste, 2);
  ASSERT_TRUE(fs::exists(dxf));
  const std::string letto = ezdxf_read(dir_, dxf);
  ASSERT_NE(letto, "") << "python3-ezdxf could not read " << dxf;
  std::istringstream in(letto);
  std::string riga, tipo, strato;
  int errori = -1, colore = 0;
  std::map<std::string, int> quante;  // kind and colour
  const double n[4][2] = {{0, 0}, {0, 40}, {80, 60}, {100, 0}};
  int lati[4] = {0, 0, 0, 0}, archi_manovella = 0;
  while (std::getline(in, riga)) {
    std::istringstream r(riga);
    r >> tipo;
    if (tipo == "ERRORS") {
      r >> errori;
      continue;
    }
    r >> strato >> colore;
    EXPECT_EQ(strato, "0") << riga;
    ++quante[tipo + " " + std::to_string(colore)];
    if (tipo == "LINE" && colore == 0) {
      double x1, y1, x2, y2;
      r >> x1 >> y1 >> x2 >> y2;
      for (int i = 1; i < 4; ++i)
        if (std::fabs(x1 - n[i][0]) < 1e-4 && std::fabs(y1 - n[i][1]) < 1e-4 &&
            std::fabs(x2 - n[i - 1][0]) < 1e-4 && std::fabs(y2 - n[i - 1][1]) < 1e-4)
          ++lati[i];
    }
    if (tipo == "ARC" && colore == 200) {
      double cx, cy, raggio, a0, a1;
      r >> cx >> cy >> raggio >> a0 >> a1;
      ++archi_manovella;
      EXPECT_NEAR(cx, 0.0, 1e-4);
      EXPECT_NEAR(cy, 0.0, 1e-4);
      EXPECT_NEAR(raggio, 30.0, 1e-4);
      EXPECT_NEAR(a1 + 0.01 - a0, 2 * std::atan(8.0 / 30.0) * 180 / 3.14159265358979323846, 1e-3);
    }
  }
  EXPECT_EQ(errori, 0) << letto;
  for (int i = 1; i < 4; ++i) EXPECT_EQ(lati[i], 1) << "link " << i << "\n" << letto;
  EXPECT_EQ(archi_manovella, 1) << letto;
  EXPECT_EQ(quante["LINE 0"], 3) << letto;     // the links, once: the second export replaced the first
  EXPECT_EQ(quante["ARC 100"], 4) << letto;    // every hinge
  EXPECT_EQ(quante["LINE 180"], 6) << letto;   // two frame triangles
  EXPECT_EQ(quante["TEXT 40"], 4) << letto;    // node numbers
  EXPECT_EQ(quante["TEXT 200"], 1) << letto;   // the driver's number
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
