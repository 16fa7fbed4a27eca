// A text file far longer than a line may be, without a line end: every text reader
// refuses it with the message it gives for a line it cannot read, keeps what it held,
// and reads no further into the file than a line may hold (the settings and registry
// readers read through it, for the lines after it).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/palette.h"
#include "cams/defced.h"
#include "cams/filgeo.h"
#include "diagrams/grafcin.h"
#include "digitize/tablet.h"
#include "files/archlist.h"
#include "files/directories.h"
#include "files/transfer.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "forces/tabfile.h"
#include "lawedit/mainle1.h"
#include "laws/ldmfile.h"
#include "outputs/plotter/plotfile.h"
#include "tools/tavodata.h"
#include "vrl_fixture.h"

using namespace vrltest;

namespace {

// A few megabytes of NUL bytes: no line end anywhere.
const std::string SENZA_FINE(std::size_t(3) << 20, '\0');

// Reads FILE on a unit of its own with READ.
template <class Read>
auto su_unita(const char* file, Read read) {
  const int u = GETUNIT();
  EXPECT_EQ(fio::open(u, file, "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  auto r = read(u);
  fio::close(u);
  return r;
}

}  // namespace

class LongLines : public VrlTest {};

TEST_F(LongLines, EveryTextReaderRefusesALineLongerThanItsFormatHolds) {
  struct Case {
    const char* what;
    fs::path file;
    // Reads the file; true when the reader refused it and kept what it held.
    std::function<bool()> refused;
    std::vector<std::string> messages;
  };
  const fs::path impostazioni = platform::settings_file();
  const Case cases[] = {
      {"mechanism file", "m.vrl",
       [] { return !READC21("m.vrl", true) && DATAB.NNODI(1) == 4 && DATIFORZE.TABELLA(1, 1).NULTIMO == 2; },
       {" errore LETTURA FILE .VRL  --> 2200 ", "Impossibile caricare m.vrl"}},
      {"transfer file", "m.t",
       [] {
         int u = 0;
         return READC2ASC("m.t", false, u) != 0 && DATAB.NNODI(1) == 4 && LEGINP.NTRAT(1, 1) == 2;
       },
       {" 101 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"}},
      {"numeric table", "t.tab",
       [] {
         bool ok = true;
         DEFINISCI("t.tab", "t.tab", 1, ok);
         return !ok && DATIFORZE.TABELLA(1, 1).NULTIMO == 2 && DATIFORZE.TABELLA(1, 1).X(2) == 0.02f;
       },
       {"Attenzione File non letto in modo completo", "Dati non validi :\nAlmeno 3 punti per definire la tabella"}},
      {"law file", "l.ldm",
       [] { return !su_unita("l.ldm", [](int u) { return READFILELDM(u, 1); }) && LEGINP.NTRAT(1, 1) == 2; },
       {"Errore nel file contenente la legge di moto"}},
      {"law table", "l.txt",
       [] {
         TabellaLegge tb;
         return !LEGGI_TABELLA_LEGGE("l.txt", tb);
       },
       {"Errore nella lettura del file .txt\nIl file l.txt non e' stato letto (file danneggiato)."}},
      {"follower", "f.cam",
       [] {
         bool kindok = false, ok = true;
         std::string data, ora, commento = "kept";
         float verso = 0, R = 0, T = 0, AT = 0, E = 0, ANG = 0, rfresa = 0;
         int kind = -5, p1 = 0, p2 = 0, p3 = 0;
         M_FILGEO(false, kindok, ok, "f.cam", data, ora, commento, verso, kind, p1, p2, p3, R, T, AT, E, ANG,
                  rfresa);
         return !ok && kind == -5 && commento == "kept";
       },
       {}},
      {"materials", "varlo.mtr",
       [] {
         DEFCED.NUM_BUTT = 2;
         DEFCED.MATERIALI(2).P_LIM = 400.0f;
         LOADFILEMATERIALI();
         return DEFCED.NUM_BUTT == 2 && DEFCED.MATERIALI(2).P_LIM == 400.0f;
       },
       {"File dei materiali non letto: una riga e' troppo lunga\nvarlo.mtr"}},
      {"colours", "color.cfg",
       [] {
         LOADMYCOLORS();
         for (int i = 1; i <= 16; ++i)
           if (VARLOCOLOR.VARLOPALETTE(i) != VARLOCOLOR.DEFAULT_PALETTE(i)) return false;
         return true;
       },
       {}},
      {"plot colours", "colorplt.cfg",
       [] {
         RESET_HPGL();
         const Hpgl prima = HPGL;
         SETMYCOLORSPLT();
         for (int i = 1; i <= 6; ++i)
           if (HPGL.PENCOL(i) != prima.PENCOL(i)) return false;
         return true;
       },
       {}},
      {"menu positions", std::string(FILE_MENU_POS),
       [] {
         RESET_MENU_POS();
         MENU_POS.CELLA = 7;
         float a[4] = {-5, -5, -5, -5};
         return !AREA_LAVORO("prova", true, a[0], a[1], a[2], a[3]) && MENU_POS.CELLA == 7 && a[0] == -5;
       },
       {}},
      {"settings", impostazioni,
       [] {
         std::string v = "kept";
         return !platform::setting_get("VARLO_ARCH", v) && v == "kept";
       },
       {}},
      {"registry", impostazioni.parent_path() / "registry",
       [] {
         platform::RegValue r{7, "kept"};
         return !platform::reg_get("HKEY_CURRENT_USER\\Software\\Varlo", "x", r) && r.bytes == "kept";
       },
       {}},
      {"diagram file", "d.txt",
       [] {
         float t = -5, v = -5;
         return su_unita("d.txt", [&](int u) { return LEGGI_RIGA(u, t, v); }) == 0 && t == -5;
       },
       {}},
      {"diagram viewer", "v.txt",
       [] {
         std::ifstream in("v.txt", std::ios::binary);
         return tavo::leggi_righe(in).empty();
       },
       {}},
      {"archive listing", "a.vrl",
       [] {
         // The file is listed, without a title.
         return RUBROF("", "lista.txt") && slurp("lista.txt") == "  a.vrl" + std::string(17, ' ') + "\n";
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_tables();
    build_fourbar();
    platform::script_ui().reset();
    fs::create_directories(c.file.parent_path().empty() ? "." : c.file.parent_path());
    spit(c.file, SENZA_FINE);
    EXPECT_TRUE(c.refused());
    EXPECT_EQ(boxes(), c.messages);
    fs::remove(c.file);
  }
}

// The two files of the settings are read past a line too long to be one of theirs,
// and a store keeps it and every other line as they stand; a value whose line would
// be longer is not stored.
TEST_F(LongLines, TheSettingsAreReadPastALongLineAndNoLongerLineIsWritten) {
  const fs::path env = platform::settings_file();
  fs::create_directories(env.parent_path());
  const std::string c(fio::MAX_LINE - 2, 'c');
  const std::string prima = "A=1\r\nC=" + c + "\n" + std::string(fio::MAX_LINE + 1, 'x') + "\nB=2\n";
  spit(env, prima);
  std::string v;
  ASSERT_TRUE(platform::setting_get("A", v));
  EXPECT_EQ(v, "1");
  ASSERT_TRUE(platform::setting_get("C", v));
  EXPECT_EQ(v, c);
  ASSERT_TRUE(platform::setting_get("B", v));
  EXPECT_EQ(v, "2");
  // A value whose line the reader would refuse is not stored; one that fits is, as a
  // new last line after the others, the long one too, as they were.
  EXPECT_FALSE(platform::setting_set("D", std::string(fio::MAX_LINE - 1, 'd')));
  EXPECT_FALSE(platform::setting_get("D", v));
  EXPECT_EQ(slurp(env), prima);
  ASSERT_TRUE(platform::setting_set("D", std::string(fio::MAX_LINE - 2, 'd')));
  ASSERT_TRUE(platform::setting_get("D", v));
  EXPECT_EQ(v.size(), fio::MAX_LINE - 2);
  EXPECT_EQ(slurp(env), prima + "D=" + v + "\n");
  // A line just as long as a line may be, ending in a lone backslash, is read as it
  // stands (the backslash is the value's) and kept by the next store; stored again, the
  // value would be written one longer, and is refused.
  const std::string e = "E=" + std::string(fio::MAX_LINE - 3, 'e') + "\\\n";
  spit(env, e);
  ASSERT_TRUE(platform::setting_get("E", v));
  EXPECT_EQ(v, std::string(fio::MAX_LINE - 3, 'e') + "\\");
  EXPECT_TRUE(platform::setting_set("F", "1"));
  EXPECT_EQ(slurp(env), e + "F=1\n");
  EXPECT_FALSE(platform::setting_set("E", v));
  // A binary value is written as two digits a byte.
  const std::string chiave = "HKEY_CURRENT_USER\\Software\\Varlo";
  ASSERT_TRUE(platform::reg_create_key(chiave));
  EXPECT_FALSE(platform::reg_set(chiave, "x", {3, std::string(fio::MAX_LINE / 2, 'x')}));
  ASSERT_TRUE(platform::reg_set(chiave, "x", {3, std::string(1000, 'x')}));
  platform::RegValue r;
  ASSERT_TRUE(platform::reg_get(chiave, "x", r));
  EXPECT_EQ(r.bytes, std::string(1000, 'x'));
}

// The folders stored again with the dialog's OK, unchanged, beside a note longer than
// a line may be: the settings file stays byte for byte, and the values after the note
// are read.
TEST_F(LongLines, TheFoldersStoredAgainKeepALongNoteAndTheValuesAfterIt) {
  const fs::path env = platform::settings_file();
  fs::create_directories(env.parent_path());
  fs::create_directories("archivio");
  fs::create_directories("programma");
  const std::string arch = fs::absolute("archivio").string(), bin = fs::absolute("programma").string();
  const std::string prima = "VARLO_ARCH=" + arch + "\nNOTA=" + std::string(5000, 'x') + "\nVARLO_BIN=" + bin +
                            "\r\nALTRO=da_tenere\n";
  spit(env, prima);
  SET_DIRECTORY();
  EXPECT_EQ(GET_DIR_BIN(), bin);
  platform::script_ui().dialog_press(platform::IDOK);
  MOD_DIR();
  EXPECT_EQ(platform::script_ui().dialogs.size(), 1u);
  EXPECT_EQ(slurp(env), prima);
  std::string v;
  ASSERT_TRUE(platform::setting_get("ALTRO", v));
  EXPECT_EQ(v, "da_tenere");
}

// A gigabyte without a line end (a sparse file, nothing written) is refused at once:
// the reader does not go through it.
TEST_F(LongLines, AGigabyteMechanismFileIsRefusedAtOnceAndTheMechanismStays) {
  build_fourbar();
  { std::ofstream f("enorme.vrl", std::ios::binary); }
  fs::resize_file("enorme.vrl", std::uintmax_t(1) << 30);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(READC21("enorme.vrl", true));
  const std::chrono::duration<double> s = std::chrono::steady_clock::now() - t0;
  EXPECT_LT(s.count(), 1.0);
  EXPECT_EQ(boxes(), (std::vector<std::string>{" errore LETTURA FILE .VRL  --> 2200 ", "Impossibile caricare enorme.vrl"}));
  EXPECT_EQ(DATAB.NNODI(1), 4);
  ASSERT_TRUE(SALVA_FILE_VRL("di_nuovo.vrl"));
  EXPECT_EQ(slurp("di_nuovo.vrl"), slurp(golden()));
}
