#pragma once
// The in-place save's journal at the next start: the copy of an old content that a run
// that is gone left listed, put back over the file it belongs to where that file is in
// a state the killed save can have left it in.
#include <string>

#include "platform/runrecord.h"

namespace fio {

// What became of a gone run's copy: the line for the person (empty where there is
// nothing to tell), and whether the copy stays listed for the next run.
struct PutBack {
  std::string said;
  bool keep = false;
};
PutBack put_back_left(const platform::LeftCopy& left);

}  // namespace fio
