#pragma once
// Second-order prediction of the vectors one analysis step ahead.
void NEWPOS();
// For a run of the analysis (the model does not change): NEWPOS takes the vectors it
// moves, and how, from a list made once.
void PRED_PLAN_BEGIN();
void PRED_PLAN_END();
