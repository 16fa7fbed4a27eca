#pragma once
// The fault seam of the files written whole: a test makes one of their writes, or
// their flushes or closes, fail as a full disk or a refusal would, at the point where
// the program meets the failure.
namespace fio {

// Tests: makes the N-th write of a file written whole (a line, a group of lines, a
// record, a cut, or a write_file) counted from this call fail with the errno ERR, as a
// full disk (ENOSPC) or a refusal (EACCES) would; or, with Flush or Close, every flush
// or close of such a file that has been written. None stops the faults.
// The in-place save's own steps: with Copy every write of the copy of the old content
// fails with ERR; with PutBack the N-th write fails and so does every put-back of an old
// content from its copy; with Halt the process stops itself (SIGSTOP) at the N-th
// write, for a test to kill it there. With Lock every lock a file is asked for
// (lock_at_once: the working folder's, an in-place save's) is refused with ERR, as a
// file system that keeps no locks (ENOLCK) refuses it.
// writes_counted: the writes counted since the call.
enum class Fault { None, Write, Flush, Close, Copy, PutBack, Halt, Lock };
void inject_fault(Fault where, int n, int err);
int writes_counted();

// The file units' side of the seam: the errno the operation WHERE of a file written
// whole fails with, or 0 when it may go on. Every Write asked is counted.
int injected(Fault where);

// An exclusive lock (flock) of the file open on FD, taken at once or not at all: 0, or
// the errno of the refusal (EWOULDBLOCK where another holds it).
int lock_at_once(int fd);

}  // namespace fio
