// The main window's caption and the coordinate label of a moving frame's origin.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/ui_standins.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "recorder.h"

namespace {

struct Didascalia : ::testing::Test, ConRegistratore {
  void SetUp() override { NOMECORRENTE = ""; }
  void TearDown() override { NOMECORRENTE = ""; }
};

// 1024 x 768 pixels and 48 rows: a graphic height of 738; the world window covers
// the whole graphic area one unit a pixel, so pixel offsets read as world offsets.
struct Origine : ::testing::Test, ConRegistratore {
  void SetUp() override {
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 1024, 0, 738);
  }
};

}  // namespace

TEST_F(Didascalia, CaptionIsThePathADashAndTheTitleWithoutTrailingBlanks) {
  struct Caso {
    std::string percorso, titolo, attesa;
  } casi[] = {
      // A blank path: the title alone.
      {"", "G > Modulo Principale (Gestore)   ", "G > Modulo Principale (Gestore)"},
      {"/arch/quadri.vrl", "A > Archivio dei Meccanismi", "/arch/quadri.vrl - A > Archivio dei Meccanismi"},
      // The path's closing NUL is not part of the caption.
      {std::string("/arch/quadri.vrl\0", 17), "G > Modulo Principale (Gestore)",
       "/arch/quadri.vrl - G > Modulo Principale (Gestore)"},
      {"C:\\ARCH\\MANO.VRL", "A > Archivio dei Meccanismi      ", "C:\\ARCH\\MANO.VRL - A > Archivio dei Meccanismi"},
  };
  for (const Caso& c : casi) {
    NOMECORRENTE = c.percorso;  // blank-padded to its 256 characters
    reg.titolo.assign(1, '?');
    SETTITOLO(c.titolo);
    EXPECT_EQ(reg.titolo, c.attesa) << c.percorso;
  }
}

TEST_F(Origine, LabelIsBracketsCommaAndTwoNumbersInTheirColours) {
  struct Caso {
    float x, y;
    const char *tx, *ty;
  } casi[] = {
      {12.5f, -3.0f, "12.5", "-3.0"},
      {12345.6f, 0.0f, "******", "0.0"},  // seven characters do not fit in six
      {-999.9f, 99999.0f, "-999.9", "******"},
      {1000.0f, -100.0f, "1000.0", "-100.0"},  // six characters exactly
      {7.46f, 0.5f, "7.5", "0.5"},
  };
  for (const Caso& c : casi) {
    reg.pulisci();
    SHOWCOORDORIGINE(c.x, c.y, true);
    ASSERT_EQ(reg.scritte.size(), 5u) << c.x;
    const char* testi[] = {"(", c.tx, ",", c.ty, ")"};
    const int colori[] = {7, 1, 7, 2, 7};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(reg.scritte[k].testo, testi[k]) << c.x << " piece " << k;
      EXPECT_EQ(reg.scritte[k].colore, colori[k]) << c.x << " piece " << k;
    }
    EXPECT_TRUE(reg.segmenti.empty());
  }
}

TEST_F(Origine, LabelStartsTwoHundredthsOfTheAreaRightAndUpOfThePoint) {
  // 0.02 x (W + 1) = 20.5 -> 20 pixels right, 0.02 x (Hg + 1) = 14.78 -> 14 up.
  SHOWCOORDORIGINE(100, 200, true);
  ASSERT_FALSE(reg.scritte.empty());
  EXPECT_DOUBLE_EQ(reg.scritte[0].x, 120);
  EXPECT_DOUBLE_EQ(reg.scritte[0].y, 214);
}

TEST_F(Origine, HiddenLabelIsWrittenInTheBackgroundColour) {
  PAPER(9);
  SHOWCOORDORIGINE(12.5f, -3.0f, false);
  ASSERT_EQ(reg.scritte.size(), 5u);
  for (const Scritta& s : reg.scritte) EXPECT_EQ(s.colore, 9) << s.testo;
  EXPECT_EQ(reg.scritte[1].testo, "12.5");
  EXPECT_EQ(reg.scritte[3].testo, "-3.0");
}

TEST(OrigineSuperficie, ShownThenHiddenLeavesTheScreenAsBefore) {
  platform::init_text_rendering();
  platform::reset_runtime();
  gfx::set_device(nullptr);
  platform::set_frame_client_area(431, 351);
  reset_gfxstato();
  RESETFLAGS();
  INITT(0);
  platform::Surface& s = platform::active_surface();
  auto immagine = [&] {
    std::vector<uint8_t> b(std::size_t(s.image_size(0, 0, s.width() - 1, s.height() - 1)));
    s.get_image(0, 0, s.width() - 1, s.height() - 1, b);
    return b;
  };
  INK(4);
  MOVEA(10, 10);
  DRAWA(90, 20);  // something else on the screen, away from the label
  const auto prima = immagine();
  SHOWCOORDORIGINE(40, 50, true);
  EXPECT_NE(immagine(), prima);
  SHOWCOORDORIGINE(40, 50, false);
  EXPECT_EQ(immagine(), prima);
}
