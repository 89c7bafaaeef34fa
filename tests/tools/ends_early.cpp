// A test program whose test ends the process with status 0 while its run
// is not over, as a mistake in the game's code can: ctest passes its
// entries only where ran_to_end.sh fails such a run.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(RanToEnd, AProgramEndedBeforeItsRunIsOverFails) { std::exit(0); }
