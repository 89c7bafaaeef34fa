#pragma once
// A window manager for the window tests, so that they meet what a player's
// desktop does: started on the X display before the first test, tied to the
// test program (it dies with it, however the program ends), and waited for
// until it manages the screen. The test command names it in
// SORVANTA_XVFB_WM (ctest's xvfb_window_openbox entries); without the
// variable there is none and the tests see a bare X server.
#include <chrono>
#include <string>
#include <sys/types.h>

namespace sorvanta {

class XWindowManager {
 public:
  // Starts the program the environment names, if any, on display; false
  // with why set when it was named but does not manage the screen within
  // timeoutMs.
  bool Start(const std::string& display, int timeoutMs, std::string& why);
  // Ends it and waits for it; nothing without one.
  void Stop();
  ~XWindowManager() { Stop(); }

  // The program started, empty for none.
  const std::string& name() const { return name_; }

 private:
  bool Fork(const char* program, const std::string& display);

  pid_t pid_ = 0;
  std::string name_;
  std::string home_;  // its own folder for what it would write under $HOME
};

// Whether a window manager manages the screen of display now.
bool WindowManagerRuns(const std::string& display);
// Whether the window manager of display frames a window mapped now, asked
// again until end.
bool WindowManagerTakesWindows(const std::string& display, std::chrono::steady_clock::time_point end);
// Whether the X server of display lets this program connect.
bool XServerAnswers(const std::string& display);

}  // namespace sorvanta
