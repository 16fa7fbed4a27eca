#pragma once
// What a run that was killed leaves behind: the temporaries of its saves
// ("~" name "." process "." serial ".tmp", beside the file saved) and its scratch files
// (a prefix and its process number, "TRAS.1234"), which no run of its own is left to
// remove. Another run may still be saving into the same folder: only the files of a
// process that no longer exists are taken, and only names of exactly those forms.
#include <string_view>

namespace platform {

// The process number a temporary or a scratch file of a run carries in its NAME (a
// file name without folder), or 0 when NAME is not of those forms.
int leftover_pid(std::string_view name);

// Removes from FOLDER every regular file whose leftover_pid names a process that is
// gone: the temporaries of saves, and WITH_SCRATCH the scratch files too (the working
// folder, the only one where runs make them; elsewhere such a name is a person's own).
// Returns how many were removed. Links and folders are left alone, and so is whatever
// cannot be removed.
int remove_leftovers(std::string_view folder, bool with_scratch);

// remove_leftovers the first time the run works in FOLDER or saves into it; later calls
// for the same folder do nothing.
void remove_leftovers_once(std::string_view folder, bool with_scratch = false);

}  // namespace platform
