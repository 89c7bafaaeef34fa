#pragma once
// What the frame cycle calls in the layers above it. The start-up binds these
// (app/bindings.cpp); unbound, a step does nothing and a quit ends the
// process at once.
#include <functional>

namespace sorvanta {

struct TFrameBindings {
  std::function<void(int status)> quit;  // ends the game, saving first (ende)
  // The player asked to quit: as quit, but back to the game when she
  // chose to play on (a save that failed); unset, quit.
  std::function<void()> quitAsked = nullptr;
  std::function<void()> updateInput;     // reads this frame's mouse
  std::function<void()> drawCursor;      // draws the cursor before the frame is shown
  std::function<void()> updateSound;     // the sound registry's frame step
  std::function<void()> pause;           // the pause screen opens: stop what runs on time
  std::function<void()> resume;          // and closes again
};

void bindFrame(TFrameBindings bindings);
const TFrameBindings& frameBindings();

// Ends the game the one way it ends: through the bound quit.
[[noreturn]] void quitGame(int status = 0);
// The player asked to quit (a quit key, the window's close): the game ends
// as quitGame ends it, or comes back here when she chose to play on.
void playerQuits();

}  // namespace sorvanta
