// The display going away, or failing the game past going on: Xlib's fatal
// errors made the game's way out.
#include "platform/display_lost.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <utility>

#include "platform/video_internal.h"

#ifdef SORVANTA_X11
#include <X11/Xlib.h>
#endif

namespace sorvanta {

namespace {

// Whatever ends the process here ends it as the game's way out does: with an
// error's status, -1 (255).
constexpr int kLostStatus = -1;

volatile std::sig_atomic_t g_lost = 0;
pid_t g_game = 0;

std::function<void(const std::string&, const std::string&)>& Handler() {
  static auto* handler = new std::function<void(const std::string&, const std::string&)>;
  return *handler;
}

void Lost(const std::string& display, const std::string& what) {
  // A forked child (the X11 message box opens its own connection) only goes:
  // the game itself saves.
  if (g_game != 0 && ::getpid() != g_game) ::_exit(1);
  // Lost again while ending (a call the way out made): just end.
  if (g_lost) {
    std::fflush(nullptr);
    ::_exit(kLostStatus);
  }
  g_lost = 1;
  if (Handler()) Handler()(display, what);
}

#ifdef SORVANTA_X11
std::string NameOf(Display* display) {
  const char* name = display ? DisplayString(display) : nullptr;
  return name ? name : "";
}

// Xlib exits as soon as this returns, so it never does.
int OnXConnectionLost(Display* display) {
  Lost(NameOf(display), "went away");
  std::fflush(nullptr);
  ::_exit(kLostStatus);
}

// An error that no handler above this one took: SDL's probes set their own
// around the requests they expect to fail. Xlib's default handler would
// print it and exit; the game cannot go on from it either (its window gone
// under a request, a request it relies on refused), so it ends as with the
// display lost, saving first.
int OnXError(Display* display, XErrorEvent* error) {
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  Lost(NameOf(display), "refused request " + std::to_string(error->request_code) + "." +
                            std::to_string(error->minor_code) + ": " + text);
  std::fflush(nullptr);
  ::_exit(kLostStatus);
}
#endif

}  // namespace

void SetDisplayLostHandler(std::function<void(const std::string& display, const std::string& what)> handler) {
  Handler() = std::move(handler);
}

bool DisplayLost() { return g_lost != 0; }

void WatchDisplay() {
  g_game = ::getpid();
#ifdef SORVANTA_X11
  // Process-wide in Xlib: they cover SDL's connection, and the message box's.
  XSetIOErrorHandler(OnXConnectionLost);
  // SDL's video, started after this, keeps it as the handler its own pass
  // on to; it puts it back as it ends.
  XSetErrorHandler(OnXError);
#endif
}

void WatchWindowEvent(const SDL_Event& event) {
#if defined(SORVANTA_X11) && defined(SDL_VIDEO_DRIVER_X11)
  // SDL takes no notice of it: nothing would tell a game that only waits
  // (minimised, paused) that its window is gone.
  const SDL_SysWMmsg* msg = event.type == SDL_SYSWMEVENT ? event.syswm.msg : nullptr;
  if (!msg || msg->subsystem != SDL_SYSWM_X11 || msg->msg.x11.event.type != DestroyNotify) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!Video().window || !SDL_GetWindowWMInfo(Video().window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      msg->msg.x11.event.xdestroywindow.window != info.info.x11.window)
    return;
  Lost(NameOf(info.info.x11.display), "destroyed the game's window");
  std::fflush(nullptr);
  ::_exit(kLostStatus);
#else
  (void)event;
#endif
}

void LoseDisplayForTests(const std::string& display) { Lost(display, "went away"); }

void ResetDisplayLostForTests() { g_lost = 0; }

}  // namespace sorvanta
