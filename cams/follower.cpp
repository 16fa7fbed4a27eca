#include "cams/follower.h"

// First forms: the cam module replaces them.
void SET_TIPO_CEDENTE(int KIND) { CEDENTE.TIPO_CEDENTE = KIND; }
void SET_COMMENT(std::string_view TEXT) { CEDENTE.COMMENTO = TEXT; }
void SET_RAGGIOFRESA(float R) { CEDENTE.RAGGIOFRESA = R; }
void SET_LARGHEZZA_CONTATTO(float W) { CEDENTE.LARGHEZZA_CONTATTO = W; }
// Nothing reads the materials yet.
void LOADFILEMATERIALI() {}
void SET_MATERIALI_DEFAULT() {}
