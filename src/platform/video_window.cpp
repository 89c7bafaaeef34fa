// What the window system does with the window in its own time: a window
// manager places, sizes and makes full screen the window after the game
// asked, or of its own accord.
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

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

// A list property of 32-bit items (atoms or window ids), as Xlib gives them
// in longs; false when it cannot be read. A property not set reads empty.
bool ReadList(Display* display, Window xwindow, const char* name, Atom type, std::vector<unsigned long>& items) {
  Atom got = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, xwindow, XInternAtom(display, name, False), 0, 64, False, type, &got, &format,
                         &count, &after, &data) != Success)
    return false;
  items.clear();
  if (data && got == type && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return true;
}

}  // namespace

void WaitUntilWindowPlaced(SDL_Window* window, int width, int height, bool full) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!Video().windowShown || !XWindowOf(window, display, xwindow)) return;
  // Full screen covers its display from the corner: a window of the same
  // size before (the step on the way there) may stand elsewhere yet.
  SDL_Rect bounds{};
  const int index = SDL_GetWindowDisplayIndex(window);
  const bool cornered = full && index >= 0 && SDL_GetDisplayBounds(index, &bounds) == 0;
  // Generous, for a busy machine; a window manager that sizes the window
  // otherwise only costs this wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  for (;;) {
    XWindowAttributes seen{};
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, xwindow, &seen) ||
        !XTranslateCoordinates(display, xwindow, seen.root, 0, 0, &x, &y, &child) ||
        std::chrono::steady_clock::now() > end)
      return;
    if (seen.map_state == IsViewable && seen.width == width && seen.height == height &&
        (!cornered || (x == bounds.x && y == bounds.y)))
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool ReadSystemFullScreen(SDL_Window* window, bool& full) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!XWindowOf(window, display, xwindow)) return false;
  // A window put away tells nothing: SDL itself takes full screen from a
  // window as it is minimised, and gives it back as it is restored.
  XWindowAttributes seen{};
  if (!XGetWindowAttributes(display, xwindow, &seen) || seen.map_state != IsViewable) return false;
  // Only a window manager keeps _NET_WM_STATE: on a bare X server a
  // full-screen window lacks it, which tells nothing of its mode.
  std::vector<unsigned long> items;
  if (!ReadList(display, seen.root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, items) || items.empty() ||
      !ReadList(display, xwindow, "_NET_WM_STATE", XA_ATOM, items))
    return false;
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  const Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
  full = std::find(items.begin(), items.end(), fullScreen) != items.end();
  // Minimised where the manager keeps it mapped.
  const bool away = std::find(items.begin(), items.end(), hidden) != items.end();
  return !away;
}

#else

void WaitUntilWindowPlaced(SDL_Window*, int, int, bool) {}
bool ReadSystemFullScreen(SDL_Window*, bool&) { return false; }

#endif

}  // namespace sorvanta
