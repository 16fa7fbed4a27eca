#pragma once
// The geometric characteristics of a guide: the summary and the segment table shown
// in dialog 133, and their exports as a text file or a comma-separated file.
#include <string>

#include "guides/guide.h"
#include "platform/ftext.h"

namespace platform {
class Dialog;
}

// Guide summary kept between the dialog and its export buttons.
struct InfoGuida {
  float X_RIF = 0, Y_RIF = 0;
  float LUNGHEZZA = 0;  // S_MAX - S_MIN
  float S_MAX = 0, S_MIN = 0;
  float TAN_RIF = 0;    // degrees
  FText<6> TIPO;        // "APERTA" or "CHIUSA"
};
inline InfoGuida INFO_GUIDA;
constexpr int MAX_RIGHE_INFO = 1000;
// Display line and comma-separated line of each listed segment, in list order; the
// number of lines held.
inline FArray<FText<300>, Dim<1, MAX_RIGHE_INFO>> STRINGAINFO;
inline FArray<FText<300>, Dim<1, MAX_RIGHE_INFO>> STRINGAINFOXLS;
inline int RIGHE_INFO = 0;

// Shows dialog 133 for GUIDA_CORR and returns when it is closed.
void GUIDA_INFO();
// Export buttons of dialog 133: 1097 the text file, 1098 the comma-separated file.
void STAMPA_INFO(platform::Dialog& D, int ID);
// Fills INFO_GUIDA, STRINGAINFO and STRINGAINFOXLS from GUIDA_CORR; the summary text
// of the dialog comes back.
std::string RIEMPI_INFO_GUIDA();
// Writes the export of kind ID (1097 text, 1098 comma) to PATH; false after a message
// when the file cannot be opened or written.
bool SCRIVI_INFO_GUIDA(int ID, const std::string& PATH);
