#pragma once

namespace kv::test {

// Faults of the host's file calls, for the tests of this folder only: their executable is
// linked with the calls the safe save makes (open, fopen, fdopen, fwrite, fflush, fsync,
// fclose, rename) wrapped, so the product itself carries no hook.  Counting starts when a
// fault is armed; the armed call and no other fails, or kills the process.

// The `n`-th file call from now (1 is the next) fails with `hostErrno`.
void failFileCall(int n, int hostErrno);
// The `n`-th file call from now kills the process with SIGKILL before it happens.
void killAtFileCall(int n);
// Disarms; returns whether the armed call came.
bool disarmFileFault();

}  // namespace kv::test
