#pragma once
// Warning before an analysis of very many steps.
// Below 3000 steps (a step under 1.0e-7 counted as 1.0e-7) nothing happens and ANSWER
// is left as it was; otherwise the question, No by default, sets ANSWER to 'Y' or 'N'.
void DISPLAYEXTRASTEP(float TMAX, float STEP, char& ANSWER);
