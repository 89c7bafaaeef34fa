#pragma once
// The display going away under the game (the X server ended, the session
// closed), or failing it past going on (the game's window destroyed from
// outside, an error no one expected): turned into the game's own way out
// instead of Xlib's exit.
#include <functional>
#include <string>

union SDL_Event;

namespace sorvanta {

// What runs when the display is lost, given the display's name and what
// happened, in words that follow "the display NAME" ("went away"): it saves
// and ends the process (End), drawing and asking nothing. Called from deep
// inside the window system's library, which may not be returned to: when
// the handler returns, or the display is lost again while it runs, the
// process ends with -1 (255), an error's status.
void SetDisplayLostHandler(std::function<void(const std::string& display, const std::string& what)> handler);
// Whether the display was lost: nothing may be drawn or asked of it any more.
bool DisplayLost();
// Watches the window system's connection, where it has one that can be
// lost without a word (X11; Wayland reports it as a quit request): its end,
// and an error on it that no one handles. Called whenever video starts,
// before SDL's video does, so that the handlers SDL puts around its own
// probes (a mode the display may refuse) stand above ours.
void WatchDisplay();
// Takes an event of the window system that SDL passes on: the game's window
// destroyed from outside loses the display to the game.
void WatchWindowEvent(const SDL_Event& event);
// Tests: the display lost now, the handler run as the window system would
// (it may end the process; a handler that throws passes it on).
void LoseDisplayForTests(const std::string& display);
// Tests: a new run, with its display.
void ResetDisplayLostForTests();

}  // namespace sorvanta
