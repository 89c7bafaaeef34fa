// Fake pointer events through XTEST, found at run time.
#include "platform/x_pointer.h"

#include <dlfcn.h>

#if defined(SORVANTA_X11)
#include <X11/Xlib.h>
#endif

namespace sorvanta {

#if defined(SORVANTA_X11)

namespace {

// The members keep the display as a plain pointer, and each Xlib call casts it back to a Display
// here.
Display* Of(void* display) { return static_cast<Display*>(display); }

using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned, int, unsigned long);

}  // namespace

// Opens the display and loads libXtst when the test runs. Any failure returns early with fake_
// still null, so available() is false; whatever was opened is still released by the destructor.
XPointer::XPointer(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  library_ = ::dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!display_ || !library_) return;
  int event = 0, error = 0, major = 0, minor = 0;
  using Query = int (*)(Display*, int*, int*, int*, int*);
  auto query = reinterpret_cast<Query>(::dlsym(library_, "XTestQueryExtension"));
  if (!query || !query(Of(display_), &event, &error, &major, &minor)) return;
  fake_ = ::dlsym(library_, "XTestFakeMotionEvent");
  button_ = ::dlsym(library_, "XTestFakeButtonEvent");
  // Motion counts as usable only when the button function was found too, so available() covers
  // both.
  if (!button_) fake_ = nullptr;
}

XPointer::~XPointer() {
  if (display_) XCloseDisplay(Of(display_));
  if (library_) ::dlclose(library_);
}

void XPointer::MoveTo(int x, int y) {
  if (!available()) return;
  // Coordinates are on the display's default screen. XSync makes the server handle the fake event
  // before this returns.
  reinterpret_cast<FakeMotion>(fake_)(Of(display_), DefaultScreen(Of(display_)), x, y, CurrentTime);
  XSync(Of(display_), False);
}

// A press and release with no move between, so both land at the current pointer position.
void XPointer::Click(int button) {
  Press(button, true);
  Press(button, false);
}

void XPointer::Press(int button, bool down) {
  if (!available()) return;
  reinterpret_cast<FakeButton>(button_)(Of(display_), static_cast<unsigned>(button), down ? True : False, CurrentTime);
  XSync(Of(display_), False);
}

// Needs only the display, not XTEST. XQueryPointer reports false when the pointer is on another
// screen than the window.
bool XPointer::InWindow(unsigned long window, int& x, int& y) {
  if (!display_) return false;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0;
  unsigned mask = 0;
  return XQueryPointer(Of(display_), window, &root, &child, &rootX, &rootY, &x, &y, &mask) != 0;
}

// The point is translated to root-window coordinates, the ones MoveTo takes.
bool XPointer::OnScreen(unsigned long window, int x, int y, int& screenX, int& screenY) {
  if (!display_) return false;
  Window child = 0;
  return XTranslateCoordinates(Of(display_), window, DefaultRootWindow(Of(display_)), x, y, &screenX, &screenY,
                               &child) != 0;
}

#else

// Without Xlib every action does nothing, and both queries report false.
XPointer::XPointer(const std::string&) {}
XPointer::~XPointer() = default;
void XPointer::MoveTo(int, int) {}
void XPointer::Click(int) {}
void XPointer::Press(int, bool) {}
bool XPointer::InWindow(unsigned long, int&, int&) { return false; }
bool XPointer::OnScreen(unsigned long, int, int, int&, int&) { return false; }

#endif

}  // namespace sorvanta
