#include "cams/follower.h"

// First forms: the cam module replaces them (weak definitions, its own win).
[[gnu::weak]] void SET_TIPO_CEDENTE(int KIND) { CEDENTE.TIPO_CEDENTE = KIND; }
[[gnu::weak]] void SET_COMMENT(std::string_view TEXT) { CEDENTE.COMMENTO = TEXT; }
[[gnu::weak]] void SET_RAGGIOFRESA(float R) { CEDENTE.RAGGIOFRESA = R; }
[[gnu::weak]] void SET_LARGHEZZA_CONTATTO(float W) { CEDENTE.LARGHEZZA_CONTATTO = W; }
// Nothing reads the materials yet.
[[gnu::weak]] void LOADFILEMATERIALI() {}
[[gnu::weak]] void SET_MATERIALI_DEFAULT() {}
