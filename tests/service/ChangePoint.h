#pragma once
// Kill points counted in the process's own changes of the disk (see ChangePoint.cpp).

namespace saldiro::testing {

// Counts changes from now on; before the n-th one (from 1) the process writes
// "stopped before change n" on its standard output and waits to be killed. 0: never stops.
void stopBeforeChange(long n);

// Changes since the last stopBeforeChange().
long changesSoFar();

}  // namespace saldiro::testing
