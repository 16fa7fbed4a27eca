/*
 * Writes the cam profile as DXF text by copying the records of an open profile file one by one
 * into polyline vertices. The first point is remembered on the way, because the closing line to
 * the centre is written after the loop.
 */
#include "cams/dxfcamma.h"

#include <initializer_list>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "cams/prof2.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int U_DXF = 9;

void righe(std::initializer_list<std::string_view> l) {
  for (std::string_view t : l) fio::write_line(U_DXF, std::string(t) + '\r');
}

std::string coord(double v) { return fio::fmt_f(v, 20, 8); }

}  // namespace

void SAVE_CAMMA_DXF(std::string_view FILE, int UPROF, bool& FAILED) {
  int ierr = 0;
  JOPEN(U_DXF, FILE, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, "File: save_camma_dxf");
  FAILED = ierr != 0;
  if (FAILED) return;
  fio::rewind(U_DXF);
  righe({"0", "SECTION", "2", "ENTITIES"});
  // The last "0" is the group code of whatever comes next, so the following call must begin with
  // an entity name.
  righe({"0", "POLYLINE", "8", "CAMMA", "66", "    1", "10", "0.0", "20", "0.0", "30", "0.0", "70", "    1", "0"});
  fio::rewind(UPROF);
  double x1 = 0, y1 = 0;
  bool primo = true;
  RecordProfilo r{};
  int ios = 0;
  while (LEGGI_RECORD_PROFILO(UPROF, r, ios)) {
    righe({"VERTEX", "8", "camma", "10", coord(r.X), "20", coord(r.Y), "30", "0.0", "0"});
    if (primo) {
      x1 = r.X;
      y1 = r.Y;
      primo = false;
    }
  }
  // Any end other than end of file means a partial profile, so the drawing is abandoned.
  if (ios != fio::IOS_EOF) {
    MESSAGGIO("ERRORE IN SAVE_CAMMA_DXF");
    fio::abandon(U_DXF);
    return;
  }
  righe({"SEQEND", "8", "0", "0"});
  righe({"LINE", "8", "0", "10", coord(x1), "20", coord(y1), "30", "0.0", "11", "0.0", "21", "0.0", "31", "0.0", "0"});
  righe({"ENDSEC", "0", "EOF"});
  fio::endfile(U_DXF);
  JCLOSEERR(U_DXF, ierr, "File: save_camma_dxf");
  if (ierr != 0) FILE_NON_SCRITTO(FILE);
}
