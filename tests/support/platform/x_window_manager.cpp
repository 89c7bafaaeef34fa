// The window tests' window manager: forked, tied to the test program, and
// known to manage the screen once it has published its check window.
#include "platform/x_window_manager.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <system_error>
#include <thread>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#if defined(SORVANTA_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace sorvanta {

#if defined(SORVANTA_X11)

namespace {

// The window a property of w names, None without one.
Window WindowProperty(Display* d, Window w, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(d, w, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data && type == XA_WINDOW && format == 32 && count == 1)
    named = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return named;
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Whether the manager has framed w: its parent is no longer the root.
bool Framed(Display* d, Window w) {
  Window root = None, parent = None, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return false;
  if (children) XFree(children);
  return parent != None && parent != root;
}

}  // namespace

bool WindowManagerTakesWindows(const std::string& display, std::chrono::steady_clock::time_point end) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
  bool framed = false;
  // A map asked for while the manager was still starting may be dropped: it
  // is asked again, unmapped first so that it is a new request.
  for (int asked = 0; !framed && std::chrono::steady_clock::now() < end; ++asked) {
    if (asked % 50 == 0) {
      XUnmapWindow(d, probe);
      XMapWindow(d, probe);
    }
    XSync(d, False);
    framed = Framed(d, probe);
    if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XDestroyWindow(d, probe);
  XSync(d, False);
  XCloseDisplay(d);
  return framed;
}

bool XServerAnswers(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (d) XCloseDisplay(d);
  return d != nullptr;
}

bool WindowManagerRuns(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  const auto before = XSetErrorHandler(IgnoreError);
  // The check window names itself while its manager runs; one left over by
  // a manager gone is gone with it.
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  const Window child = WindowProperty(d, DefaultRootWindow(d), check);
  const bool runs = child != None && WindowProperty(d, child, check) == child;
  XSync(d, False);
  XSetErrorHandler(before);
  XCloseDisplay(d);
  return runs;
}

#else

bool WindowManagerRuns(const std::string&) { return false; }
bool WindowManagerTakesWindows(const std::string&, std::chrono::steady_clock::time_point) { return false; }
bool XServerAnswers(const std::string&) { return false; }

#endif

bool XWindowManager::Start(const std::string& display, int timeoutMs, std::string& why) {
  const char* named = std::getenv("SORVANTA_XVFB_WM");
  if (!named || !*named) return true;
  name_ = std::filesystem::path(named).filename().string();
  // A program the test starts anew (a death test's child) finds the one its
  // parent started: a second would fight it, and be left with its folder.
  if (WindowManagerRuns(display)) return true;
  std::string folder = (std::filesystem::temp_directory_path() / "sorvanta-wm-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    why = "cannot make a folder for " + name_;
    return false;
  }
  home_ = folder;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // A busy X server may turn a new client away now and then: a manager
  // that ends at once is started again, within the same time.
  for (int tries = 1;; ++tries) {
    if (!Fork(named, display)) {
      why = "cannot start " + name_;
      return false;
    }
    while (!WindowManagerRuns(display)) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      if (std::chrono::steady_clock::now() > end) {
        why = name_ + " does not manage the screen after " + std::to_string(timeoutMs / 1000) + " s";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Its check window comes before it takes windows: one mapped in between
    // would never show, and SDL waits for it to show.
    if (pid_ > 0 && WindowManagerTakesWindows(display, end)) return true;
    if (pid_ > 0) {
      why = name_ + " manages the screen but frames no window after " + std::to_string(timeoutMs / 1000) + " s";
      return false;
    }
    if (std::chrono::steady_clock::now() > end) {
      why = name_ + " ended before it managed the screen, " + std::to_string(tries) + " times" +
            (XServerAnswers(display) ? "" : "; the X server does not answer this program either");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

bool XWindowManager::Fork(const char* program, const std::string& display) {
  const pid_t parent = ::getpid();
  pid_ = ::fork();
  if (pid_ == 0) {
#if defined(__linux__)
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    if (::getppid() != parent) ::_exit(127);
    // Its settings are Debian's own; what it writes stays in its folder.
    ::setenv("HOME", home_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home_ + "/cache").c_str(), 1);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::execlp(program, program, "--sm-disable", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid_ > 0) return true;
  pid_ = 0;
  return false;
}

void XWindowManager::Stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  if (!home_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
    home_.clear();
  }
}

}  // namespace sorvanta
