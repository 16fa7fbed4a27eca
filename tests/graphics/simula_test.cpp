/*
 * Runs the SIMULA command from start to end with scripted input and checks the time and geometry
 * it leaves behind. A test writes a positions file, queues keys, dialog values and box answers,
 * and only then calls SIMULA, which takes them from the queues while it runs. Results are read
 * from TEMPO, DATAB and CINEMATICA_OK, and from the boxes and dialogs the scripted interface
 * recorded. The last test stands apart: it checks the two-colour polyline with the recording
 * device.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "graphics/simula.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/ui.h"
#include "platform/units.h"
#include "recorder.h"

namespace fs = std::filesystem;

namespace {

// Crank 1-2 on a frame hinge; the positions file holds three steps of node 2 on a
// circle of radius 10 (node 1 stays at the origin).
struct Passo {
  float t, x2, y2;
};
// Quarter turns put node 2 at a different point in each step, so its coordinates alone tell which
// step was kept.
const Passo PASSI[] = {{0.0f, 10, 0}, {0.1f, 0, 10}, {0.2f, -10, 0}};

// One record as the analysis writes it: jam marker, time, x and y of every node.
void scrivi_posizioni(const std::vector<Passo>& passi, int nodi = 2) {
  std::ofstream f(NOMEXY.str(), std::ios::binary);
  for (const Passo& p : passi) {
    std::vector<float> v = {p.t, 0, 0, p.x2, p.y2};
    // With two nodes the five values stay as they are. With one node only the time and node 1
    // remain, which makes a record too short for the two-node mechanism of the fixture.
    v.resize(std::size_t(1 + 2 * nodi));
    // Payload length in bytes, written both before and after the payload: a 4-byte marker plus
    // five floats gives 24, so a whole record takes 32 bytes.
    uint32_t n = uint32_t(4 + 4 * v.size());
    int32_t marca = 0;
    f.write(reinterpret_cast<const char*>(&n), 4);
    f.write(reinterpret_cast<const char*>(&marca), 4);
    f.write(reinterpret_cast<const char*>(v.data()), std::streamsize(4 * v.size()));
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
}

struct Simula : ::testing::Test {
  fs::path dir, prima;
  void SetUp() override {
    // Kept so that TearDown can leave the temporary directory before deleting it.
    prima = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_sim_");
    fio::close_all();
    platform::reset_runtime();
    gfx::set_device(nullptr);
    platform::script_ui().reset();
    platform::script_keys().reset();
    // Installed after the reset; TearDown takes the input hook out again so that later tests do
    // not read scripted keys.
    platform::script_keys().install();
    RESET_KEYS();
    RESET_DATAB();
    RESET_KIN();
    reset_leginp();
    RESET_STATE();
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(0, 0);
    WRITEWINDOWSIZE(400, 306);
    SWINDO(0, 1, 0, 1);
    DWINDO(-20, 20, -15, 15);
    // A relative name, so the file lands in the temporary directory entered above.
    NOMEXY = "xy.prova";
    DATAB.NNODI(1) = 2;
    DATAB.KOD(1, 1) = 1;
    DATAB.KOD(2, 1) = 4;
    DATAB.IPEN(2, 1) = 1;
    // Node 2 starts where step 1 puts it, at (10, 0). Tests that expect an untouched geometry look
    // for this point.
    DATAB.XM(2, 1) = 10;
    CINEMATICA_OK = true;
    PASSO_PASSO = false;
  }
  void TearDown() override {
    platform::set_input_hook(nullptr);
    platform::script_keys().reset();
    // Files are closed and the old directory restored before the temporary one is removed.
    fio::close_all();
    PASSO_PASSO = false;
    fs::current_path(prima);
    fs::remove_all(dir);
  }
  platform::ScriptKeys& tasti() { return platform::script_keys(); }
  // A value typed in the next value dialog and confirmed.
  void rispondi(const std::string& v) {
    platform::script_ui().dialog_set_text(ID_VALORE, v);
    platform::script_ui().dialog_press(platform::IDOK);
  }
  // The user keeps the shown position: W, then Yes.
  void tieni() {
    tasti().key('W');
    // The answer is queued in advance, for the confirmation box that W brings up.
    platform::script_ui().box_answers.push_back(platform::IDYES);
  }
  std::vector<std::string> scatole() {
    std::vector<std::string> v;
    for (const auto& s : platform::script_ui().shown)
      if (s.kind == "box") v.push_back(s.text);
    return v;
  }
  // Checks the model's own coordinates, which take the shown position only after W and Yes.
  void posizione_nodo2(float x, float y) {
    EXPECT_FLOAT_EQ(DATAB.XM(2, 1), x);
    EXPECT_FLOAT_EQ(DATAB.YM(2, 1), y);
  }
};

TEST_F(Simula, StepModeRightArrowAtTheLastStepStaysAndWKeepsTheShownPosition) {
  scrivi_posizioni({PASSI[0], PASSI[1], PASSI[2]});
  PASSO_PASSO = true;
  for (int i = 0; i < 4; ++i) tasti().ext("Right");  // steps 2, 3, then 3 again twice
  tieni();
  SIMULA();
  // No key left over shows that the command used every arrow and did not end early.
  EXPECT_EQ(tasti().pending(), 0u);
  EXPECT_FLOAT_EQ(TEMPO, 0.2f);
  posizione_nodo2(-10, 0);
  EXPECT_FLOAT_EQ(DATAB.XM(1, 1), 0);
  // Keeping a position changes the geometry, so the flag set in SetUp must have dropped.
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_TRUE(PASSO_PASSO);  // the setting carries over to the next S
  bool aperto = false;
  int unita = 0;
  fio::inquire_file(NOMEXY.str(), aperto, unita);
  EXPECT_EQ(unita, 0);  // the positions file was closed
}

TEST_F(Simula, StepModeLeftArrowGoesBackAndAtTheFirstStepShowsItAgain) {
  scrivi_posizioni({PASSI[0], PASSI[1], PASSI[2]});
  PASSO_PASSO = true;
  struct Caso {
    std::vector<const char*> frecce;
    float t, x, y;
  } casi[] = {{{"Right", "Right", "Left"}, 0.1f, 0, 10}, {{"Left", "Left"}, 0.0f, 10, 0}};
  // The cases share one model: the first leaves node 2 at (0, 10), so finding (10, 0) after the
  // second proves that step 1 was really written back.
  for (const Caso& c : casi) {
    for (const char* f : c.frecce) tasti().ext(f);
    tieni();
    SIMULA();
    EXPECT_FLOAT_EQ(TEMPO, c.t);
    posizione_nodo2(c.x, c.y);
  }
}

TEST_F(Simula, AJumpToATimeShowsTheFirstStepAtOrAfterItAndBeyondTheAnalysisTheLast) {
  scrivi_posizioni({PASSI[0], PASSI[1], PASSI[2]});
  struct Caso {
    const char* tempo;
    float t, x, y;
  } casi[] = {{"99", 0.2f, -10, 0}, {"0.05", 0.1f, 0, 10}, {"0.1", 0.1f, 0, 10}, {"0", 0.0f, 10, 0}};
  for (const Caso& c : casi) {
    // The times cover past the end (99 gives 0.2), between steps (0.05 gives 0.1), exactly on a
    // step, and the start.
    PASSO_PASSO = true;
    tasti().key('T');  // in step mode, a key that stops the run
    rispondi(c.tempo);
    tieni();
    SIMULA();
    EXPECT_FLOAT_EQ(TEMPO, c.t) << c.tempo;
    posizione_nodo2(c.x, c.y);
    EXPECT_TRUE(PASSO_PASSO);
  }
}

TEST_F(Simula, AKeyStopsTheContinuousRunAndGEndsTheCommand) {
  scrivi_posizioni({PASSI[0], PASSI[1], PASSI[2]});
  CHPRES('g');  // waiting when the first step is drawn
  SIMULA();
  EXPECT_FLOAT_EQ(TEMPO, 0.0f);
  posizione_nodo2(10, 0);  // nothing kept
  EXPECT_TRUE(CINEMATICA_OK);
  // No box at all means the question about keeping the position was never asked.
  EXPECT_TRUE(scatole().empty());
}

TEST_F(Simula, RefusingToKeepThePositionLeavesTheGeometryAndAsksAgain) {
  scrivi_posizioni({PASSI[0], PASSI[1]});
  PASSO_PASSO = true;
  tasti().ext("Right");
  tasti().key('W');
  platform::script_ui().box_answers.push_back(platform::IDNO);
  // Without this key the command would still be waiting at its prompt after the refusal.
  tasti().key('G');  // at the command prompt again
  SIMULA();
  EXPECT_EQ(tasti().pending(), 0u);
  posizione_nodo2(10, 0);
  EXPECT_TRUE(CINEMATICA_OK);
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_NE(scatole()[0].find("Aggiorno la posizione corrente"), std::string::npos);
}

TEST_F(Simula, PositionsFileFaultsEndTheCommandWithTheirMessageAndKeepTheGeometry) {
  struct Caso {
    const char* nome;
    void (*prepara)();
    const char* messaggio;
  } casi[] = {
      {"manca", [] {}, "Mancano i files delle leggi di moto\ne' impossibile simulare il movimento !!"},
      {"vuoto", [] { std::ofstream(NOMEXY.str(), std::ios::binary); }, "ERRORE:FILE XY.DAT VUOTO"},
      {"troncato",
       [] {
         // Two records take 64 bytes; cutting 6 removes the closing length and the last 2 bytes of
         // the second payload, while the first record stays whole.
         scrivi_posizioni({PASSI[0], PASSI[1]});
         fs::resize_file(NOMEXY.str(), fs::file_size(NOMEXY.str()) - 6);
       },
       "ERRORE NELLA LETTURA DEL FILE XY.DAT"},
      {"corto", [] { scrivi_posizioni({PASSI[0]}, 1); }, "ERRORE NELLA LETTURA DEL FILE XY.DAT"},
  };
  for (const Caso& c : casi) {
    // The file of the previous case must go, since the first case needs none; the reset below
    // clears old boxes so that the count of one belongs to this case.
    fs::remove(NOMEXY.str());
    platform::script_ui().reset();
    c.prepara();
    SIMULA();
    ASSERT_EQ(scatole().size(), 1u) << c.nome;
    EXPECT_NE(scatole()[0].find(c.messaggio), std::string::npos) << c.nome << ": " << scatole()[0];
    posizione_nodo2(10, 0);
    EXPECT_TRUE(CINEMATICA_OK);
  }
}

TEST_F(Simula, SettingsAreAskedAgainOutOfRangeAndTheAnimationRestarts) {
  scrivi_posizioni({PASSI[0], PASSI[1], PASSI[2]});
  PASSO_PASSO = true;
  // Step 1, then N (rewind, command prompt), D with its four questions, the
  // restart in step mode at step 1, G to end.
  tasti().key('N');
  tasti().key('D');
  // Out of range, so the same question comes back and takes the 20 that follows.
  rispondi("-1");
  for (const char* v : {"20", "2", "1", "0"}) rispondi(v);
  tasti().ext("Right");
  tasti().key('G');
  SIMULA();
  EXPECT_EQ(tasti().pending(), 0u);
  EXPECT_TRUE(platform::script_ui().dialog_actions.empty());  // 20 was asked again
  // Four questions plus the one repeated after -1.
  EXPECT_EQ(platform::script_ui().dialogs.size(), 5u);
  EXPECT_FLOAT_EQ(TEMPO, 0.1f);          // the restart began again at the first step
}

TEST(PolylineCol, PenValuesChooseMoveFirstOrSecondColour) {
  Registratore reg;
  gfx::set_device(&reg);
  static ClistSimula c;
  const float punti[][3] = {{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 1}};
  // Indices start at 1: j picks x, y or pen, and k picks the point.
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 3; ++j) c(j, k) = punti[k - 1][j - 1];
  // Pen 0 moves, pen 1 draws in the first colour, 3, and pen 2 in the second, 1.
  POLYLINECOL(c, 4, 3, 1);
  // The recorder is a local object, so it is detached before the assertion below, which can leave
  // the test early.
  gfx::set_device(nullptr);
  ASSERT_EQ(reg.segmenti.size(), 3u);
  EXPECT_EQ(reg.segmenti[0].colore, 3);
  EXPECT_EQ(reg.segmenti[1].colore, 1);
  EXPECT_EQ(reg.segmenti[2].colore, 3);
  EXPECT_EQ(reg.col, 3);
}

}  // namespace
