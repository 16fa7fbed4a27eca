#pragma once
// The law value files that the mechanism files carry. A name read from a file is
// written back only as a plain file name in the working directory, so no stored file
// can make the program write elsewhere; and the laws a file holds are written as the
// file is read, each to a temporary file beside its own, put in place by a rename only
// once the whole file has been accepted: a refused file, or one whose laws cannot all
// be written whole, leaves every file on disk as it was.
#include <string>
#include <string_view>
#include <vector>

// The last part of NAME (up to its first NUL, blanks and a drive letter removed) when
// it is a plain file name; empty when there is none ("", ".", "..").
std::string LAW_PLAIN_NAME(std::string_view NAME);

// The law files of one mechanism file being read, written on UNIT (one at a time)
// with the reader's trace tags of the open and the close. After the first failure every step fails, and what
// was written is removed; so are the temporaries of a read that is given up.
class LeggiInArrivo {
 public:
  LeggiInArrivo(int unit, std::string_view tag_apri, std::string_view tag_chiudi)
      : unit_(unit), tag_apri_(tag_apri), tag_chiudi_(tag_chiudi) {}
  ~LeggiInArrivo() { scarta(); }
  LeggiInArrivo(const LeggiInArrivo&) = delete;
  LeggiInArrivo& operator=(const LeggiInArrivo&) = delete;

  // Begins the law file NAME, a plain name: false when it cannot be written (a
  // folder or a read-only file of that name, or no temporary beside it).
  bool apri(const std::string& name);
  // One record of the law begun: time, displacement, velocity, acceleration.
  bool scrivi(float t, float s, float v, float a);
  // Ends the law begun: its flush and its close.
  bool chiudi();
  // Puts the laws in place in the order they were begun (a later law of the same name
  // replaces an earlier one). Each rename is within one folder, onto a name that apri
  // found writable, so it fails only when the folder changes meanwhile: then false,
  // the laws before it in place and the rest removed.
  bool al_posto();
  // Removes the temporaries not put in place.
  void scarta();
  // The line of a message that names the law file that could not be written, and why.
  std::string errore() const;

 private:
  bool fallito();
  struct Legge {
    std::string temp, finale;
  };
  int unit_;
  std::string tag_apri_, tag_chiudi_;
  std::vector<Legge> leggi_;
  bool aperta_ = false;
  bool ok_ = true;
  std::string fallita_;
  int motivo_ = 0;  // the errno of the first failure
};
