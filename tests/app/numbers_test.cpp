/*
 * Checks the numeric rounding, angle and process-number helpers, and the fixed-width texts built
 * from them. The scratch names rest on the process number: INIT_SCRATCH_NAMES must run before PID
 * or a name is read. The array listing is read back from the scripted console.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "app/scratch.h"
#include "app/textutil.h"
#include "platform/script/script_ui.h"

TEST(Arroto, RoundsUpToHalfOrWholeLeadingDigit) {
  struct Case { float in, want; } cases[] = {
      {5.0e-7f, 0.0f}, {7.2f, 7.5f}, {7.6f, 8.0f}, {9.7f, 10.0f}, {1234.0f, 1500.0f},
      {250.0f, 250.0f}, {0.032f, 0.035f}, {0.96f, 1.0f}, {-2.3f, -2.5f}, {3.0f, 3.0f},
      {33.33f, 35.0f}, {3.333f, 3.5f}, {10.0f, 10.0f},
  };
  // ARROTO works in place, so each input is copied first. 1234 has leading part 1.234, which goes
  // up to 1.5 and gives 1500; 250 is already on a half and stays; -2.3 moves away from zero to
  // -2.5.
  for (const auto& c : cases) {
    float x = c.in;
    ARROTO(x);
    EXPECT_FLOAT_EQ(x, c.want) << c.in;
  }
}

TEST(DegRad, SinglePrecisionFactors) {
  EXPECT_NEAR(DEG(3.14159265f), 180.0f, 1e-4f);
  EXPECT_NEAR(RAD(180.0f), 3.14159265f, 1e-6f);
}

TEST(Getpid, IsTheProcessId) { EXPECT_EQ(GETPID(), int(getpid())); }

TEST(ScratchNames, PidDigitsThenNulAndTheNamesCarryThem) {
  INIT_SCRATCH_NAMES();
  std::string digits = std::to_string(getpid());
  // Ten characters in all: process number 1234 gives 4 digits, the NUL and 5 blanks.
  std::string want = digits + '\0' + std::string(9 - digits.size(), ' ');
  EXPECT_EQ(std::string(PID.view()), want);
  EXPECT_EQ(NOMEXY.trimmed(), "xy." + digits);
  EXPECT_EQ(NOMEVA.trimmed(), "va." + digits);
  EXPECT_EQ(NOMESVA.trimmed(), "sva." + digits);
  EXPECT_EQ(NOMESVN.trimmed(), "svn." + digits);
  EXPECT_EQ(NOMESVG.trimmed(), "svg." + digits);
  EXPECT_EQ(NOMELEG.trimmed(), "leg." + digits);
  EXPECT_EQ(NOMETMP.trimmed(), "tmp." + digits);
  EXPECT_EQ(NOMESTAM.trimmed(), "stam." + digits);
  EXPECT_EQ(NOMETRAS.trimmed(), "TRAS." + digits);
  EXPECT_EQ(NOMECAMMA.trimmed(), "camma." + digits);
  EXPECT_EQ(NOMESPINTA.trimmed(), "spinta." + digits);
  EXPECT_EQ(NOMEDATI.trimmed(), "dati." + digits);
  EXPECT_EQ(BLEN(NOMEXY), int(3 + digits.size()));
}

TEST(Writearr, OneLinePerElement) {
  auto& ui = platform::script_ui();
  // The scripted screen is shared, so entries left by another test would upset the count of three.
  ui.reset();
  int tab[3] = {7, -2, 40};
  WRITEARR(3, tab);
  ASSERT_EQ(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[0].kind, "console");
  EXPECT_EQ(ui.shown[0].text, "1 ------>   7");
  EXPECT_EQ(ui.shown[2].text, "3 ------>   40");
}
