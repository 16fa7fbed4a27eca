#pragma once
// Warning before an analysis of very many steps.
// Below 3000 steps nothing happens; otherwise ANSWER becomes 'Y' or 'N'.
void DISPLAYEXTRASTEP(float TMAX, float STEP, char& ANSWER);
