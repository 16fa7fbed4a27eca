/*
 * Exercises background pictures from end to end: loading, placing and drawing them, copying them
 * between levels, saving and reading them with a mechanism file, and the dialog and size limits. A
 * test writes a small BMP, loads it into the level named by DATAB.LIVELLO, displays it, then
 * checks both the world rectangle and single pixels of the drawing surface. The placement comes
 * into being with a display or with the reading of a file, so one of these goes before a question
 * about the position. Options, levels and the drawing surface are global, which is why the fixture
 * resets them around each test. Released pictures are checked through the toolkit's count of live
 * objects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../common/tempdir.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/textutil.h"
#include "app/cursor.h"
#include "files/directories.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "graphics/bitmapdialog.h"
#include "graphics/bitmapfile.h"
#include "graphics/bitmaps.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "platform/bitmap.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "wintoolkit/xbmp.h"

namespace fs = std::filesystem;

namespace {

// Written as 0x00RRGGBB, the order colore() returns, so a pixel read back compares directly with
// them.
constexpr uint32_t ROSSO = 0xFF0000, BLU = 0x0000FF, VERDE = 0x00FF00;

// A picture whose left half is red and right half blue.
void scrivi_bmp(const fs::path& p, int w, int h, uint32_t sinistra = ROSSO, uint32_t destra = BLU) {
  // An ASSERT that fails in this helper leaves the helper alone; the calling test goes on and then
  // fails at its own checks.
  platform::Pixmap m;
  m.resize(w, h);
  // The halves split at the integer w / 2: for a width of 500, columns 0 to 249 get the left
  // colour and 250 to 499 the right one.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.at(x, y) = x < w / 2 ? sinistra : destra;
  ASSERT_TRUE(platform::write_bmp_file(p.string(), m));
}

// The colour of a viewport pixel of the drawing surface, 0x00RRGGBB.
uint32_t colore(int x, int y) {
  // The surface gives blue in the high byte and red in the low one, so these two change places and
  // green stays. Pure red arrives as 0x0000FF and leaves as 0xFF0000.
  uint32_t bgr = platform::active_surface().get_pixel_bgr(x, y);
  return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

// Gives a test its own temporary working folder, empty picture levels and a view where one pixel
// is one millimetre. The tests use relative file names, so they depend on the folder having been
// entered first.
struct Bitmap : ::testing::Test {
  fs::path dir, prima;
  void SetUp() override {
    // Kept before the temporary folder is entered, because TearDown has to return here.
    prima = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_bmp_");
    fio::close_all();
    platform::reset_runtime();
    gfx::set_device(nullptr);
    platform::script_ui().reset();
    platform::script_keys().reset();
    RESET_KEYS();
    PRIMO_PICK = true;
    RESET_DATAB();
    RESET_BITMAPS();
    DIR_ARCH = "";
    // A view of 400 x 300 pixels (corners 0..400, 0..300) over 400 x 300 mm.
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(0, 0);
    // The window is 306 high, yet the view has the 300 pixel rows on which the expected placements
    // rest.
    WRITEWINDOWSIZE(400, 306);
    SWINDO(0, 1, 0, 1);
    DWINDO(0, 400, 0, 300);
    // With a background of 0, a pixel no picture has touched reads as 0, which is how the tests
    // recognise the area outside a picture.
    platform::active_surface().set_bk_color(0);
    platform::active_surface().clear();
  }
  void TearDown() override {
    // The tests compare the number of live objects with absolute values, so a picture left loaded
    // here would upset a later count.
    RESET_BITMAPS();
    fio::close_all();
    platform::set_input_hook(nullptr);
    // The process must be out of the folder before it is removed. Otherwise the removal can fail,
    // or the next SetUp would ask for a current folder that no longer exists.
    fs::current_path(prima);
    fs::remove_all(dir);
  }
  // Asks for the placement of the current level, in the order left, right, bottom, top. It is a
  // void method because ASSERT_TRUE can be used only in functions without a return value.
  void posizione(float& xl, float& xr, float& yb, float& yt) { ASSERT_TRUE(POSIZIONE_BMP(xl, xr, yb, yt)); }
};

TEST_F(Bitmap, ToolkitSavesA24BitFileWithTheExpectedLayout) {
  // 3 x 2 pixels: rows of 9 bytes padded to 12, image 24 bytes, file 78, pixels at 54.
  XDC c;
  XDC_CREATE(c, 3, 2);
  ASSERT_NE(c.HDC, 0);
  XBMP b;
  ASSERT_EQ(XBMP_CAPTURE(c, b, 0, 0, 3, 2), 1);
  // The name is passed with a trailing blank, and the file must still be found as "p.bmp" below.
  ASSERT_TRUE(XBMP_SAVE(b, "p.bmp "));
  std::ifstream f("p.bmp", std::ios::binary);
  std::vector<unsigned char> v((std::istreambuf_iterator<char>(f)), {});
  // Ends the test on a wrong size, since the reads that follow index the bytes without checking
  // the range.
  ASSERT_EQ(v.size(), 78u);
  // Puts a four-byte field together from its lowest byte up: 78 is stored as 4E 00 00 00.
  auto le32 = [&](int at) { return v[at] | v[at + 1] << 8 | v[at + 2] << 16 | v[at + 3] << 24; };
  EXPECT_EQ(v[0], 'B');
  EXPECT_EQ(v[1], 'M');
  EXPECT_EQ(le32(2), 78);
  EXPECT_EQ(le32(10), 54);
  EXPECT_EQ(le32(14), 40);
  EXPECT_EQ(le32(18), 3);
  EXPECT_EQ(le32(22), 2);
  EXPECT_EQ(v[28], 24);
  EXPECT_EQ(le32(34), 24);
  // The horizontal resolution in pixels per metre: 3780 is about 96 pixels an inch.
  EXPECT_EQ(le32(38), 3780);
  XBMP_DELETE(b);
  XDC_RELEASE(c);
  EXPECT_EQ(XBMP_LIVE_OBJECTS(), 0);
}

TEST_F(Bitmap, ToolkitCapturesFromTheSmallerCornerAndMapsWorldToPixels) {
  XDC c;
  XDC_CREATE(c, 320, 200);
  int32_t px, py;
  // A new context maps world units one to one to pixels, so the last column and row keep their
  // numbers.
  XDC_TOPIXEL(c, 319.0f, 199.0f, px, py);
  EXPECT_EQ(px, 319);
  EXPECT_EQ(py, 199);
  XBMP b;
  // The corners come in reverse order: the size is the distance between them, 50 - 10 = 40 by 40 -
  // 10 = 30, never negative.
  EXPECT_EQ(XBMP_CAPTURE(c, b, 50, 40, 10, 10), 1);
  EXPECT_EQ(b.WIDTH, 40);
  EXPECT_EQ(b.HEIGHT, 30);
  XBMP_DELETE(b);
  XBMP vuota;
  // A missing file is reported by a result of 0 and leaves a null handle, so there is nothing to
  // delete.
  EXPECT_EQ(XBMP_LOAD(vuota, "manca.bmp"), 0);
  EXPECT_EQ(vuota.HBMP, 0);
  XDC_RELEASE(c);
  EXPECT_EQ(XDC_RELEASE(c), 0);  // a released context is not found again
}

// Fit, unscaled and locked placements in the view of 400 x 300 pixels over
// 400 x 300 mm (1 mm a pixel, y up: world y = 300 - pixel row).
TEST_F(Bitmap, FitPlacementOfAWidePictureIsHalfSizeAndCentredVertically) {
  scrivi_bmp("largo.bmp", 800, 300);
  CARICABITMAP("largo.bmp");
  DISPLAYBITMAP();
  // scale min(400/800, 300/300) = 0.5: 400 x 150 pixels at (0, 75).
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  EXPECT_FLOAT_EQ(xl, 0);
  EXPECT_FLOAT_EQ(xr, 400);
  // World y runs upwards: pixel row 75 is 300 - 75 = 225 and the lower edge at row 225 is 300 -
  // 225 = 75.
  EXPECT_FLOAT_EQ(yt, 225);
  EXPECT_FLOAT_EQ(yb, 75);
  // The picture takes rows 75 to 224, so these two pixels lie on its first and last row, and the
  // next two on the rows just outside.
  EXPECT_EQ(colore(100, 75), ROSSO);
  EXPECT_EQ(colore(300, 224), BLU);
  EXPECT_EQ(colore(100, 74), 0u);
  EXPECT_EQ(colore(100, 225), 0u);
  EXPECT_TRUE(fs::exists(SCRATCH_NAME(SCR_BMP)));
}

// The picture is shown through a scratch file of the run: a person's "tmp.bmp" in the
// working folder stays byte for byte.
TEST_F(Bitmap, ThePictureShownWritesOverNoFileOfThePerson) {
  std::ofstream("tmp.bmp") << "of the person";
  scrivi_bmp("largo.bmp", 800, 300);
  CARICABITMAP("largo.bmp");
  DISPLAYBITMAP();
  // Shows that the picture was really drawn; without this, an untouched tmp.bmp would prove
  // nothing.
  EXPECT_EQ(colore(100, 75), ROSSO);
  std::ifstream f("tmp.bmp");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "of the person");
}

TEST_F(Bitmap, UnscaledPlacementIsCutAtTheViewsEdges) {
  // Selects the picture's own size, one picture pixel to one screen pixel, in place of the fit to
  // the view.
  TIPO_VIS_BMP = 1;
  scrivi_bmp("grande.bmp", 500, 200);
  CARICABITMAP("grande.bmp");
  DISPLAYBITMAP();
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  EXPECT_FLOAT_EQ(xl, 0);
  // The placement describes the whole picture: its right edge stays at 500 although the view ends
  // at 400. It hangs from the top of the view, so its bottom is 300 - 200 = 100.
  EXPECT_FLOAT_EQ(xr, 500);
  EXPECT_FLOAT_EQ(yt, 300);
  EXPECT_FLOAT_EQ(yb, 100);
  // 400 x 200 pixels of it, not resized: column 249 is the last red one.
  EXPECT_EQ(colore(249, 0), ROSSO);
  EXPECT_EQ(colore(250, 0), BLU);
  EXPECT_EQ(colore(399, 199), BLU);
  EXPECT_EQ(colore(10, 200), 0u);
}

TEST_F(Bitmap, WithoutTheLockZoomEnlargesThePictureWithTheMechanism) {
  scrivi_bmp("largo.bmp", 800, 300);
  CARICABITMAP("largo.bmp");
  DISPLAYBITMAP();
  // Zoom in by two on the lower-left quarter: the placement stays, the part of the
  // picture in view (x 0..200, y 75..150) fills pixels (0, 0) to (400, 150).
  DWINDO(0, 200, 0, 150);
  // Removes the first drawing, whose pixels could otherwise satisfy the checks below.
  platform::active_surface().clear();
  DISPLAYBITMAP();
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  EXPECT_FLOAT_EQ(yt, 225);
  EXPECT_FLOAT_EQ(xr, 400);
  EXPECT_EQ(colore(0, 0), ROSSO);
  EXPECT_EQ(colore(399, 149), ROSSO);  // the red half now covers the whole width
  // The view now has two pixels a millimetre, so the picture's bottom at y = 75 falls on row (150
  // - 75) x 2 = 150, and row 151 is background.
  EXPECT_EQ(colore(10, 151), 0u);
}

TEST_F(Bitmap, WithTheLockThePictureIsFittedAnewAtEveryDisplay) {
  // With the lock the picture keeps to the screen and its world placement follows the zoom, the
  // reverse of the test above.
  BLOCCA_BMP = true;
  scrivi_bmp("largo.bmp", 800, 300);
  CARICABITMAP("largo.bmp");
  DISPLAYBITMAP();
  DWINDO(0, 200, 0, 150);
  DISPLAYBITMAP();
  // The same 400 x 150 pixels at (0, 75), now half a millimetre a pixel.
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  EXPECT_FLOAT_EQ(xl, 0);
  // 400 pixels x 0.5 = 200. The top is 150 - 75 x 0.5 = 112.5 and the bottom 150 - 225 x 0.5 =
  // 37.5.
  EXPECT_FLOAT_EQ(xr, 200);
  EXPECT_FLOAT_EQ(yt, 112.5f);
  EXPECT_FLOAT_EQ(yb, 37.5f);
}

TEST_F(Bitmap, HiddenPicturesAreNotDrawnButArePlaced) {
  VISUALIZZA_BMP = false;
  scrivi_bmp("largo.bmp", 800, 300);
  CARICABITMAP("largo.bmp");
  DISPLAYBITMAP();
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  EXPECT_FLOAT_EQ(yt, 225);
  // This pixel would be red if the picture had been drawn, as the fit covers rows 75 to 224.
  EXPECT_EQ(colore(100, 100), 0u);
}

TEST_F(Bitmap, LoadingTwiceReleasesTheFirstAndANonPictureLeavesTheLevelEmpty) {
  scrivi_bmp("a.bmp", 10, 10);
  std::ofstream("testo.bmp") << "non una bitmap\n";
  CARICABITMAP("a.bmp");
  CARICABITMAP("a.bmp");
  EXPECT_EQ(XBMP_LIVE_OBJECTS(), 1);
  // The old picture goes even though the new file cannot be loaded: the level ends empty, not with
  // its former content.
  CARICABITMAP("testo.bmp");
  EXPECT_FALSE(MY_BMP(1).CARICATA);
  EXPECT_EQ(XBMP_LIVE_OBJECTS(), 0);
}

TEST_F(Bitmap, ACopiedLevelKeepsItsPictureWhenTheSourceIsReleased) {
  scrivi_bmp("a.bmp", 40, 30, VERDE, VERDE);
  CARICABITMAP("a.bmp");
  DISPLAYBITMAP();
  // The copy owns a bitmap and a context of its own, hence two live objects and different handles.
  // Shared handles would die with the release of level 1.
  COPYBITMAP(1, 3);
  EXPECT_EQ(XBMP_LIVE_OBJECTS(), 2);
  EXPECT_NE(MY_BMP(1).CONTESTO.HDC, MY_BMP(3).CONTESTO.HDC);
  RELEASEBITMAP();  // level 1
  DATAB.LIVELLO = 3;
  ASSERT_TRUE(MY_BMP(3).CARICATA);
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);  // the placement came along
  // 40 x 30 is enlarged ten times to 400 x 300, which fills the view up to y = 300.
  EXPECT_FLOAT_EQ(yt, 300);
  platform::active_surface().clear();
  DISPLAYBITMAP();
  EXPECT_EQ(colore(200, 150), VERDE);
  COPYBITMAP(1, 3);  // an empty source empties the target
  EXPECT_FALSE(MY_BMP(3).CARICATA);
  EXPECT_EQ(XBMP_LIVE_OBJECTS(), 0);
}

TEST_F(Bitmap, ALevel2PictureSavedWithTheMechanismComesBackPlacedAsBefore) {
  fs::create_directories("arch");
  scrivi_bmp("foto.bmp", 80, 60);
  DATAB.LIVELLO = 2;
  CARICABITMAP("foto.bmp");
  DISPLAYBITMAP();
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  // Written after the other sections of the file, then the gear section's keyword.
  int u = GETUNIT(), e = 0;
  JOPEN(u, "arch/pompa.vrl", "SEQUENTIAL", "FORMATTED", "UNKNOWN", e, "test");
  ASSERT_EQ(e, 0);
  // Stands for the end of the section before the block, so the block starts at the second line of
  // the file.
  fio::write_line(u, "@ fine delle leggi");
  // Writes the picture beside the mechanism file, under a name made of the level and the file's
  // own name, and the text block that refers to it.
  WRITE_BMP_SELTRO(u, "arch/pompa.vrl");
  fio::write_line(u, " INGRANAGGI");
  fio::write_line(u, "dopo");
  JCLOSE(u, "test");
  ASSERT_TRUE(fs::exists("arch/__L2_pompa.bmp"));
  std::ifstream f("arch/pompa.vrl");
  std::vector<std::string> righe;
  for (std::string r; std::getline(f, r);) righe.push_back(r);
  ASSERT_GE(righe.size(), 12u);
  EXPECT_EQ(righe[1], "");
  EXPECT_EQ(righe[2], "@++++++++++++++++++ Inizio Bitmap ++++++++++++++++++++");
  EXPECT_EQ(righe[3], "");
  EXPECT_EQ(righe[4], "@ Livello");
  EXPECT_EQ(righe[5], " 2");
  EXPECT_EQ(righe[6], "@ nome della bitmap");
  EXPECT_EQ(righe[7], "  arch/__L2_pompa.bmp");
  EXPECT_EQ(righe[8], "@ coordinate window");
  EXPECT_EQ(righe[10], "@++++++++++++++++++ Fine  Bitmap ++++++++++++++++++++");

  // Read back into a fresh run, from another level.
  RESET_BITMAPS();
  // The level must come from the file: the current level differs from the stored one and has to be
  // unchanged after the reading.
  DATAB.LIVELLO = 1;
  u = GETUNIT();
  JOPEN(u, "arch/pompa.vrl", "SEQUENTIAL", "FORMATTED", "OLD", e, "test");
  std::string riga;
  // Takes the "@ fine delle leggi" line, which leaves the unit at the start of the picture block.
  fio::read_line(u, riga);
  READ_BMP_SELTRO(u, '@');
  fio::read_line(u, riga);
  EXPECT_EQ(riga, "dopo");  // the keyword line was consumed
  JCLOSE(u, "test");
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_FALSE(MY_BMP(1).CARICATA);
  ASSERT_TRUE(MY_BMP(2).CARICATA);
  // The placement read from the file counts as already made, and posizione() can return it with no
  // display in between.
  EXPECT_FALSE(MY_BMP(2).PRIMA_VOLTA);
  DATAB.LIVELLO = 2;
  float xl2, xr2, yb2, yt2;
  posizione(xl2, xr2, yb2, yt2);
  EXPECT_FLOAT_EQ(xl2, xl);
  EXPECT_FLOAT_EQ(xr2, xr);
  EXPECT_FLOAT_EQ(yb2, yb);
  EXPECT_FLOAT_EQ(yt2, yt);
  int32_t a, b, c, d;
  XDC_GETVIEW(MY_BMP(2).CONTESTO, a, b, c, d);
  // The context must have the picture's own 80 x 60 pixels, not the size at which it was shown.
  EXPECT_EQ(c - a, 80);
  EXPECT_EQ(d - b, 60);
}

TEST_F(Bitmap, ThePictureTravelsWithTheMechanismFileThroughItsWriterAndReader) {
  fs::create_directories("arch");
  // Copied into the temporary folder, so the fixture itself is read but not worked on.
  fs::copy_file(fs::path(VARLO_FIXTURES) / "quadrilatero.vrl", "quadrilatero.vrl");
  ASSERT_TRUE(READC21("quadrilatero.vrl", true));
  scrivi_bmp("foto.bmp", 64, 48);
  DATAB.LIVELLO = 2;
  CARICABITMAP("foto.bmp");
  DISPLAYBITMAP();
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  // Saving starts from level 1, which is empty: the writer has to find the picture of level 2 by
  // itself and make no file for level 1.
  DATAB.LIVELLO = 1;
  ASSERT_TRUE(SALVA_FILE_VRL("arch/Pompa.vrl"));
  ASSERT_TRUE(fs::exists("arch/__L2_Pompa.bmp"));
  EXPECT_FALSE(fs::exists("arch/__L1_Pompa.bmp"));
  RESET_BITMAPS();
  ASSERT_TRUE(READC21("arch/Pompa.vrl", true));
  EXPECT_FALSE(MY_BMP(1).CARICATA);
  ASSERT_TRUE(MY_BMP(2).CARICATA);
  DATAB.LIVELLO = 2;
  float a, b, c, d;
  posizione(a, b, c, d);
  // The coordinates have passed through decimal text, so a small difference is allowed.
  EXPECT_NEAR(a, xl, 1e-4f);
  EXPECT_NEAR(b, xr, 1e-4f);
  EXPECT_NEAR(c, yb, 1e-4f);
  EXPECT_NEAR(d, yt, 1e-4f);
}

// A stored path names its picture only: the picture is taken beside the mechanism
// file, whatever folders the path names.
TEST_F(Bitmap, StoredPathsAreReducedToThePlainNameBesideTheMechanismFile) {
  fs::create_directories("arch");
  fs::create_directories("altrove");
  scrivi_bmp("arch/__L1_pompa.bmp", 20, 10);
  scrivi_bmp("altrove/segreta.bmp", 20, 10);
  {
    // Binary mode keeps the \r\n ends exactly as written; text mode on Windows would add a second
    // \r.
    std::ofstream f("arch/pompa.vrl", std::ios::binary);
    f << "@ Livello\r\n 1\r\n@ nome della bitmap\r\n  C:\\arch\\__L1_pompa.bmp\r\n@ coordinate window\r\n"
      << " 0.0 100.0 200.0 200.0\r\n\r\n@ Livello\r\n 3\r\n@ nome\r\n  ../altrove/segreta.bmp\r\n@ c\r\n"
      << " 0 0 1 1\r\n@ Fine\r\n INGRANAGGI\r\n";
  }
  int u = GETUNIT(), e = 0;
  JOPEN(u, "arch/pompa.vrl", "SEQUENTIAL", "FORMATTED", "OLD", e, "test");
  // The call gets a unit and no path, yet the picture of level 1 has to be found in arch, the
  // folder of the open file.
  READ_BMP_SELTRO(u, '@');
  JCLOSE(u, "test");
  ASSERT_TRUE(MY_BMP(1).CARICATA);
  // segreta.bmp exists in altrove but not in arch, so the plain name finds nothing and the level
  // stays empty.
  EXPECT_FALSE(MY_BMP(3).CARICATA);
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  // The stored numbers 0, 100, 200, 200 are left, top, right and the top plus the height. The
  // height is 200 - 100 = 100, which puts the bottom at 100 - 100 = 0.
  EXPECT_FLOAT_EQ(xl, 0);
  EXPECT_FLOAT_EQ(yt, 100);
  EXPECT_FLOAT_EQ(xr, 200);
  EXPECT_FLOAT_EQ(yb, 0);  // 2 x 100 - 200
}

TEST_F(Bitmap, ABlockWithoutLevelsReleasesEveryPicture) {
  scrivi_bmp("a.bmp", 10, 10);
  CARICABITMAP("a.bmp");
  {
    // The inner block closes the stream, so the text is on disk before the unit opens the file.
    std::ofstream f("m.vrl");
    f << "\n@++ Inizio Bitmap\n@++ Fine  Bitmap\n INGRANAGGI\n";
  }
  int u = GETUNIT(), e = 0;
  JOPEN(u, "m.vrl", "SEQUENTIAL", "FORMATTED", "OLD", e, "test");
  READ_BMP_SELTRO(u, '@');
  JCLOSE(u, "test");
  EXPECT_FALSE(MY_BMP(1).CARICATA);
  EXPECT_EQ(XBMP_LIVE_OBJECTS(), 0);
}

TEST_F(Bitmap, TheScalingMenuEntryPostsItsKeyAndWakesTheWaitingPrompt) {
  auto lettura = std::async(std::launch::async, [] { return IICHAR(); });
  // Gives the other thread time to be waiting in IICHAR, so that the call below has a prompt to
  // wake.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  SETSCALEBMPFLAG();
  ASSERT_EQ(lettura.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  // The cast keeps a code above 127 from comparing as a negative number where char is signed.
  EXPECT_EQ(static_cast<unsigned char>(lettura.get()), TASTO_SCALA_BMP);
  EXPECT_TRUE(SCALA_BMP);
}

TEST_F(Bitmap, MoveAndScaleAsksAZeroSegmentAgainAndEscapeGivesAPureMove) {
  scrivi_bmp("a.bmp", 40, 30);
  CARICABITMAP("a.bmp");
  DISPLAYBITMAP();
  float xl, xr, yb, yt;
  posizione(xl, xr, yb, yt);
  // Starts as true so that the false expected below can only have been set by the call.
  bool fatto = true;
  SCALEBITMAP(fatto);  // not asked from the menu: nothing
  EXPECT_FALSE(fatto);
  auto& k = platform::script_keys();
  k.install();
  // P and Q picked at one pixel, a segment of length 0 (asked again), Escape.
  for (int i = 0; i < 4; ++i) k.click(200, 150);
  k.ext("Esc");
  // Set by hand here, as SETSCALEBMPFLAG() does for the menu entry; the call takes the request and
  // lowers the flag again.
  SCALA_BMP = true;
  SCALEBITMAP(fatto);
  EXPECT_TRUE(fatto);
  EXPECT_FALSE(SCALA_BMP);
  // Nothing is left over: the zero segment used up the third and fourth click and the repeated
  // question took the Escape.
  EXPECT_EQ(k.pending(), 0u);
  float a, b, c, d;
  posizione(a, b, c, d);
  // P and Q coincide, so the move has no length and the placement must be the old one.
  EXPECT_FLOAT_EQ(a, xl);
  EXPECT_FLOAT_EQ(b, xr);
  EXPECT_FLOAT_EQ(c, yb);
  EXPECT_FLOAT_EQ(d, yt);
}

TEST_F(Bitmap, TheDialogLoadsAPictureAndTakesItsOptionsHoweverItIsClosed) {
  scrivi_bmp("foto.bmp", 40, 30);
  auto& ui = platform::script_ui();
  ui.file_answers.push_back((dir / "foto.bmp").string());
  // Both options are ticked before the dialog is left by Escape, and they must be taken all the
  // same.
  ui.dialog_set_checked(IDC_BMP_BLOCCA, true);
  ui.dialog_set_checked(IDC_BMP_ORIGINALI, true);
  ui.dialog_press(IDC_BMP_CARICA);
  ui.dialog_escape();
  DODIALOGBITMAP();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].caption, "Carica una bitmap");
  EXPECT_TRUE(MY_BMP(1).CARICATA);
  EXPECT_TRUE(BLOCCA_BMP);
  EXPECT_EQ(TIPO_VIS_BMP, 1);
  // Removal through the dialog.
  ui.dialog_press(IDC_BMP_CANCELLA);
  ui.dialog_press(1);
  DODIALOGBITMAP();
  EXPECT_FALSE(MY_BMP(1).CARICATA);
  EXPECT_EQ(XBMP_LIVE_OBJECTS(), 0);
}

}  // namespace

TEST_F(Bitmap, APictureBeyondTheLimitsIsRefusedFromItsHeader) {
  // Headers only, no pixels: a picture is refused on what the header claims.
  auto testata = [](const std::string& nome, uint32_t size, int32_t w, int32_t h, uint16_t bits) {
    // Zero bytes except for the fields set below, so a file can claim millions of pixels while
    // holding 182 bytes.
    std::string b(182, '\0');
    auto le = [&](std::size_t at, uint32_t v, int n) {
      // Writes the n lowest bytes of v, the lowest first: 5600, or 0x15E0, becomes E0 15.
      for (int k = 0; k < n; ++k) b[at + std::size_t(k)] = char(v >> (8 * k));
    };
    b[0] = 'B';
    b[1] = 'M';
    le(2, 182, 4);
    le(10, 54, 4);
    le(14, size, 4);
    // The 12-byte header has two-byte sizes, which moves the planes and the bits per pixel to
    // offsets 22 and 24; the longer one has four-byte sizes.
    if (size == 12) {
      le(18, uint32_t(w), 2);
      le(20, uint32_t(h), 2);
      le(22, 1, 2);
      le(24, bits, 2);
    } else {
      le(18, uint32_t(w), 4);
      // A height of -5600 is stored as 0xFFFFEA20 and means rows kept from the top down, so the
      // limit has to look at its absolute value.
      le(22, uint32_t(h), 4);
      le(26, 1, 2);
      le(28, bits, 2);
    }
    std::ofstream(nome, std::ios::binary) << b;
  };
  // The cases show what the limit measures. 2049 x 2048 at 8 bits has fewer bytes than the 2048 x
  // 2048 at 24 bits accepted below, and a row of 9000 has few pixels but too long a side.
  struct Caso {
    const char* cosa;
    uint32_t size;
    int32_t w, h;
    uint16_t bits;
  } casi[] = {
      {"5600 x 5600", 40, 5600, 5600, 24},
      {"5600 x 5600 from the top", 40, 5600, -5600, 24},
      {"2049 x 2048", 40, 2049, 2048, 8},
      {"one row of 9000", 40, 9000, 1, 1},
      {"core header 5600 x 5600", 12, 5600, 5600, 24},
  };
  for (const Caso& c : casi) {
    // Clears the messages of the case before, since exactly one is expected for each picture.
    platform::script_ui().reset();
    testata("grande.bmp", c.size, c.w, c.h, c.bits);
    EXPECT_FALSE(platform::bmp_file_within_limits("grande.bmp")) << c.cosa;
    CARICABITMAP("grande.bmp");
    EXPECT_FALSE(MY_BMP(1).CARICATA) << c.cosa;
    int n = 0;
    for (const auto& s : platform::script_ui().shown) n += s.text.find("Bitmap troppo grande") != std::string::npos;
    EXPECT_EQ(n, 1) << c.cosa;
  }
  // At the limit the header passes, and a real picture of that size loads.
  testata("limite.bmp", 40, 2048, 2048, 24);
  EXPECT_TRUE(platform::bmp_file_within_limits("limite.bmp"));
  // As wide as the limit but two rows high, which keeps the file with real pixels small.
  scrivi_bmp("a.bmp", 2048, 2, VERDE, VERDE);
  platform::script_ui().reset();
  CARICABITMAP("a.bmp");
  EXPECT_TRUE(MY_BMP(1).CARICATA);
  EXPECT_TRUE(platform::script_ui().shown.empty());
}

TEST_F(Bitmap, ABlockWithAPlacementBeyondAFourByteRealLoadsNoPicture) {
  scrivi_bmp("figura.bmp", 8, 6);
  // The largest four-byte real is about 3.4e38, so 1e39 and -1e39 do not fit. The third placement
  // is the control: the rest of the file is the same, so the numbers alone decide the refusal.
  for (const char* posto : {"0 0 1e39 10", "-1e39 0 10 10", "0 0 10 10"}) {
    RESET_BITMAPS();
    // The temporary stream is closed at the end of the statement, before the unit opens the same
    // file.
    std::ofstream("m.vrl") << "@ Livello\n 1\n@ nome della bitmap\n  figura.bmp\n@ coordinate window\n " << posto
                           << "\n@ fine\n";
    ASSERT_EQ(fio::open(40, "m.vrl", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
    READ_BMP_SELTRO(40, '@');
    fio::close(40);
    const bool buono = std::string(posto) == "0 0 10 10";
    EXPECT_EQ(MY_BMP(1).CARICATA, buono) << posto;
    EXPECT_EQ(XBMP_LIVE_OBJECTS(), buono ? 1 : 0) << posto;
  }
}
