#pragma once
// Blending of the accelerations of a segmented law: the acceleration made continuous
// where a segment joins the next (R), or imposed at a segment's two ends (A).
#include <cstdint>

#include "platform/ftable.h"

// The driver and the segment of the blend in progress, read by the copy boxes of the
// acceleration dialog.
inline int IMOV_RACC = 0;
inline int ITRAT_RACC = 0;

using Pair2 = FArray<float, Dim<1, 2>>;
using Frac7 = FArray<float, Dim<1, 7>>;

// Key R or A of the segment editor on driver I (current level): the law's diagram
// before and after a change of the shapes of segment K and, for R, of the next one.
void RACC_ACC(int I, char TIPO);
// One change: LIFT, DUR of K and K2, VK, VK2 their start and end velocities, FRAC the
// blend fractions (at most 0.5, written back), MODE 1 both segments, 2 mostly K,
// 3 mostly K2, 4 imposed accelerations on K. FK, FK2: the fractions of K and K2, the
// new ones on status 0. Status: 0 done, 2..14 refused (see the table of the editor's
// notes), 50 acceleration dialog cancelled.
int16_t RACC(const Pair2& LIFT, const Pair2& VK, const Pair2& VK2, const Pair2& DUR, Pair2& FRAC, int16_t MODE,
             Frac7& FK, Frac7& FK2);
// Two-sided blend of mode 1: FK2, FK unit-sum fractions of K2 and K, in and out.
// IERR 0 when both sides were reshaped, else 1.
void RACCDOPPIO(Frac7& FK2, Frac7& FK, const Pair2& LIFTS, float AEND, float ASTART, float DUR1, float DUR2,
                const Pair2& VK, const Pair2& VK2, int& IERR);
