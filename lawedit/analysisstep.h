#pragma once
// Questions that change the analysis step of the current level: the step itself, or
// the number of steps from which it follows, each confirmed with the totals.

// Result 0: the new step is stored in PASSO; 1: cancelled or not confirmed.
void INPUTPASSOANALISI(int& RESULT);
void INPUTNUMPASSIANALISI(int& RESULT);
// Shows end time, step and number of steps and asks for confirmation ("Y" or "N").
void DISPLAYDATAPASSO(float T, float P, float N, char& ANSWER);
