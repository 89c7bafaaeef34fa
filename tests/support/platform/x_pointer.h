#pragma once
// The X server's pointer driven as a player's mouse would drive it, through
// the XTEST extension (loaded from libXtst when the test runs, so building
// needs nothing more): a click made so goes through a window manager's own
// handling of the pointer first, as a real one does.
#include <string>

namespace sorvanta {

class XPointer {
 public:
  explicit XPointer(const std::string& display);
  ~XPointer();
  XPointer(const XPointer&) = delete;
  XPointer& operator=(const XPointer&) = delete;

  // False without the library or the extension: nothing below acts then.
  bool available() const { return fake_ != nullptr; }
  // Moves the pointer to a point of the screen.
  void MoveTo(int x, int y);
  // Presses and releases a button (1 left) where the pointer is.
  void Click(int button);
  // Presses a button (down) or lets it go, where the pointer is.
  void Press(int button, bool down);
  // Where the pointer is, in the window's own pixels (window: an X window id).
  bool InWindow(unsigned long window, int& x, int& y);
  // A point of the window on the screen.
  bool OnScreen(unsigned long window, int x, int y, int& screenX, int& screenY);

 private:
  // Unused where the game is built without Xlib.
  [[maybe_unused]] void* display_ = nullptr;
  [[maybe_unused]] void* library_ = nullptr;
  void* fake_ = nullptr;  // the functions XTEST gives, when it does
  [[maybe_unused]] void* button_ = nullptr;
};

}  // namespace sorvanta
