#include "platform/journal.h"

#include "platform/wholefile.h"

namespace fio {

PutBack put_back_left(const platform::LeftCopy& left) {
  if (int err = put_back_copy(left.copy, left.target))
    return {"Il file " + left.target + " era rimasto a meta' di un salvataggio e non e' stato rimesso com'era (" +
                error_text(err) + "): il contenuto di prima resta in " + left.copy + ".",
            true};
  return {"Il file " + left.target + " era rimasto a meta' di un salvataggio: e' stato rimesso com'era.", false};
}

}  // namespace fio
