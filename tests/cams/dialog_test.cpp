// The follower and materials dialogs through the scripted user, and the cam command
// entry from a motion table to the cam window.
#include "../graphics/recorder.h"
#include "cams/filgeo.h"
#include "cams/prof.h"
#include "cams/prof2.h"
#include "cams/setced.h"
#include "cfx.h"
#include "graphics/primitives.h"
#include "platform/format.h"
#include "platform/script/script_keys.h"

using namespace cfx;
using platform::IDNO;
using platform::IDYES;

namespace {

// Returns the first control with the id, as a pointer into the vector passed in, or nullptr.
// Callers that dereference the result at once rely on the dialog having that control.
const platform::Control* ctl(const std::vector<platform::Control>& cs, int id) {
  for (const auto& c : cs)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace

// Drives the dialogs from queues: a test queues presses, texts and answers first, then makes one
// call that consumes them in order. Each dialog shown leaves its controls at start and at end for
// the checks.
class Dialogs : public Dir, public ConRegistratore {
 protected:
  platform::ScriptUi& ui = platform::script_ui();
  void SetUp() override {
    // The base goes first: it clears the follower store and the scripted user, so the defaults set
    // below start from a known state.
    Dir::SetUp();
    reset_gfxstato();
    WRITEWINDOWSIZE(1024, 768);
    platform::script_keys().reset();
    platform::script_keys().install();
    SET_COMMENT("#");
    SET_LARGHEZZA_CONTATTO(1);
    SET_MATERIALI_DEFAULT();
  }
  void TearDown() override {
    // An action or key left over means that the dialog or window ended sooner than the script
    // expected.
    EXPECT_TRUE(ui.dialog_actions.empty());
    EXPECT_EQ(platform::script_keys().pending(), 0u);
    Dir::TearDown();
  }
  // A translating roller: D 20, T 50, AT 0, E 0.
  void rotella() {
    SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 0});
    SET_TIPO_CEDENTE(1);
    SET_VERSO_ROTAZ(true);
  }
  const platform::DialogShown* shown(int id, int k = 0) const {
    // k is lowered only on a matching id, because && stops at the first false: k = 0 gives the
    // first dialog of that id, k = 1 the second, nullptr if there are fewer.
    for (const auto& d : ui.dialogs)
      if (d.id == id && k-- == 0) return &d;
    return nullptr;
  }
};

TEST_F(Dialogs, RotarySubjectOpensOnTheRocker) {
  SET_TIPO_MOVENTE(true);
  SET_TA(2);
  ui.dialog_escape();
  // Starts at a value no outcome uses, so the 0 expected below must have been written by the call.
  int r = -1;
  SET_CEDENTE(r);
  EXPECT_EQ(r, 0);
  const platform::DialogShown* d = shown(167);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, "Parametri Cedente");
  const auto* bil = ctl(d->at_start, 1317);
  ASSERT_NE(bil, nullptr);
  EXPECT_TRUE(bil->checked);
  EXPECT_FALSE(bil->enabled);
  EXPECT_FALSE(ctl(d->at_start, 1316)->enabled);
  EXPECT_EQ(ctl(d->at_start, 1315)->text, "CEDENTE A BILANCIERE");
  EXPECT_EQ(ctl(d->at_start, 1272)->text, "360.0");
  EXPECT_EQ(ctl(d->at_start, 1351)->text, "Tempo di azionamento [s]:    2.000");
  EXPECT_EQ(GET_TIPO_CEDENTE(), 0);
}

TEST_F(Dialogs, WrongDataKeepTheDialogOpen) {
  rotella();
  struct Case {
    int id;
    const char* text;
  };
  // Also values the follower file cannot hold: its fields run from -999.999 to 9999.999.
  for (const Case c : {Case{1289, "0"}, Case{1272, "0"}, Case{1266, "abc"}, Case{1291, "-1000"},
                       Case{1289, "1e39"}, Case{1266, "10000"}, Case{1290, "-1e39"}}) {
    SCOPED_TRACE(c.id);
    // Clears the box of the previous case, so the count of one below belongs to this case alone.
    ui.reset();
    // 1e39 and -1e39 also exceed the range of a float, about 3.4e38.
    ui.dialog_set_text(c.id, c.text);
    ui.dialog_press(1334);
    // The refused press leaves the dialog open, so a further action has to end it.
    ui.dialog_escape();
    int r = -1;
    SET_CEDENTE(r);
    EXPECT_EQ(r, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "I dati immessi non sono corretti");
    // The refused text never reaches the store, not even in the cases typed into the frame length
    // field 1289.
    EXPECT_EQ(DEFCED.T_PUNTERIA, 50.0f);
  }
  // A roller diameter of 0 and a negative eccentricity are accepted; Conferma stores.
  ui.reset();
  ui.dialog_set_text(1266, "0");
  ui.dialog_set_text(1291, "-5");
  ui.dialog_set_checked(1321, true);
  ui.dialog_set_text(1272, "180");
  ui.dialog_press(1);
  int r = -1;
  SET_CEDENTE(r);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(DEFCED.RAGGIOROTELLA, 0.0f);
  EXPECT_EQ(DEFCED.ECCENTRICITA, -5.0f);
  EXPECT_FALSE(IS_ORARIA());
  float a = 0;
  GET_ANGROT(a);
  EXPECT_EQ(a, 180.0f);
}

TEST_F(Dialogs, MaterialChosenThenCancelledRestoresTheValues) {
  {
    std::ofstream f(dir / "varlo.mtr");
    f << "@BUTTONNAME\nGhisa\n@MODULOELASTCAMMA\n100000\n@PLIMITE\n300\n";
  }
  // The block above has closed the stream, so the whole file is on disk before it is read.
  LOADFILEMATERIALI();
  // Five different values, so that one left unrestored or swapped with another shows up.
  SET_MATERIALI_CEDCAM(1, 2, 3, 4);
  SET_PRESSLIMITE(5);
  rotella();
  ui.dialog_press(1322);
  ui.dialog_select(1350, 1);
  ui.dialog_press(2);
  ui.dialog_escape();
  int r = -1;
  SET_CEDENTE(r);
  const platform::DialogShown* d = shown(168);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(ctl(d->at_start, 1350)->items, std::vector<std::string>{"Ghisa"});
  // The choice did fill the modulus field before the cancel, so the restored values below are not
  // due to a choice that did nothing.
  EXPECT_EQ(ctl(d->at_end, 1299)->text, fio::fmt_f(100000, 15, 3));
  float ec, ed, mc, md, p;
  GET_MATERIALI_CEDCAM(ec, ed, mc, md);
  GET_PRESSLIMITE(p);
  EXPECT_EQ((std::array<float, 5>{ec, ed, mc, md, p}), (std::array<float, 5>{1, 2, 3, 4, 5}));
}

TEST_F(Dialogs, MaterialsRefuseANonPositiveModulusAndAPoissonNumberUpToOne) {
  rotella();
  for (auto [id, text] : {std::pair{1299, "-206845"}, std::pair{1300, "1"}, std::pair{1324, "0"}}) {
    ui.dialog_set_text(id, text);
    ui.dialog_press(1);
    ui.dialog_press(2);  // the contact dialog stayed open: cancel it
  }
  ui.dialog_press(1322);  // accepted values
  ui.dialog_set_text(1324, "-2");
  ui.dialog_set_text(1298, "100000");
  ui.dialog_press(1);
  ui.dialog_escape();
  // Each pair of actions above runs in its own contact dialog.
  std::deque<platform::DialogAction> q;
  // Puts a press of 1322, which opens the contact dialog, before each group of text, confirm,
  // cancel. The 14 queued actions become 17: three groups of four, then the last five unchanged.
  for (int i = 0; i < 3; ++i) {
    q.push_back({platform::DialogAction::Press, 1322, "", 0});
    for (int k = 0; k < 3; ++k) {
      q.push_back(ui.dialog_actions.front());
      ui.dialog_actions.pop_front();
    }
  }
  for (auto& a : ui.dialog_actions) q.push_back(a);
  ui.dialog_actions = q;
  int r = -1;
  SET_CEDENTE(r);
  const auto b = boxes();
  ASSERT_EQ(b.size(), 3u);
  for (const auto& t : b) EXPECT_EQ(t, "I dati immessi non sono corretti");
  float ec, ed, mc, md, w;
  GET_MATERIALI_CEDCAM(ec, ed, mc, md);
  GET_LARGHEZZA_CONTATTO(w);
  EXPECT_EQ(ed, 100000.0f);
  EXPECT_EQ(ec, 206845.0f);
  EXPECT_EQ(w, 1.0f);  // a negative width passes the check, is not stored
}

TEST_F(Dialogs, CaricaOfARockerFileForATranslatingSubject) {
  rotella();
  SET_TIPO_MOVENTE(false);
  {
    bool ok = false;
    // Kind 3 is set just long enough to write a rocker file; the subject is back to kind 1 before
    // the dialog opens.
    SET_TIPO_CEDENTE(3);
    float R, T, AT, E, ANG, V;
    SET_INPUTDATI_CEDENTE(3, std::vector<float>{10, 80, 0, 120, 50});
    GET_OLD_COMMON(3, R, T, AT, E, ANG, V);
    M_SALGEO(ok, (dir / "b.cam").string(), "b", "", "", "", V, 3, R, T, AT, E, ANG, R);
    SET_TIPO_CEDENTE(1);
  }
  ui.file_answers.push_back((dir / "b.cam").string());
  ui.box_answers.push_back(IDYES);  // "a follower is in memory"
  ui.dialog_press(1328);
  ui.dialog_escape();
  int r = -1;
  SET_CEDENTE(r);
  const auto b = boxes();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1], "Il cedente deve essere una punteria");
  const platform::DialogShown* d = shown(167);
  // Still the roller's 50, not the 80 of the rejected file.
  EXPECT_EQ(ctl(d->at_end, 1289)->text, fio::fmt_f(50, 15, 4));
}

class Entry : public Dialogs {
 protected:
  void tabella(int n) {
    // One turn at 360 deg/s lasts 1 s: a rise of 10 over the first half, then a rest. With 37
    // samples the step is 10 degrees. The table stays open on unit 31, which the tests hand to
    // PROF.
    scrivi_tabella("moto.bin", n, 360, 360, [](double th) { return armonica(th, 10, PI); });
    ASSERT_EQ(fio::open(31, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  }
  std::string profilo() const { return "profil." + PID.str(); }
};

TEST_F(Entry, CancelledDialogEndsWithStatusOne) {
  tabella(5);
  ui.dialog_escape();
  int r = 0;
  PROF(false, 0, 0, 1, 31, r);
  EXPECT_EQ(r, 1);
  ASSERT_TRUE(fs::exists(profilo()));
  EXPECT_EQ(fs::file_size(profilo()), 0u);
  EXPECT_FALSE(fs::exists("-ultimo-.cam"));
}

TEST_F(Entry, NoActuationTimeIsToldAfterTheDialog) {
  tabella(5);
  rotella();
  ui.dialog_press(1334);
  int r = 0;
  PROF(false, 0, 0, 0, 31, r);
  EXPECT_EQ(r, 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], "ERR: il tempo di azionamento e' nullo");
  // The dialog was shown, so the zero time passed as fourth argument is refused only after it
  // closes.
  EXPECT_NE(shown(167), nullptr);
}

TEST_F(Entry, ProfilaDrawsTheCamAndVGoesBack) {
  tabella(37);
  rotella();
  ui.dialog_press(1334);
  platform::script_keys().text("V");
  ui.box_answers.push_back(IDYES);
  int r = 0;
  PROF(false, 0, 0, 1, 31, r);
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(fs::exists("-ultimo-.cam"));
  // Each record carries a 4-byte length before and after its data, hence the 8.
  EXPECT_EQ(fs::file_size(profilo()), 37u * (BYTES_RECORD_PROFILO + 8));
  float w = 0;
  GET_OMEGA(w);
  // 360 degrees in the 1 s passed to PROF.
  EXPECT_NEAR(w, 2 * PI, 1e-4);
  float rf = 0;
  GET_RAGGIOFRESA(rf);
  // Half the roller diameter of 20.
  EXPECT_EQ(rf, 10.0f);
}

// The follower kept for the next run cannot be written (a folder of its name): Profila
// says which file and why, and stops.
TEST_F(Entry, AFollowerThatCannotBeKeptIsTold) {
  tabella(37);
  rotella();
  fs::create_directory("-ultimo-.cam");
  ui.dialog_press(1334);
  int r = 0;
  PROF(false, 0, 0, 1, 31, r);
  ASSERT_FALSE(boxes().empty());
  // rfind from position 0 tests the beginning only; the message may go on after it.
  EXPECT_EQ(boxes()[0].rfind("Il file -ultimo-.cam non e' stato scritto (il nome e' quello di una cartella)", 0), 0u)
      << boxes()[0];
  EXPECT_TRUE(fs::is_directory("-ultimo-.cam"));
}

TEST_F(Entry, ConfermaWritesNoCopyAndMRecomputes) {
  tabella(9);
  rotella();
  ui.dialog_press(1);  // Conferma: stored, nothing profiled
  int r = 0;
  PROF(false, 0, 0, 1, 31, r);
  EXPECT_EQ(r, 1);
  EXPECT_FALSE(fs::exists("-ultimo-.cam"));
  // Profila, M, Profila with a new frame length, G and Yes.
  ui.dialog_press(1334);
  ui.dialog_set_text(1289, "60");
  ui.dialog_press(1334);
  // M at the first cam window returns to the dialog, where the new length is typed; G answers the
  // second window, and its question takes the Yes.
  platform::script_keys().text("MG");
  ui.box_answers.push_back(IDYES);
  PROF(false, 0, 0, 1, 31, r);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(DEFCED.T_PUNTERIA, 60.0f);
  ASSERT_EQ(fio::open(32, profilo(), "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
  RecordProfilo p{};
  int ios = 0;
  int n = 0;
  while (LEGGI_RECORD_PROFILO(32, p, ios)) ++n;
  // Two profiles were computed in this call, yet 9 records remain and not 18: the second replaces
  // the first.
  EXPECT_EQ(n, 9);
  fio::rewind(32);
  LEGGI_RECORD_PROFILO(32, p, ios);
  // The old length of 50 would give 40 here.
  EXPECT_NEAR(p.X, 50, 1e-3);  // T 60 less the roller
}

TEST_F(Entry, ProfilaWithoutRollerOrFlatProfilesNothing) {
  tabella(5);
  // rotella() is not called, so the store is still as the fixture reset it.
  ui.dialog_press(1334);  // no kind chosen: accepted as kind 0
  int r = 0;
  PROF(false, 0, 0, 1, 31, r);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(GET_TIPO_CEDENTE(), 0);
  EXPECT_EQ(fs::file_size(profilo()), 0u);
  EXPECT_FALSE(fs::exists("-ultimo-.cam"));
  // Nothing is profiled and the user is told nothing; status 1 is the only sign.
  EXPECT_TRUE(boxes().empty());
}
