// The cam window's tools through the scripted user: data table (T, S), point file and
// DXF (W) with the point spacing, position query (?), plotter sheet (P).
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../graphics/recorder.h"
#include "app/frame.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "cams/daticamma.h"
#include "diagrams/datiscelta.h"
#include "platform/format.h"
#include "cams/dxfcamma.h"
#include "cams/plotcamma.h"
#include "cams/prof.h"
#include "cams/traca.h"
#include "cfx.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "outputs/plotter/plotfile.h"
#include "platform/script/script_keys.h"

using namespace cfx;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

namespace {

// Lines are split at the line feed in binary mode, so a carriage return stays at the end of its
// line; the DXF test depends on that. A file that does not open gives an empty list.
std::vector<std::string> righe(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::vector<std::string> out;
  std::string l;
  while (std::getline(f, l)) out.push_back(l);
  return out;
}

// A rise of 10 mm over 120 degrees (harmonic), a dwell to 180, a return to 300, a dwell.
Moto alzata(double th) {
  // The angle arrives in radians and the phases are chosen in degrees. The limits 120, 180 and 300
  // belong to the phase they close.
  const double d = th * 180 / PI;
  if (d <= 120) return armonica(th, 10, 120 * PI / 180);
  if (d <= 180) return {10, 0, 0};
  if (d <= 300) {
    // The return is the rise mirrored: it starts at 180 degrees, so PI is taken off to bring the
    // argument back to 0 to 120 degrees (240 becomes 60). The lift is then counted down from 10,
    // and both derivatives change sign with it.
    const Moto m = armonica(th - PI, 10, 120 * PI / 180);
    return {10 - m.s, -m.s1, -m.s2};
  }
  return {0, 0, 0};
}

}  // namespace

// Fixture for the window's commands. camma() stores a follower, writes its motion table and
// profiles it, leaving both units open; traca() then runs the window on those units with scripted
// keys. Tests that need another follower or hand-made records open the same two units themselves.
// TearDown fails a test whose script was not used up.
class Tools : public Dir, public ConRegistratore {
 protected:
  platform::ScriptUi& ui = platform::script_ui();
  StatoTraca& S = TRACA_STATO;
  EstremiProfilo est;
  int stato = -1, umoto = 31;
  // Degrees a second and degrees. A test that wants another speed sets wd before camma(), since
  // the sample step and the table depend on it.
  float wd = 60, angrot = 360;
  void SetUp() override {
    Dir::SetUp();
    reset_gfxstato();
    WRITEWINDOWSIZE(1024, 768);
    platform::script_keys().reset();
    platform::script_keys().install();
    // S is a reference, so this assignment clears the global window state itself and not a copy.
    S = StatoTraca{};
    RESET_DATAB();
    reset_leginp();
    DATAB.LIVELLO = 1;
    CINETOSTATICA_OK = false;
    // A set date and time in place of the clock; TearDown resets it so that it does not reach
    // other tests.
    ORA_PLOT_FISSA = OraPlot{2026, 12, 27, 3, 30, 0};
  }
  void TearDown() override {
    // A leftover answer or key means that a command asked less than the test expected, for
    // instance because it stopped early.
    EXPECT_TRUE(ui.dialog_actions.empty());
    EXPECT_TRUE(ui.file_answers.empty());
    EXPECT_EQ(platform::script_keys().pending(), 0u);
    ORA_PLOT_FISSA.reset();
    CINETOSTATICA_OK = false;
    Dir::TearDown();
  }
  // Translating roller D 20, T 50, clockwise at WD deg/s, N samples over 360 degrees.
  template <class F>
  void camma(int n, F law) {
    SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 0});
    SET_TIPO_CEDENTE(1);
    SET_VERSO_ROTAZ(true);
    SET_OMEGA(RAD(wd));
    // Seconds between samples. With 13 samples at 60 degrees a second it is 360 / 60 / 12 = 0.5 s,
    // that is 30 degrees of cam.
    LEGINP.PASSO(1) = 360.0f / wd / float(n - 1);
    scrivi_tabella("moto.bin", n, 360, wd, law);
    ASSERT_EQ(fio::open(umoto, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
    ASSERT_EQ(fio::open(U_PROFILO, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
    int s = -1;
    // After the three flags of kind 1 come T, AT, E and ANG, which must agree with the inputs
    // stored above: 50, 0, 0 and the derived 90. The radius of 10 is not among them. At rest the
    // roller centre is at 50 mm, so the profile lies at 50 - 10 = 40 mm.
    PROF2(1, 0, 0, 50, 0, 0, 90, s, umoto, U_PROFILO, est, wd);
    ASSERT_EQ(s, 0);
  }
  void traca(const std::string& keys) {
    // G leaves the window and its question is answered by the Yes queued below. Box answers are
    // used in order, so a test must queue those for its own commands before it calls traca().
    platform::script_keys().text(keys + "G");
    ui.box_answers.push_back(IDYES);
    stato = 0;
    TRACA(1, 0, 0, 50, 0, 0, 90, stato, umoto, U_PROFILO, est, wd, angrot);
  }
  std::vector<RecordProfilo> profilo() {
    std::vector<RecordProfilo> v;
    // The unit is left wherever the last reader or writer stopped, so reading starts from the
    // beginning again.
    fio::rewind(U_PROFILO);
    RecordProfilo r{};
    int ios = 0;
    while (LEGGI_RECORD_PROFILO(U_PROFILO, r, ios)) v.push_back(r);
    return v;
  }
  std::string box(std::size_t i) const {
    const auto b = boxes();
    // An index past the last box gives a text that matches no message, so the comparison fails
    // legibly instead of reading outside the list.
    return i < b.size() ? b[i] : std::string("<none>");
  }
};

TEST_F(Tools, DataTableAgainstItsLayout) {
  // With no lift the profile is a circle of radius 40, which makes the first row predictable.
  camma(13, [](double) { return Moto{0, 0, 0}; });
  const std::string file = (dir / "Camma.dat").string();
  ui.file_answers.push_back(file);
  traca("T");
  const auto l = righe(file);
  // The heading takes 19 lines and each of the 13 samples one row. The expected list below holds
  // the heading and the first row, 20 lines.
  ASSERT_EQ(l.size(), 19u + 13u);
  const std::vector<std::string> golden = {
      " ",
      "",
      " CEDENTE_A_PUNTERIA_A_ROTELLA",
      " RAGGIO_DELLA_ROTELLA_[mm]..................=  10.000",
      " ANGOLO_DELLA_DIREZIONE_DI_SCORRIMENTO_[gr].=   0.000",
      " ECCENTRICITA`_[mm].........................=   0.000",
      " ANGOLO_DELL`ECCENTRICITA`_[gr].............=  90.000",
      "",
      "  VERSO_DI_ROTAZIONE_DELLA_CAMMA=ORARIO",
      "",
      "  RAGGIO_DELLA_FRESA_[mm]..............=    0.000",
      "",
      "",
      " ANGOLO   COORDINATA_X COORDINATA_Y  COORDINATA_X COORDINATA_Y SPOSTAMENTO  VELOCITA'  ACCELERAZ.  "
      "ANGOLO_DI  RAGGIO_CURV.   ANGOLO",
      " ROTAZ.   CENTRO_FRESA CENTRO_FRESA  PROFILO      PROFILO      CEDENTE      CEDENTE     CEDENTE     "
      "PRESSIONE  PROFILO_REALE  DELLA_NORMALE",
      "  alfa     XCF          YCF           XP           YP           S            V           A           "
      "teta       ro             gamma",
      "  [gradi]  [mm]         [mm]          [mm]         [mm]         [mm]       [mm/rad]    [mm/rad]     "
      "[gradi]     [mm]          [gradi]",
      "",
      "",
      // The rest circle at 0 degrees; its normal at 180 (towards the roller centre).
      "             0.000000       40.00000000000       -0.00000043711       40.00000000000       -0.00000043711"
      "             0.000000             0.000000             0.000000             0.000003            40.000000"
      "           180.000000",
  };
  // The comparison is on text, so column widths count too, and so does the tiny rounding residue
  // printed as Y in place of zero.
  for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(l[i], golden[i]) << "line " << i + 1;
}

TEST_F(Tools, DataTableColumnsPerCamRadian) {
  // V and A are ds/dθ and d²s/dθ² of the law; no cutter: cutter = profile columns.
  camma(37, alzata);
  const std::string file = (dir / "t.dat").string();
  ASSERT_TRUE(WRITEFILE_DATICAMMA(file, umoto, U_PROFILO, 0));
  const auto l = righe(file);
  ASSERT_EQ(l.size(), 19u + 37u);
  for (int i = 0; i < 37; ++i) {
    // Columns 1 and 2 are the cutter centre, 3 and 4 the profile point, 5 to 7 the follower's
    // motion. With 37 samples over 360 degrees, row i stands at 10 i degrees.
    std::istringstream s(l[19 + i]);
    double c[11];
    for (double& x : c) s >> x;
    const Moto m = alzata(angolo(i, 37, 360));
    EXPECT_NEAR(c[0], 10.0 * i, 1e-4);
    EXPECT_NEAR(c[1], c[3], 1e-9);
    EXPECT_NEAR(c[2], c[4], 1e-9);
    EXPECT_NEAR(c[5], m.s, 1e-4);
    EXPECT_NEAR(c[6], m.s1, 1e-4);
    EXPECT_NEAR(c[7], m.s2, 1e-3);
  }
  // A cutter of 5 mm: its centre 5 mm off the profile, on the roller's side.
  ASSERT_TRUE(WRITEFILE_DATICAMMA(file, umoto, U_PROFILO, 5));
  const auto f = righe(file);
  std::istringstream s(f[19]);
  double c[11];
  for (double& x : c) s >> x;
  EXPECT_NEAR(std::hypot(c[1] - c[3], c[2] - c[4]), 5, 1e-5);
  // The cutter centre lies outside the rest circle: 40 + 5 = 45 mm from the cam's axis.
  EXPECT_NEAR(std::hypot(c[1], c[2]), 45, 1e-4);
}

TEST_F(Tools, DataTableStopsAtTheShorterInputAndReportsAReadError) {
  camma(9, [](double) { return Moto{0, 0, 0}; });
  fio::close(umoto);
  // Four motion samples against nine profile records: the table must end after four rows without
  // taking this for an error.
  scrivi_tabella("corto.bin", 4, 360, wd, [](double) { return Moto{0, 0, 0}; });
  ASSERT_EQ(fio::open(umoto, "corto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  ASSERT_TRUE(WRITEFILE_DATICAMMA("a.dat", umoto, U_PROFILO, 0));
  EXPECT_EQ(righe("a.dat").size(), 19u + 4u);
  // A damaged profile record: reported, and S prints nothing.
  fio::close(U_PROFILO);
  {
    std::ofstream f("profil.bin", std::ios::binary | std::ios::app);
    // The record is well framed, with its byte count before and after the data, but holds 8 bytes
    // where a profile record has 56. The reader therefore finds a record too short for its fields,
    // not the end of the file.
    const int32_t n = 8;
    const double x = 1;
    f.write(reinterpret_cast<const char*>(&n), 4);
    f.write(reinterpret_cast<const char*>(&x), 8);
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
  fio::close(umoto);
  // The nine samples of moto.bin are needed again: with the four of corto.bin the table would end
  // before the damaged tenth record.
  ASSERT_EQ(fio::open(umoto, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  ASSERT_EQ(fio::open(U_PROFILO, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  EXPECT_FALSE(WRITEFILE_DATICAMMA("b.dat", umoto, U_PROFILO, 0));
  EXPECT_EQ(box(0), " ERRORE LETTURA FILE PROFIL");
  // Clears the boxes recorded so far, so that the counts and indices below start at the next
  // command.
  ui.reset();
  PRINCE(umoto, U_PROFILO, 0);
  ASSERT_EQ(boxes().size(), 1u);  // the report, no print question
  for (const auto& s : ui.shown) EXPECT_EQ(s.text.find("STAMPANTE"), std::string::npos);
  // Zero cam speed: nothing written.
  ui.reset();
  SET_OMEGA(0);
  EXPECT_FALSE(WRITEFILE_DATICAMMA("c.dat", umoto, U_PROFILO, 0));
  EXPECT_EQ(box(0), "La velocita' di rotazione della camma e' nulla\nNon posso profilare la camma");
  // The refusal comes before the file is created, so not even an empty one is left.
  EXPECT_FALSE(std::filesystem::exists("c.dat"));
}

TEST_F(Tools, PointFileOfAFullTurn) {
  wd = 60;  // 10 revolutions a minute
  camma(13, [](double) { return Moto{0, 0, 0}; });
  const auto p = profilo();
  ui.dialog_press(1);  // the largest distance as it is
  ui.file_answers.push_back((dir / "prova.cmm").string());
  traca("W");
  const auto l = righe((dir / "prova.cmm").string());
  // One heading line, 13 points, the closing point and the end line.
  ASSERT_EQ(l.size(), 1u + 13u + 1u + 1u);
  // Kind 1, O for clockwise, 60 degrees a second as 10 revolutions a minute, then the follower's
  // values with the radius of 10 and the derived angle of 90.
  EXPECT_EQ(l[0], " 1,O,10.000000,10.000,50.000,0.000,0.000,90.000");
  EXPECT_EQ(l[1], " 40.00000000000,-0.00000043711");
  // ANGROT 360: the first point again, from its 4-byte value.
  EXPECT_EQ(l[14], " 40.00000000000,-0.00000043711");
  EXPECT_EQ(l[15], " 9999.00000000000,9999.00000000000");
  // Parsed back: the profile points in order.
  for (int i = 0; i < 13; ++i) {
    double x = 0, y = 0;
    char c = 0;
    std::istringstream s(l[1 + i]);
    s >> x >> c >> y;
    // The file has 11 decimals, so rounding adds at most 5e-12, well inside the tolerance.
    EXPECT_NEAR(x, p[i].X, 1e-10);
    EXPECT_NEAR(y, p[i].Y, 1e-10);
  }
  EXPECT_EQ(ui.dialogs.front().id, 174);
  // Another rotation: no closing point; an anticlockwise cam says A.
  angrot = 180;
  // The profile on the unit is the one computed before; the sense changes the letter in the
  // heading and the new rotation drops the closing point, which leaves 1 + 13 + 1 = 15 lines.
  SET_VERSO_ROTAZ(false);
  ui.dialog_press(1);
  ui.file_answers.push_back((dir / "prova.cmm").string());
  ui.box_answers.push_back(IDYES);  // replace the file
  traca("W");
  const auto m = righe((dir / "prova.cmm").string());
  ASSERT_EQ(m.size(), 15u);
  EXPECT_EQ(m[0].substr(0, 5), " 1,A,");
  EXPECT_EQ(m[14], " 9999.00000000000,9999.00000000000");
}

TEST_F(Tools, PointFileStartsAtTheFarthestRestPoint) {
  camma(37, alzata);
  const auto p = profilo();
  ui.dialog_press(1);
  ui.file_answers.push_back((dir / "r.cmm").string());
  traca("W");
  const auto l = righe((dir / "r.cmm").string());
  ASSERT_EQ(l.size(), 1u + 37u + 2u);
  // The first point lies on the dwell at the top (120 to 180 degrees, radius 50); the
  // contour follows from there, once round.
  double x = 0, y = 0;
  char c = 0;
  std::istringstream s(l[1]);
  s >> x >> c >> y;
  // The starting record is found by its coordinates, then checked to be one of samples 12 to 18,
  // which are 120 to 180 degrees at 10 degrees a sample.
  int k = -1;
  for (int i = 0; i < 37; ++i)
    if (std::fabs(p[i].X - x) < 1e-9 && std::fabs(p[i].Y - y) < 1e-9) k = i;
  ASSERT_GE(k, 12);
  ASSERT_LE(k, 18);
  EXPECT_NEAR(std::hypot(x, y), 50, 1e-6);
  for (int i = 0; i < 37; ++i) {
    std::istringstream q(l[1 + i]);
    q >> x >> c >> y;
    // The order wraps from record 36 to record 0. Both ends of the turn are kept, so the point
    // shared by 0 and 360 degrees occurs twice running.
    const RecordProfilo& r = p[(k + i) % 37];
    EXPECT_NEAR(x, r.X, 1e-10);
    EXPECT_NEAR(y, r.Y, 1e-10);
  }
  EXPECT_NEAR(std::stod(l[38]), std::stod(l[1]), 1e-5);
}

TEST_F(Tools, RefinementBoundsThePointSpacing) {
  camma(19, [](double) { return Moto{0, 0, 0}; });
  // The driver's law of the subject is tabulated again with the finer step.
  RESET_DATISCELTA();
  DATISCELTA.FLAGLEGGE = LOGICO(true);
  DATISCELTA.NMOV = 1;
  float d0 = 0;
  {
    const auto p = profilo();
    // The largest chord between neighbours is worked out here independently: 19 samples are 20
    // degrees apart, so on the 40 mm circle it is 2 x 40 x sin(10) = 13.89 mm.
    for (std::size_t i = 1; i < p.size(); ++i)
      d0 = std::max(d0, float(std::hypot(p[i].X - p[i - 1].X, p[i].Y - p[i - 1].Y)));
  }
  ui.dialog_set_text(1353, "0.05");  // refused: asked again
  ui.dialog_press(1);
  ui.dialog_press(2);  // cancelled
  const float passo = LEGINP.PASSO(1);
  traca("W");
  // Cancelling must leave the analysis step alone, although a smaller distance had been typed
  // before.
  EXPECT_EQ(LEGINP.PASSO(1), passo);
  int asked = 0;
  // Dialog 174 asks for the largest distance: once for the refused value and once for the cancel.
  for (const auto& d : ui.dialogs) asked += d.id == 174;
  EXPECT_EQ(asked, 2);
  EXPECT_NEAR(S.DISTMAX, d0, 1e-4);
}

TEST_F(Tools, ZeroSpacingRefusesTheRefinement) {
  // A single sample gives a single point, so there is no distance between neighbours from which a
  // finer step could be worked out.
  camma(1, [](double) { return Moto{0, 0, 0}; });
  ui.dialog_set_text(1353, "1");
  ui.dialog_press(1);
  ui.file_answers.push_back("");  // cancelled
  ui.box_answers.push_back(IDOK);
  const float passo = LEGINP.PASSO(1);
  traca("W");
  EXPECT_EQ(LEGINP.PASSO(1), passo);
  EXPECT_EQ(box(0), "La distanza massima tra i punti e' nulla\nNon posso infittire il profilo");
}

TEST_F(Tools, DxfOfTheProfileReadBack) {
  camma(5, [](double) { return Moto{0, 0, 0}; });
  ui.dialog_press(1);
  ui.file_answers.push_back((dir / "Profilo.DXF").string());
  traca("W");
  ASSERT_TRUE(std::filesystem::exists(dir / "Profilo.DXF"));  // the name as typed
  const auto l = righe((dir / "Profilo.DXF").string());
  std::vector<std::string> t;
  for (std::string s : l) {
    ASSERT_FALSE(s.empty());
    // Each line must end in carriage return and line feed. The return is taken off here so that
    // the comparisons below see the bare text.
    ASSERT_EQ(s.back(), '\r');
    s.pop_back();
    t.push_back(s);
  }
  ASSERT_GE(t.size(), 19u);
  const std::vector<std::string> head = {"0", "SECTION", "2", "ENTITIES", "0", "POLYLINE", "8", "CAMMA", "66",
                                         "    1", "10", "0.0", "20", "0.0", "30", "0.0", "70", "    1", "0"};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(t[i], head[i]);
  EXPECT_EQ(t[19], "VERTEX");
  EXPECT_EQ(t[23], "         40.00000000");
  // Pairs of group code and value: vertices on "camma", one LINE on "0" to the origin.
  int vertici = 0, linee = 0;
  // Codes stand at even indices and their values after them, so the scan moves in twos. From an
  // entity's 0 code, i + 3 is its layer and, for the LINE, i + 5 its first X.
  for (std::size_t i = 4; i + 1 < t.size(); i += 2) {
    if (t[i] == "0" && t[i + 1] == "VERTEX") {
      ++vertici;
      EXPECT_EQ(t[i + 3], "camma");
    }
    if (t[i] == "0" && t[i + 1] == "LINE") {
      ++linee;
      EXPECT_EQ(t[i + 3], "0");
      EXPECT_EQ(std::stod(t[i + 5]), 40.0);
      EXPECT_EQ(t[i + 11], "0.0");
    }
  }
  EXPECT_EQ(vertici, 5);
  EXPECT_EQ(linee, 1);
  EXPECT_EQ(t[t.size() - 3], "ENDSEC");
  EXPECT_EQ(t.back(), "EOF");
  // Read by an independent reader when one is installed.
  // Debian's interpreter, where python3-ezdxf installs the reader.
  const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  // A non-zero result means that the interpreter or the module is not there; this part is then
  // skipped and the checks above stand alone.
  if (std::system((python + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0) {
    const std::string py =
        "import ezdxf,sys\n"
        "d=ezdxf.readfile(sys.argv[1]);m=d.modelspace()\n"
        "p=[e for e in m if e.dxftype()=='POLYLINE'];l=[e for e in m if e.dxftype()=='LINE']\n"
        "assert len(p)==1 and p[0].dxf.layer=='CAMMA' and p[0].is_closed\n"
        "v=list(p[0].vertices);assert len(v)==5 and abs(v[0].dxf.location[0]-40)<1e-6\n"
        "assert len(l)==1 and l[0].dxf.layer=='0' and tuple(l[0].dxf.end)[:2]==(0,0)\n";
    // The unnamed stream is destroyed at the end of the statement, so the script is flushed and
    // closed before the interpreter opens it.
    std::ofstream((dir / "leggi.py").string()) << py;
    const std::string c = python + " " + (dir / "leggi.py").string() + " " + (dir / "Profilo.DXF").string();
    EXPECT_EQ(std::system(c.c_str()), 0);
  }
  // A file that cannot be written.
  bool fallito = false;
  SAVE_CAMMA_DXF((dir / "no" / "x.dxf").string(), U_PROFILO, fallito);
  EXPECT_TRUE(fallito);
}

// The cam window's W on a full disk: the drawing is not put in place, the old file stays
// byte for byte and the person is told which file and why.
TEST_F(Tools, ADxfOfTheProfileOnAFullDiskKeepsTheOldFile) {
  camma(5, [](double) { return Moto{0, 0, 0}; });
  const std::string file = (dir / "Profilo.dxf").string();
  std::ofstream(file, std::ios::binary) << "disegno di prima\r\n";
  ui.dialog_press(1);
  ui.file_answers.push_back(file);
  ui.box_answers.push_back(IDYES);  // the file is there: replaced
  ui.box_answers.push_back(IDOK);   // the failure told
  // The fault is set on closing, where buffered data may first fail to reach the disk. It is armed
  // after camma() so that the fixture's own files are not hit, and disarmed as soon as the window
  // returns.
  fio::inject_fault(fio::Fault::Close, 0, ENOSPC);
  traca("W");
  fio::inject_fault(fio::Fault::None, 0, 0);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "disegno di prima\r\n");
  int detti = 0;
  for (const auto& b : ui.shown)
    detti += b.kind == "box" && b.text.find(file) != std::string::npos && b.text.find("disco pieno") != std::string::npos;
  EXPECT_EQ(detti, 1);
}

TEST_F(Tools, QueryByTypedAngleShowsTheRecord) {
  // Kind 3 takes its inputs as D, T, AT, ANG, E, so PROF2 and TRACA below get 100, 0, 60, 0 for T,
  // AT, E and ANG. The rocker makes the displacement an angle.
  SET_INPUTDATI_CEDENTE(3, std::vector<float>{20, 100, 0, 0, 60});
  SET_TIPO_CEDENTE(3);
  SET_VERSO_ROTAZ(true);
  SET_OMEGA(RAD(wd));
  LEGINP.PASSO(1) = 1;  // 60 degrees a step
  // The rocker turns 0.1 rad for each cam radian, which makes the expected values easy to work
  // out.
  scrivi_tabella("moto.bin", 7, 360, wd, [](double th) { return Moto{0.1 * th, 0.1, 0}; });
  ASSERT_EQ(fio::open(umoto, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  ASSERT_EQ(fio::open(U_PROFILO, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  int s = -1;
  PROF2(0, 0, 1, 100, 0, 60, 0, s, umoto, U_PROFILO, est, wd);
  ASSERT_EQ(s, 0);
  const auto p = profilo();
  // 100 degrees lies between samples 1 (60) and 2 (120), beyond half a step of 60:
  // the first beyond it; 121 is within half a step of 120; 400 is past the last.
  platform::script_keys().text("?A");
  ui.dialog_set_text(1353, "100");
  ui.dialog_press(1);
  ui.box_answers.push_back(IDOK);
  platform::script_keys().text("A");
  ui.dialog_set_text(1353, "400");
  ui.dialog_press(1);
  platform::script_keys().key(27);
  platform::script_keys().text("G");
  ui.box_answers.push_back(IDYES);
  stato = 0;
  TRACA(0, 0, 1, 100, 0, 60, 0, stato, umoto, U_PROFILO, est, wd, angrot);
  // Typing 100 selects record 2: it is 40 degrees from 60, more than the half step of 30, but 20
  // from 120.
  const RecordProfilo& r = p[2];
  // Record 2 is 2 steps of 1 s on. Its displacement is 0.1 x 2.0944 rad = 12 degrees and its speed
  // 0.1 x 1.0472 rad/s = 0.105. Thrust and pressure are 0 because SetUp marks the kinetostatic
  // results as absent.
  const std::string want = "ANGOLO CAMMA        =" + fio::fmt_f(r.TETA, 10, 3) + " [gradi]    \n" +
                           "TEMPO               =     2.000 [s]        \n" +
                           "RAGGIO DI CURVATURA =" + fio::fmt_f(r.RHO, 10, 3) + " [mm]       \n" +
                           "ANGOLO DI PRESSIONE =" + fio::fmt_f(r.PRESS, 10, 3) + " [gradi]    \n" +
                           "SPINTA SULLA CAMMA  =     0.000 [N]        \n" +
                           "PRESSIONE DI HERTZ  =     0.000 [MPa]      \n" +
                           "SPOSTAMENTO CEDENTE =    12.000 [gradi]    \n" +
                           "VELOCITA'   CEDENTE =     0.105 [rad/sec]  \n" +
                           "ACCELERAZ.  CEDENTE =     0.000 [rad/sec**2]";
  EXPECT_EQ(box(0), want);
  // The angle of 400 opened no box of values, so the first query's box and the closing question
  // are the two.
  EXPECT_EQ(boxes().size(), 2u);  // and the question of G
  // The marks are gone: every exclusive-or line was drawn twice.
}

TEST_F(Tools, PlotSheetOfTheFourAreas) {
  camma(13, alzata);
  ui.dialog_press(1);                 // A4
  ui.dialog_set_text(1353, "2");      // scale 1:2
  ui.dialog_press(1);
  ui.file_answers.push_back((dir / "camma.plt").string());
  traca("P");
  const auto l = righe((dir / "camma.plt").string());
  ASSERT_FALSE(l.empty());
  std::string tutto;
  for (const auto& s : l) tutto += s + "\n";
  // LB is the plotter language's label instruction, so these searches find text written on the
  // sheet.
  EXPECT_NE(tutto.find("LB VARLO  --  PROFILATURA CAMME -- "), std::string::npos);
  EXPECT_NE(tutto.find("LB Scala  1: "), std::string::npos);
  EXPECT_NE(tutto.find("LBCEDENTE A PUNTERIA A ROTELLA"), std::string::npos);
  EXPECT_NE(tutto.find("LB ANGOLO DI PRESSIONE   [gradi]"), std::string::npos);
  EXPECT_NE(tutto.find("LBRaggio camma min, med, max [mm]: "), std::string::npos);
  EXPECT_NE(tutto.find("LB LEGGE DI MOTO "), std::string::npos);
  // The follower block that PRINCE1 builds ends with this question to the user; it must not be
  // drawn on the sheet.
  EXPECT_EQ(tutto.find("TUTTO OK"), std::string::npos);
}

TEST(Prince1, FollowerBlockOfTheRockingRoller) {
  // There is no fixture here, so the test clears the follower store itself.
  DEFCED = Defced{};
  SET_INPUTDATI_CEDENTE(3, std::vector<float>{20, 100, 30, 15, 60});
  SET_TIPO_CEDENTE(3);
  SET_VERSO_ROTAZ(false);
  float R = 0, T = 0, AT = 0, E = 0, ANG = 0, V = 0;
  GET_OLD_COMMON(3, R, T, AT, E, ANG, V);
  // The block lists the values in its own order: radius 10, rocker length E = 60, its angle ANG =
  // 15, frame T = 100 and AT = 30. The final NUL is part of the returned string and counts in the
  // comparison.
  const std::string want = std::string("CEDENTE A BILANCIERE A ROTELLA\n") +
                           "RAGGIO DELLA ROTELLA [mm] .........  =" + fio::fmt_f(R, 8, 3) + "\n" +
                           "LUNGHEZZA DEL BILANCIERE [mm] .....  =" + fio::fmt_f(E, 8, 3) + "\n" +
                           "ANGOLO INIZIALE DEL BILANCIERE [gr]  =" + fio::fmt_f(ANG, 8, 3) + "\n" +
                           "LUNGHEZZA DEL TELAIO [mm] .........  =" + fio::fmt_f(T, 8, 3) + "\n" +
                           "ANGOLO DEL TELAIO CON L\x60ORIZZ. [gr]  =" + fio::fmt_f(AT, 8, 3) + "\n" +
                           "VERSO DI ROTAZIONE DELLA CAMMA ANTIORARIO\n  \n TUTTO OK [S/N] ? > " + '\0';
  EXPECT_EQ(PRINCE1(), want);
  EXPECT_EQ(R, 10.0f);
  EXPECT_EQ(T, 100.0f);
  SET_TIPO_CEDENTE(0);
  EXPECT_EQ(PRINCE1(), "");
}

TEST_F(Tools, PlotSheetScaleRadiiAndLetters) {
  // Three profile records at radii 40, 50 and 60 mm; a law area whose letter spacing
  // computes to 0.
  SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 0});
  SET_TIPO_CEDENTE(1);
  ASSERT_EQ(fio::open(U_PROFILO, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  fio::Record rec;
  for (int i = 0; i < 3; ++i) {
    // The record buffer is used again for each row; without clearing, the fields of the previous
    // row would stay in front. The order and width of the fields must be those
    // LEGGI_RECORD_PROFILO reads: a float, two doubles, three floats, three doubles.
    rec.clear();
    rec.put(float(10 * i));
    rec.put(40.0 + 10 * i);
    rec.put(0.0);
    rec.put(0.0f);
    rec.put(40.0f);
    rec.put(0.0f);
    rec.put(0.0);
    rec.put(0.0);
    rec.put(0.0);
    rec.write(U_PROFILO);
  }
  scrivi_tabella("moto.bin", 3, 20, 10, [](double th) { return Moto{th, 1, 0}; });
  ASSERT_EQ(fio::open(umoto, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  FArray<float, Dim<1, 4>, Dim<1, 4>> V;
  // A start and a width: -100 and 200 make the profile's window run from -100 to 100, in X and
  // then in Y.
  V(1, 1) = -100;
  V(2, 1) = 200;
  V(3, 1) = -100;
  V(4, 1) = 200;
  for (int k = 2; k <= 4; ++k) {
    V(1, k) = 0;
    V(2, k) = 2;  // 0.25 (2 - 0) / (1 s x 10 deg/s): spacing 0, taken as 1
    V(3, k) = -1;
    V(4, k) = 1;
  }
  auto foglio = [&](bool quattro, int area, const std::string& file, const char* scala) {
    ui.dialog_press(1);  // A4
    // The scale is asked for when the sheet holds the profile, as areas 0 and 1 do here. For the
    // law alone no answer is queued, since a leftover one would fail TearDown.
    if (area <= 1) {
      ui.dialog_set_text(1353, scala);
      ui.dialog_press(1);
    }
    ui.file_answers.push_back((dir / file).string());
    PTRACA(0, 0, 0, umoto, U_PROFILO, 20, 1, 1, 10, quattro, false, 0, V, area);
    std::ifstream f(dir / file);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  const std::string a = foglio(true, 0, "a.plt", "2");
  EXPECT_NE(a.find("LBRaggio camma min, med, max [mm]:   40.00  50.00  60.00"), std::string::npos);
  // The centre cross spans w / 4 of the profile window: at 1:2 on the 1342 tenths of
  // a millimetre of the half A4 sheet the user window is 268.4 mm wide.
  const std::size_t p = a.find("SP1 \r\nPU", a.find("Scala  1: "));
  ASSERT_NE(p, std::string::npos);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(a.c_str() + p, "SP1 \r\nPU%d,%d\r\nPD%d,%d", &x1, &y1, &x2, &y2), 4);
  // The cross is a quarter of 200, 50 mm, and the sheet has about 4.02 plotter units to a tenth of
  // a millimetre. A window of 268.4 mm makes the cross about 1005 units long; one unit of rounding
  // moves the result by about 0.27, hence the tolerance of 0.3.
  const double uw = (200.0 / 4) * (1342 * 4.02) / double(x2 - x1);
  EXPECT_NEAR(uw, 268.4, 0.3);
  // Law alone: every point but the first of each curve gets its letter.
  const std::string b = foglio(false, 4, "b.plt", "");
  int s = 0, v = 0, acc = 0;
  // A curve's letter is a label of one character, closed at once by the end-of-text code. Checking
  // for that code keeps out longer labels that begin with the same letter.
  for (std::size_t q = b.find("LBS"); q != std::string::npos; q = b.find("LBS", q + 1)) s += b[q + 3] == '\x03';
  for (std::size_t q = b.find("LBV"); q != std::string::npos; q = b.find("LBV", q + 1)) v += b[q + 3] == '\x03';
  for (std::size_t q = b.find("LBA"); q != std::string::npos; q = b.find("LBA", q + 1)) acc += b[q + 3] == '\x03';
  EXPECT_EQ(s, 2);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(acc, 2);
  EXPECT_EQ(b.find("PROFILATURA CAMME"), b.rfind("PROFILATURA CAMME"));
  EXPECT_EQ(b.find("Raggio camma"), std::string::npos);
}

TEST_F(Tools, PointFileThatCannotBeOpenedIsReported) {
  camma(13, [](double) { return Moto{0, 0, 0}; });
  ui.dialog_press(1);
  // The folder does not exist, so the failure comes on opening, after the distance and the name
  // have been accepted.
  ui.file_answers.push_back((dir / "manca" / "p.cmm").string());
  ui.box_answers.push_back(IDOK);
  traca("W");
  EXPECT_EQ(box(0), "Impossibile aprire il file " + (dir / "manca" / "p.cmm").string());
}

TEST_F(Tools, ThrustKeysOfADriverLaw) {
  camma(13, [](double) { return Moto{0, 0, 0}; });
  RESET_DATISCELTA();
  DATISCELTA.FLAGLEGGE = LOGICO(true);
  DATISCELTA.NMOV = 1;
  // Without kinetostatic results: D says so; C runs the analysis, which refuses this
  // bare cam fixture.
  ui.box_answers.push_back(IDOK);
  ui.box_answers.push_back(IDOK);
  // D is pressed first, while there is nothing to save, and C after it. The two OKs queued above
  // serve their messages and come before the answer to G.
  traca("DC");
  EXPECT_EQ(box(0), "La pressione di contatto non e' stata calcolata\nSelezionare il comando [C]");
  EXPECT_EQ(box(1).find("non ancora disponibile"), std::string::npos) << box(1);
  EXPECT_FALSE(CINETOSTATICA_OK);
  // Starting from true shows that the call really reports the window as closed.
  bool aperta = true;
  ISWINDOWCAMMEOPEN(aperta);
  EXPECT_FALSE(aperta);
  // Without a driver law the two keys do nothing.
  ui.reset();
  RESET_DATISCELTA();
  traca("DC");
  EXPECT_EQ(boxes().size(), 1u);  // only the question of G
}

TEST_F(Tools, QueryOnTheProfileTakesTheEarlierOfTwoNearRecords) {
  SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 0});
  SET_TIPO_CEDENTE(1);
  LEGINP.PASSO(1) = 1;
  ASSERT_EQ(fio::open(U_PROFILO, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  // The pointer will be put at (10.1, 10.1). Record 1 is 0.14 away and record 3 is 0.22 away, so
  // both are near, and the angle of record 1 is 10.
  const double pts[5][2] = {{50, 0}, {10, 10}, {-30, 5}, {10.3, 10.2}, {0, -40}};
  fio::Record rec;
  for (int i = 0; i < 5; ++i) {
    rec.clear();
    rec.put(float(10 * i));
    rec.put(pts[i][0]);
    rec.put(pts[i][1]);
    rec.put(0.0f);
    rec.put(40.0f);
    rec.put(0.0f);
    rec.put(0.0);
    rec.put(0.0);
    rec.put(0.0);
    rec.write(U_PROFILO);
  }
  scrivi_tabella("moto.bin", 5, 40, 10, [](double) { return Moto{0, 0, 0}; });
  ASSERT_EQ(fio::open(umoto, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  // The profile alone in the whole area, window -100..100 both ways.
  S.QUATTRO = false;
  S.AREA = 1;
  S.VSCRW(1, 1) = -100;
  S.VSCRW(2, 1) = 200;
  S.VSCRW(3, 1) = -100;
  S.VSCRW(4, 1) = 200;
  SWINDO(0, 1, 0, 1);
  VWINDO(0, 1, 0, 1);
  double ax, ay, bx, by;
  gfx::device().view_to_world(0, 0, ax, ay);
  gfx::device().view_to_world(1000, 1000, bx, by);
  // The pointer position is found by inverting the device's own mapping. The picked coordinate is
  // 110.1 / 200 = 0.5505 of the area, and two view points 1000 pixels apart give the pixels for
  // each unit. The sign of by - ay takes care of an axis that runs downwards.
  const double f = (10.1 + 100) / 200;
  const int px = GFXSTATO.VLEFT + int(std::lround((f - ax) / (bx - ax) * 1000));
  const int py = GFXSTATO.VTOP + int(std::lround((f - ay) / (by - ay) * 1000));
  platform::script_keys().move(px, py);
  platform::script_keys().key('x');
  ui.box_answers.push_back(IDOK);
  platform::script_keys().key(27);
  // The query is called directly and not through the window, so there is no question of G and its
  // box is the single one.
  ASSERT_TRUE(POSIZIONE_TRACA(umoto, U_PROFILO, 10));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(box(0).substr(0, 31), "ANGOLO CAMMA        =    10.000");
}

TEST_F(Tools, ValidResultsWithoutTheDriversForcesOpenNoStressWindow) {
  camma(13, [](double) { return Moto{0, 0, 0}; });
  RESET_DATISCELTA();
  DATISCELTA.FLAGLEGGE = LOGICO(true);
  DATISCELTA.NMOV = 1;
  // The results are declared valid although this fixture has no forces on the driver, so the flag
  // alone must not be enough to open the stress window.
  CINETOSTATICA_OK = true;
  traca("C");
  bool aperta = true;
  ISWINDOWCAMMEOPEN(aperta);
  EXPECT_FALSE(aperta);
  EXPECT_EQ(boxes().size(), 1u);  // only the question of G: no file reported missing
}
