// What the window system does with the window in its own time: a window
// manager places, sizes and makes full screen the window after the game
// asked, or of its own accord.
#include <SDL.h>
#include <SDL_syswm.h>

#include <chrono>
#include <thread>

#include "platform/video_internal.h"

#ifdef SORVANTA_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace sorvanta {

#ifdef SORVANTA_X11

namespace {

bool XWindowOf(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return display != nullptr && xwindow != 0;
}

}  // namespace

void WaitUntilWindowPlaced(SDL_Window* window, int width, int height) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!Video().windowShown || !XWindowOf(window, display, xwindow)) return;
  // Generous, for a busy machine; a window manager that sizes the window
  // otherwise only costs this wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  for (;;) {
    XWindowAttributes seen{};
    if (!XGetWindowAttributes(display, xwindow, &seen) ||
        (seen.map_state == IsViewable && seen.width == width && seen.height == height) ||
        std::chrono::steady_clock::now() > end)
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

#else

void WaitUntilWindowPlaced(SDL_Window*, int, int) {}

#endif

}  // namespace sorvanta
