// The follower store: tuples per kind, fields shared between kinds, sense, comment.
#include <array>

#include "cfx.h"

using namespace cfx;

using Store = Dir;

TEST_F(Store, BeforeAnyFollowerTheTupleIsZeroAndTheSenseAnticlockwise) {
  // The outputs start at 1, so a value the getter left unwritten could not pass for the expected 0
  // or -1.
  float R = 1, T = 1, AT = 1, E = 1, ANG = 1, V = 1;
  GET_OLD_COMMON(GET_TIPO_CEDENTE(), R, T, AT, E, ANG, V);
  EXPECT_EQ((std::array<float, 6>{R, T, AT, E, ANG, V}), (std::array<float, 6>{0, 0, 0, 0, 0, -1}));
  EXPECT_FALSE(IS_ORARIA());
}

TEST_F(Store, TupleOfEachKindFromItsInputs) {
  struct Case {
    int kind;
    // Inputs stand in the kind's own order. Kind 1's 20, 50, 30, 8 give R = 20 / 2 = 10, T, AT and
    // E, and ANG follows from AT as 30 + 90 = 120. Kind 3 lists ANG before E, and kind 4's first
    // value goes to R unhalved.
    std::vector<float> in;
    std::array<float, 5> tuple;  // R, T, AT, E, ANG
    std::array<int, 3> coeff;
  };
  const Case cases[] = {
      {1, {20, 50, 30, 8}, {10, 50, 30, 8, 120}, {1, 0, 0}},
      {2, {110, 40, 10}, {0, 40, 10, 0, 110}, {1, 1, 0}},
      {3, {16, 80, 5, 120, 50}, {8, 80, 5, 50, 120}, {0, 0, 1}},
      {4, {7, 90, 15, 100}, {7, 90, 15, 0, 100}, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Kinds share fields, so a value left by the previous case could hide one that this kind fails
    // to store.
    DEFCED = Defced{};
    SET_INPUTDATI_CEDENTE(c.kind, c.in);
    SET_TIPO_CEDENTE(c.kind);
    SET_VERSO_ROTAZ(true);
    float R, T, AT, E, ANG, V;
    GET_OLD_COMMON(c.kind, R, T, AT, E, ANG, V);
    EXPECT_EQ((std::array<float, 5>{R, T, AT, E, ANG}), c.tuple);
    EXPECT_EQ(V, 1.0f);
    int p1, p2, p3;
    GET_COEFF_P(p1, p2, p3);
    EXPECT_EQ((std::array<int, 3>{p1, p2, p3}), c.coeff);
    // The tuple stored back gives the same inputs.
    DEFCED = Defced{};
    SET_NEW_COMMON(c.kind, R, T, AT, E, ANG, V);
    std::array<float, 5> back{};
    int n = 0;
    GET_INPUTDATI_CEDENTE(c.kind, n, back);
    ASSERT_EQ(n, int(c.in.size()));
    // Exact comparison holds because halving and doubling small whole numbers loses nothing in a
    // float.
    for (int i = 0; i < n; ++i) EXPECT_EQ(back[i], c.in[i]) << i;
  }
}

TEST_F(Store, RollerDiameterIsSharedAndFamiliesKeepTheirFields) {
  const float in1[] = {20, 50, 0, 0};
  SET_INPUTDATI_CEDENTE(1, in1);
  EXPECT_EQ(DEFCED.RAGGIOROTELLA, 10.0f);
  std::array<float, 5> v{};
  int n = 0;
  GET_INPUTDATI_CEDENTE(3, n, v);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(v[0], 20.0f);
  const float in2[] = {95, 33, 7};
  SET_INPUTDATI_CEDENTE(2, in2);
  const float in4[] = {1, 2, 3, 4};
  SET_INPUTDATI_CEDENTE(4, in4);  // AT is shared; AP and the slider's T are not touched
  // Kind 4's third input has replaced the shared AT, so kind 2 now reads 3 where it stored 7.
  GET_INPUTDATI_CEDENTE(2, n, v);
  EXPECT_EQ(v[0], 95.0f);
  EXPECT_EQ(v[1], 33.0f);
  EXPECT_EQ(v[2], 3.0f);
  // An unknown kind reports no inputs and leaves the caller's array as it was, which the -9 shows.
  v.fill(-9);
  GET_INPUTDATI_CEDENTE(7, n, v);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(v[0], -9.0f);
}

TEST_F(Store, LimitsAndLabels) {
  std::array<int, 5> c{};
  int n = 0;
  GET_INPUTLIMITI_CEDENTE(3, n, c);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(c, (std::array<int, 5>{-1, 1, -1, -1, 1}));
  std::array<FText<50>, 5> l;
  GET_INPUTSTRING_CEDENTE(4, n, l);
  EXPECT_EQ(n, 4);
  // The whole field is 25 characters of text, a NUL and 24 blanks, 50 in all; str() gives the text
  // before the NUL.
  EXPECT_EQ(l[1].view(), std::string("T: lunghezza telaio  [mm]") + '\0' + std::string(24, ' '));
  EXPECT_EQ(l[0].str(), "D: disassamento piattello [mm]");
  GET_INPUTSTRING_CEDENTE(1, n, l);
  EXPECT_EQ(l[3].str(), "E: eccenticita` [mm]");
}

TEST_F(Store, SenseOtherThanPlusOneIsAnticlockwise) {
  // The raw 0.5 is kept in the store, and the getter turns it into -1.
  SET_NEW_COMMON(1, 0, 0, 0, 0, 0, 0.5f);
  EXPECT_EQ(DEFCED.VERSO_ROTAZ, 0.5f);
  EXPECT_FALSE(IS_ORARIA());
  float R, T, AT, E, ANG, V;
  GET_OLD_COMMON(1, R, T, AT, E, ANG, V);
  EXPECT_EQ(V, -1.0f);
}

TEST_F(Store, ContactWidthOnlyPositive) {
  SET_LARGHEZZA_CONTATTO(1.0f);
  SET_LARGHEZZA_CONTATTO(0.0f);
  SET_LARGHEZZA_CONTATTO(-3.0f);
  float w = 0;
  GET_LARGHEZZA_CONTATTO(w);
  EXPECT_EQ(w, 1.0f);
  SET_LARGHEZZA_CONTATTO(2.5f);
  GET_LARGHEZZA_CONTATTO(w);
  EXPECT_EQ(w, 2.5f);
}

TEST_F(Store, CommentIsNulEndedAndCutToTheAskedLength) {
  SET_COMMENT("#");
  char t[41];
  GET_COMMENT(t);
  EXPECT_EQ(std::string(t, 41), std::string("#") + '\0' + std::string(38, ' ') + '\0');
  SET_COMMENT(std::string(50, 'x'));
  GET_COMMENT(t);
  EXPECT_EQ(std::string(t, 41), std::string(40, 'x') + '\0');
  SET_COMMENT(std::string(300, 'y'));
  EXPECT_EQ(DEFCED.COMMENT.view(), std::string(256, 'y'));
  char big[260];
  GET_COMMENT(big);
  // The 256 stored characters fill positions 0 to 255, blanks follow at 256 to 258, and the NUL
  // takes the last place, 259.
  EXPECT_EQ(std::string(big + 250, 10), std::string(6, 'y') + "   " + '\0');
}
