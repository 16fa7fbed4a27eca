// The screen palette: its file "color.cfg" and the colour dialog, driven by the
// scripted user.
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ui_fixture.h"

using namespace platform;

namespace {

struct Palette : UiTest {
  void write_cfg(const std::string& text) {
    std::ofstream f("color.cfg", std::ios::binary);
    f << text;
  }
  std::vector<std::string> cfg_lines() {
    std::ifstream f("color.cfg");
    std::vector<std::string> v;
    std::string l;
    while (std::getline(f, l)) v.push_back(l);
    return v;
  }
  void expect_built_in_except(int indice, int32_t valore) {
    for (int i = 0; i < 16; ++i) {
      int32_t atteso = i == indice ? valore : COLORE_DEFAULT(i);
      EXPECT_EQ(VARLOCOLOR.VARLOPALETTE(i + 1), atteso) << "index " << i;
      EXPECT_EQ(surface(UNIT_MAIN).palette(i), uint32_t(atteso)) << "index " << i;
    }
  }
};

TEST_F(Palette, MissingFileGivesTheBuiltInColoursAndTheEndFillsIt) {
  start();
  expect_built_in_except(-1, 0);
  ASSERT_TRUE(std::filesystem::exists("color.cfg"));
  EXPECT_EQ(std::filesystem::file_size("color.cfg"), 0u);
  FINITT();
  std::vector<std::string> righe = cfg_lines();
  ASSERT_EQ(righe.size(), 16u);
  EXPECT_EQ(righe[0], "    0  000000");
  EXPECT_EQ(righe[1], "    1  0000FF");
  EXPECT_EQ(righe[14], "   14  C0C0C0");
  EXPECT_EQ(righe[15], "   15  808080");
  for (const std::string& r : righe) EXPECT_EQ(r.size(), 13u);
}

TEST_F(Palette, WrittenPaletteReadsBackTheSame) {
  start();
  const int32_t nuovi[16] = {0x123456, 0xABCDEF, 0x000001, 0xFFFFFF, 0x0, 0x00FF00, 0x7F7F7F, 0x10,
                             0x800000, 0x1, 0x2, 0x3, 0xFEDCBA, 0x0A0B0C, 0xC0FFEE, 0x00BEEF};
  for (int i = 1; i <= 16; ++i) VARLOCOLOR.VARLOPALETTE(i) = nuovi[i - 1];
  SAVEMYCOLORS();
  EXPECT_EQ(cfg_lines()[1], "    1  ABCDEF");
  reset_palette();
  LOADMYCOLORS();
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(VARLOCOLOR.VARLOPALETTE(i), nuovi[i - 1]);
    EXPECT_EQ(surface(UNIT_MAIN).palette(i - 1), uint32_t(nuovi[i - 1]));
  }
  // A longer file from an earlier run is replaced whole.
  write_cfg(std::string(40, '\n'));
  SAVEMYCOLORS();
  EXPECT_EQ(cfg_lines().size(), 16u);
}

TEST_F(Palette, FileLinesSetTheirIndexOnly) {
  struct Caso {
    const char* file;
    int indice;  // the one entry that differs from the built-in set, -1 none
    int32_t valore;
  } casi[] = {
      {"    7  00C0C0\n", 7, 0x00C0C0},
      {"    7  00C0C0\r\n", 7, 0x00C0C0},                        // CR LF line ends
      {"    7  0000c0\n    7  00C0C0\n", 7, 0x00C0C0},            // later lines win; lower case reads
      {"   16  123456\n   -1  123456\n    2 0 0 1 2\n", 2, 0x0012},  // blanks inside a field ignored
      {"    3  00ZZ00\n    4  123456\n", -1, 0},                  // not hexadecimal: the read ends
      {"    5  654321\n   x4  123456\n    6  111111\n", 5, 0x654321},
      {"    9\n", 9, 0},                                           // a short line is padded with blanks
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.file);
    write_cfg(k.file);
    reset_palette();
    start();
    expect_built_in_except(k.indice, k.valore);
  }
}

// The end of a run writes the colours only when the file does not hold them already:
// with the program folder closed to writing (here every whole-file write fails), an end
// with the colours unchanged says nothing, one with a colour changed says which file
// and why, and the file stays as it was.
TEST_F(Palette, TheEndWritesTheColoursOnlyWhenTheyChanged) {
  start();
  FINITT();
  const std::string salvato = [] {
    std::ifstream f("color.cfg", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }();
  ASSERT_EQ(salvato.size(), 16u * 14u);
  struct Caso {
    const char* name;
    int32_t colore_0;
    bool detto;
  };
  for (const Caso& c : {Caso{"unchanged", COLORE_DEFAULT(0), false}, Caso{"changed", 0x123456, true}}) {
    SCOPED_TRACE(c.name);
    reset_palette();
    LOADMYCOLORS();
    VARLOCOLOR.VARLOPALETTE(1) = c.colore_0;
    user.shown.clear();
    fio::inject_fault(fio::Fault::Close, 0, EACCES);
    FINITT();
    fio::inject_fault(fio::Fault::None, 0, 0);
    std::ifstream f("color.cfg", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), salvato);
    int detti = 0;
    for (const auto& b : user.shown)
      if (b.kind == "box") detti += b.text.find("color.cfg") != std::string::npos &&
                                    b.text.find("scrittura non permessa") != std::string::npos;
    EXPECT_EQ(detti, c.detto ? 1 : 0);
    EXPECT_EQ(user.shown.size(), c.detto ? 1u : 0u);
  }
}

// A shared install: the program folder may not be written and holds no palette file.
// An end with the colours the run found says nothing; one with a colour chosen says
// which file was not written.
TEST_F(Palette, AnEndWithTheColoursFoundSaysNothingWhereThePaletteCannotBeWritten) {
  std::filesystem::create_directories("bin");
  DIR_BIN = "bin";
  std::filesystem::permissions("bin", std::filesystem::perms(0555));
  start();
  for (const bool scelto : {false, true}) {
    SCOPED_TRACE(scelto ? "a colour chosen" : "the colours found");
    if (scelto) VARLOCOLOR.VARLOPALETTE(4) = 0x0A0B0C;
    user.shown.clear();
    FINITT();
    int detti = 0;
    for (const auto& b : user.shown) detti += b.kind == "box" && b.text.find("color.cfg") != std::string::npos;
    EXPECT_EQ(detti, scelto ? 1 : 0);
    EXPECT_FALSE(std::filesystem::exists("bin/color.cfg"));
  }
  std::filesystem::permissions("bin", std::filesystem::perms::owner_all);
}

TEST_F(Palette, ProgramDirectoryHoldsThePaletteFile) {
  std::filesystem::create_directories("bin");
  DIR_BIN = "bin";
  start();
  FINITT();
  EXPECT_TRUE(std::filesystem::exists("bin/color.cfg"));
  EXPECT_FALSE(std::filesystem::exists("color.cfg"));
}

struct ColourDialog : Palette {
  void SetUp() override {
    Palette::SetUp();
    start();
  }
  const DialogShown& last() { return user.dialogs.back(); }
  static const Control* control(const std::vector<Control>& v, int id) {
    for (const Control& c : v)
      if (c.id == id) return &c;
    return nullptr;
  }
};

TEST_F(ColourDialog, OpensWithTheFullNamesAndTheFirstEntry) {
  user.dialog_escape();
  DODIALOGCOLOR();
  ASSERT_EQ(user.dialogs.size(), 1u);
  const DialogShown& d = last();
  EXPECT_EQ(d.id, 106);
  EXPECT_EQ(d.caption, "Colori");
  const Control* lista = control(d.at_start, IDC_LISTA_COLORI);
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->items.size(), 16u);
  EXPECT_EQ(lista->items[0], "BLACK (BACK GROUND)");
  EXPECT_EQ(lista->items[10], "BLUE (MOTORE LINEARE)");
  EXPECT_EQ(lista->selected, 1);
  const Control* campione = control(d.at_start, IDC_CAMPIONE);
  ASSERT_NE(campione, nullptr);
  EXPECT_FALSE(campione->enabled);
  EXPECT_EQ(campione->background, 0x000000);
}

TEST_F(ColourDialog, ChangedEntryIsMarkedOnceAndOkAppliesIt) {
  user.dialog_select(IDC_LISTA_COLORI, 3);
  user.dialog_press(IDC_MODIFICA);
  user.dialog_press(IDC_MODIFICA);
  user.dialog_press(IDOK);
  user.color_answers.push_back({0x112233, std::nullopt});
  std::array<int32_t, 16> custom{};
  custom[0] = 0x445566;
  user.color_answers.push_back({0x0A0B0C, custom});
  // Something drawn before is cleared by the redraw; the prompt is shown again.
  INK(7);
  MOVABS(0.5f, 0.5f);
  DRWABS(0.9f, 0.9f);
  DODIALOGCOLOR();
  const DialogShown& d = last();
  EXPECT_EQ(d.result, IDOK);
  const Control* lista = control(d.at_end, IDC_LISTA_COLORI);
  EXPECT_EQ(lista->items[2], "LIGHTGREEN (DIAGRAMMI,CERNIERE)*");
  EXPECT_EQ(lista->selected, 3);
  EXPECT_EQ(control(d.at_end, IDC_CAMPIONE)->background, 0x0A0B0C);
  expect_built_in_except(2, 0x0A0B0C);
  EXPECT_EQ(VARLOCOLOR.CUSTOM_COLORS(1), 0x445566);
  // The screen was cleared and shows the prompt box again, in its colours.
  EXPECT_EQ(surface(UNIT_MAIN).get_pixel(496, 300), 0);
  EXPECT_EQ(surface(UNIT_MAIN).get_pixel(0, 0), 3);
  EXPECT_EQ(surface(UNIT_MAIN).color(), 7);
}

TEST_F(ColourDialog, DefaultButtonRestoresTheShortNamesAndTheLastChosenEntry) {
  // Never chosen in this run: entry 1.
  user.dialog_press(IDC_DEFAULT_COLORI);
  user.dialog_escape();
  DODIALOGCOLOR();
  EXPECT_EQ(control(last().at_end, IDC_LISTA_COLORI)->selected, 1);
  EXPECT_EQ(VARLOCOLOR.TMPINDEX, 1);
  // Entry 5 changed and chosen in one opening, cancelled; the default button in the
  // next selects entry 5, without any mark.
  VARLOCOLOR.TMPINDEX = 0;
  user.dialog_select(IDC_LISTA_COLORI, 5);
  user.dialog_press(IDC_MODIFICA);
  user.dialog_press(IDCANCEL);
  user.color_answers.push_back({0x010203, std::nullopt});
  DODIALOGCOLOR();
  user.dialog_select(IDC_LISTA_COLORI, 4);
  user.dialog_press(IDC_MODIFICA);
  user.dialog_select(IDC_LISTA_COLORI, 5);
  user.dialog_press(IDC_DEFAULT_COLORI);
  user.dialog_press(IDOK);
  user.color_answers.push_back({0x040506, std::nullopt});
  VARLOCOLOR.VARLOPALETTE(8) = 0x777777;  // a colour the user set earlier
  DODIALOGCOLOR();
  const Control* lista = control(last().at_end, IDC_LISTA_COLORI);
  EXPECT_EQ(lista->selected, 5);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(lista->items[std::size_t(i)], NOME_COLORE_BREVE(i));
  EXPECT_EQ(control(last().at_end, IDC_TESTO_COLORI)->text, "");
  expect_built_in_except(-1, 0);
}

TEST_F(ColourDialog, CancelAfterChangesLeavesThePaletteAndTheScreen) {
  user.dialog_select(IDC_LISTA_COLORI, 2);
  user.dialog_press(IDC_MODIFICA);
  user.dialog_press(IDCANCEL);
  user.color_answers.push_back({0x00AA00, std::nullopt});
  INK(7);
  MOVABS(0.5f, 0.5f);
  DRWABS(0.9f, 0.5f);
  std::vector<uint8_t> prima(std::size_t(surface(UNIT_MAIN).image_size(0, 0, 993, 709)));
  surface(UNIT_MAIN).get_image(0, 0, 993, 709, prima);
  DODIALOGCOLOR();
  EXPECT_EQ(last().result, IDCANCEL);
  expect_built_in_except(-1, 0);
  std::vector<uint8_t> dopo(prima.size());
  surface(UNIT_MAIN).get_image(0, 0, 993, 709, dopo);
  EXPECT_EQ(dopo, prima);
  // The next opening starts from the palette again; a cancelled chooser changes nothing.
  user.dialog_select(IDC_LISTA_COLORI, 2);
  user.dialog_press(IDC_MODIFICA);
  user.dialog_press(IDOK);
  DODIALOGCOLOR();
  EXPECT_EQ(control(last().at_end, IDC_CAMPIONE)->background, COLORE_DEFAULT(1));
  EXPECT_EQ(control(last().at_end, IDC_LISTA_COLORI)->items[1], NOME_COLORE(1));
  expect_built_in_except(-1, 0);
}

TEST_F(ColourDialog, MenuBarItemRunsTheDialogWhileThePromptWaits) {
  keys.pick(1, 2);
  keys.key('a');
  user.dialog_press(IDOK);
  char c = 0;
  PROMPT(" G > ", c);
  EXPECT_EQ(c, 'A');
  ASSERT_EQ(user.dialogs.size(), 1u);
  EXPECT_EQ(user.dialogs[0].id, 106);
}

}  // namespace
