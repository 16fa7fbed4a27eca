#pragma once
// Shared start of the modify tests: every table back to its start state, the undo
// copy empty, in the test's own directory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "../common/tempdir.h"
#include "../model/mech_fixtures.h"
#include "digitize/digstate.h"
#include "forces/datiforze.h"
#include "kinematics/guideslide.h"
#include "kinematics/kinstate.h"
#include "kinematics/unknowns.h"
#include "model/datab.h"
#include "modify/modstate.h"
#include "modify/reassembly.h"
#include "modify/undo.h"

namespace mfx {

inline void reset_all() {
  fx::clear_all();
  RESET_DATIFORZE();
  RESET_KIN();
  RESET_UNDO();
  RESET_DIGSTATE();
  MODSTATO.ENTRATA.reset();
  MODSTATO = StatoModifica{};
}

class ModTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    dir_ = test_common::enter_temp_dir("varlo_modify_");
    reset_all();
  }
  void TearDown() override {
    reset_all();
    test_common::leave_temp_dir(old_, dir_);
  }
  std::filesystem::path old_, dir_;
};

// The re-assembly tests: its work tables cleared before and after each test.
class MnwTest : public ModTest {
 protected:
  void SetUp() override {
    ModTest::SetUp();
    RESET_MNW();
  }
  void TearDown() override {
    RESET_MNW();
    ModTest::TearDown();
  }
  // One pass as the command makes it, with the lists edited by F.
  template <class F>
  static bool passo(F&& f) {
    MNW.TOLL_MNW = 5.0e-5f;
    MNW.MAXIT_MNW = DATAC.NUMLOOP + DATAC.NUMVET + DATAB.NNODI(1) + 10;
    EQ_PATTINGUIDA(false);
    SKVETT();
    PREPARA_MNW(0, 0, 0, 0);
    LISTE_MNW(0, 0);
    f();
    INCREMENTI_MNW();
    return PASSI_MNW();
  }
  // Distance and direction in degrees from node A to node B of level 1.
  static double dist(int a, int b) { return std::hypot(DATAB.XM(b, 1) - DATAB.XM(a, 1), DATAB.YM(b, 1) - DATAB.YM(a, 1)); }
  static double angolo(int a, int b) {
    return std::atan2(DATAB.YM(b, 1) - DATAB.YM(a, 1), DATAB.XM(b, 1) - DATAB.XM(a, 1)) * 180.0 /
           3.14159265358979323846;
  }
};

// Byte copies of the big tables, kept off the stack.
template <class T>
std::unique_ptr<T> copia(const T& t) {
  auto p = std::make_unique<T>();
  std::memcpy(static_cast<void*>(p.get()), static_cast<const void*>(&t), sizeof(T));
  return p;
}
template <class T>
bool uguale(const T& a, const T& b) {
  return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

// One vector from node A to node B as the model's only vector, driven by driver D.
inline void un_vettore(int a, int b, int d) {
  DATAC.NUMVET = 1;
  DATAC.MATEST(1, 1) = a;
  DATAC.MATEST(2, 1) = b;
  DATAC.NVINP(1, 1) = d;
  LEGINP.NVET(d, DATAB.LIVELLO) = 1;
}

}  // namespace mfx
