// Draws through the X11 driver in a real window, with the OpenGL renderer
// where there is one, and full screen at a size the X display does not have;
// a click that comes with the focus back reaches the game; a window destroyed
// from outside ends the game as a lost display does; a minimised game
// presents nothing and comes back whole.
// Runs under an X server the suite provides (DISPLAY set and
// SORVANTA_XVFB=1: ctest's xvfb_window entries), bare or under the window
// manager SORVANTA_XVFB_WM names (platform/x_window_manager.h); skipped
// otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#ifdef SORVANTA_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

#include "core/delta_time.h"
#include "core/design_size.h"
#include "core/display.h"
#include "core/ekran.h"
#include "core/frame.h"
#include "core/frame_bindings.h"
#include "core/globals.h"
#include "core/screen_loop.h"
#include "core/settings.h"
#include "draw_test_support.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/clock.h"
#include "platform/display_lost.h"
#include "platform/input.h"
#include "platform/input_internal.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixel_access.h"
#include "platform/read_back.h"
#include "platform/video.h"
#include "platform/video_internal.h"
#include "platform/x_pointer.h"
#include "platform/x_window_manager.h"
#include "screens/pop_up.h"
#include "support/temp_folder.h"

namespace sorvanta {
namespace {

using testing::Hex;
using testing::Near;

// The X display the test command provides, if any.
const char* XServer() {
  const char* display = std::getenv("DISPLAY");
  const char* enabled = std::getenv("SORVANTA_XVFB");
  return display && *display && enabled && std::string(enabled) == "1" ? display : nullptr;
}

constexpr const char* kNoXServer =
    "no X server: this test runs under xvfb-run with SORVANTA_XVFB=1 (ctest's xvfb_window, where xvfb-run is installed)";

// The window manager, where the test command names one, runs before the
// first window opens and ends with the program.
class WindowManagerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!XServer()) return;
    std::string why;
    // Generous: openbox starts in well under a second, but the machine may be busy.
    if (!manager_.Start(XServer(), 60000, why)) FAIL() << why;
    if (!manager_.name().empty()) std::cout << "[ xvfb ] under the window manager " << manager_.name() << std::endl;
  }
  void TearDown() override { manager_.Stop(); }

 private:
  XWindowManager manager_;
};
[[maybe_unused]] const auto* const kWindowManager = ::testing::AddGlobalTestEnvironment(new WindowManagerEnvironment);

#ifdef SORVANTA_X11
// Polls the system until done, for a generous while at most.
bool PollUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    PollSystem();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The display and the X window of an SDL window.
std::pair<Display*, Window> XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return {nullptr, None};
  return {info.info.x11.display, info.info.x11.window};
}

// The mode's window on the X server, and SDL's connection to it.
std::pair<Display*, Window> OurWindow() { return XWindowOf(Video().window); }

// Minimised as the window manager's own button or key does it (SDL's
// minimise first leaves full screen itself), or hidden where no window
// manager would minimise it; true once the game sees it so, and SDL's flags
// have lost those given (generous wait).
bool PutAway(SDL_Window* window, bool managed, Uint32 flagsGone = 0) {
  if (managed) {
    const auto [x, ours] = XWindowOf(window);
    XIconifyWindow(x, ours, DefaultScreen(x));
    XFlush(x);
  } else {
    SDL_HideWindow(window);
  }
  for (int i = 0; i < 3000 && (!AppHidden() || (SDL_GetWindowFlags(window) & flagsGone)); ++i) WaitForSystem(10);
  return AppHidden();
}

bool Viewable(Display* x, Window w) {
  XWindowAttributes seen{};
  return XGetWindowAttributes(x, w, &seen) && seen.map_state == IsViewable;
}

// Another window, shown (a window manager maps it in its own time) and
// given the focus; ours loses it.
Window OtherWindowInFront(Display* x) {
  const Window other = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
  XMapRaised(x, other);
  if (!PollUntil([&] { return Viewable(x, other); })) return other;
  XSetInputFocus(x, other, RevertToNone, CurrentTime);
  XSync(x, False);
  return other;
}
#endif

TEST(Xvfb, DrawsAnImageTextAndShapesInARealWindow) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
  SetGraphicsDriver("x11", "opengl");
  auto mode = Graphics(800, 600, 0);
  if (!mode) {
    std::cout << "[ xvfb ] no OpenGL renderer on this X server; using the one x11 offers" << std::endl;
    SetGraphicsDriver("x11", "");
    mode = Graphics(800, 600, 0);
  }
  ASSERT_NE(mode, nullptr) << "cannot open a window on DISPLAY=" << XServer();
  EXPECT_EQ(VideoDriverName(), "x11");
  std::cout << "[ xvfb ] video driver " << VideoDriverName() << ", renderer " << RendererName() << std::endl;
  ::testing::Test::RecordProperty("renderer", RendererName());

  // The design area at half size: 800 x 600 shows 1600 x 1200 virtual units.
  SetVirtualResolution(1600, 1200);
  SetClsColor(0, 0, 64);
  Cls();
  auto image = testing::SplitImage(40, 20);
  SetScale(2, 2);
  DrawImage(image, 100, 100);  // 100..180 x 100..140
  SetScale(1, 1);
  SetColor(255, 255, 0);
  DrawRect(400, 100, 100, 60);
  SetColor(255, 255, 255);
  DrawLine(600, 300, 900, 300);
  SetBlend(LIGHTBLEND);
  SetAlpha(0.5f);
  SetColor(200, 0, 0);
  DrawRect(1000, 100, 100, 100);  // light on the clear colour: (100, 0, 64)
  SetBlend(ALPHABLEND);
  SetAlpha(1);
  SetColor(255, 255, 255);
  SetImageFont(LoadImageFont("incbin::font.ttf", 64));
  DrawText("Sorvanta", 100, 600);
  const int textWidth = TextWidth("Sorvanta");

  auto frame = GrabPixmap(0, 0, 1600, 1200);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Near(ReadPixel(frame, 120, 120), 255, 0, 0, 4)) << Hex(ReadPixel(frame, 120, 120));
  EXPECT_TRUE(Near(ReadPixel(frame, 160, 120), 0, 255, 0, 4)) << Hex(ReadPixel(frame, 160, 120));
  EXPECT_TRUE(Near(ReadPixel(frame, 450, 130), 255, 255, 0, 4));
  EXPECT_TRUE(Near(ReadPixel(frame, 1050, 150), 100, 0, 64, 6)) << Hex(ReadPixel(frame, 1050, 150));
  EXPECT_TRUE(Near(ReadPixel(frame, 300, 300), 0, 0, 64, 4));
  bool line = false;
  for (int y = 296; y <= 304; ++y) line |= Near(ReadPixel(frame, 750, y), 255, 255, 255, 40);
  EXPECT_TRUE(line);
  int lit = 0;
  for (int y = 600; y < 700; y += 2)
    for (int x = 100; x < 100 + textWidth; x += 2) lit += testing::Red(ReadPixel(frame, x, y)) > 128;
  EXPECT_GT(lit, 20) << "the text drew pixels";
  Flip(0);
  // The window stays open: closing it would unload the GL driver before the
  // leak check at exit, which then could not tell the driver's own
  // allocations from ours.
}

// Full screen at a size the X display does not have: the frame is stretched
// over the whole screen.
TEST(Xvfb, FullScreenAtAnotherSizeStretchesTheFrameOverTheScreen) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
  // Runs after the other Xvfb test and keeps its driver: a restart of the
  // video driver would unload the GL driver before the leak check at exit.
  if (VideoDriverName() != "x11") SetGraphicsDriver("x11", "");
  const int w = DesktopWidth() - 256, h = DesktopHeight() - 256;
  ASSERT_GT(w, 0);
  ASSERT_NE(Graphics(w, h, 0), nullptr);  // as the settings do: a window first
  ASSERT_NE(Graphics(w, h, 32), nullptr);
  EXPECT_EQ(GraphicsWidth(), w);
  SetColor(0, 0, 255);
  DrawRect(0, 0, static_cast<float>(w), static_cast<float>(h));
  SetColor(255, 255, 0);
  DrawRect(static_cast<float>(w - 40), static_cast<float>(h - 40), 40, 40);
  auto frame = GrabPixmap(0, 0, w, h);
  ASSERT_NE(frame, nullptr);
  for (auto [x, y, r, g, b] : {std::tuple{5, 5, 0, 0, 255}, std::tuple{w - 5, h - 5, 255, 255, 0},
                               std::tuple{w / 2, h - 5, 0, 0, 255}})
    EXPECT_TRUE(Near(ReadPixel(frame, x, y), r, g, b, 4)) << x << "," << y << ": " << Hex(ReadPixel(frame, x, y));
  Flip(0);
}

TEST(Xvfb, AClickAsTheFocusComesBackIsTaken) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  if (VideoDriverName() != "x11") SetGraphicsDriver("x11", "");
  ASSERT_NE(Graphics(400, 300, 0), nullptr);
  Flip(0);  // shown, and with no window manager given the focus
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(Video().window, &info));
  Display* x = info.info.x11.display;
  const Window ours = info.info.x11.window;
  // Another window takes the focus; ours takes it back with a click that
  // both land in one poll, as when the game looks again only after a slow
  // or paused frame.
  const Window other = OtherWindowInFront(x);
  ASSERT_TRUE(PollUntil(AppSuspended));
  MouseHit(1);
  XSetInputFocus(x, ours, RevertToNone, CurrentTime);
  for (const int type : {ButtonPress, ButtonRelease}) {
    XEvent click{};
    click.xbutton = {type, 0, True, x, ours, DefaultRootWindow(x), None, CurrentTime, 20, 20, 20, 20, 0, Button1, True};
    XSendEvent(x, ours, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &click);
  }
  XSync(x, False);
  PollSystem();
  EXPECT_FALSE(AppSuspended());
  EXPECT_EQ(MouseHit(1), 1);
  XDestroyWindow(x, other);
  XSync(x, False);
#endif
}

// With another window in front the game shows its pause; one click on the
// game's window brings it back, and the game takes that click where it was
// made. A window manager takes the click first: it raises and focuses the
// window, then lets the click through.
TEST(Xvfb, TheClickThatEndsThePauseReachesTheGame) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  XPointer mouse(XServer());
  if (!mouse.available()) GTEST_SKIP() << "no XTEST on this X server, or no libXtst";
  if (VideoDriverName() != "x11") SetGraphicsDriver("x11", "");
  ASSERT_NE(Graphics(400, 300, 0), nullptr);
  Flip(0);
  const auto window = OurWindow();
  Display* const x = window.first;
  const Window ours = window.second;
  ASSERT_TRUE(PollUntil([&] { return Viewable(x, ours); }));
  const Window other = OtherWindowInFront(x);
  ASSERT_TRUE(PollUntil(AppSuspended));
  int sx = 0, sy = 0;
  ASSERT_TRUE(mouse.OnScreen(ours, 300, 100, sx, sy));
  const bool managed = WindowManagerRuns(XServer());
  int shown = 0;
  bool forced = false;
  auto giveUp = std::chrono::steady_clock::time_point::max();
  Video().afterPresent = [&] {
    // The click once the pause has shown; without a window manager nothing
    // gives the focus to a window clicked, so the test does. A window that
    // never comes back is ended by the test, however slow the machine.
    if (++shown == 3) {
      mouse.MoveTo(sx, sy);
      mouse.Click(1);
      if (!managed) XSetInputFocus(x, ours, RevertToNone, CurrentTime);
      giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    }
    if (!forced && std::chrono::steady_clock::now() > giveUp) {
      forced = true;
      XSetInputFocus(x, ours, RevertToNone, CurrentTime);
    }
  };
  pauseGame();
  Video().afterPresent = nullptr;
  EXPECT_FALSE(forced) << "the click did not bring the window back";
  // The window manager may give the focus back before it hands the press on:
  // the game's next frame reads it, as this poll does.
  int hits = 0;
  EXPECT_TRUE(PollUntil([&] { return (hits += MouseHit(1)) > 0; })) << "the click that ended the pause was lost";
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(VirtualMouseX(), 300, 1);
  EXPECT_NEAR(VirtualMouseY(), 100, 1);
  XDestroyWindow(x, other);
  XSync(x, False);
#endif
}

#ifdef SORVANTA_X11
// The game's window as it opens one at start, shown; none if it never shows.
std::pair<Display*, Window> OpenGameWindow() {
  if (VideoDriverName() != "x11") SetGraphicsDriver("x11", "");
  START_DESKTOP_WIDTH_ = DesktopWidth();
  START_DESKTOP_HEIGHT_ = DesktopHeight();
  pierwszeuruchomienie = 0;
  if (!openScreenASPECT(kDesignWidth, kDesignHeight, 0, 1)) return {nullptr, 0};
  Flip(0);
  const auto window = OurWindow();
  return PollUntil([&] { return Viewable(window.first, window.second); }) ? window
                                                                          : std::pair<Display*, Window>{nullptr, 0};
}

// Where the X server's pointer is over the game's picture, in design units.
bool PointerOnPicture(XPointer& mouse, Window ours, float& x, float& y) {
  int wx = 0, wy = 0;
  if (!mouse.InWindow(ours, wx, wy) || Video().windowWidth <= 0 || Video().windowHeight <= 0) return false;
  x = (wx + 0.5f) * VirtualResolutionWidth() / Video().windowWidth - aspectOriginX;
  y = (wy + 0.5f) * VirtualResolutionHeight() / Video().windowHeight - aspectOriginY;
  return true;
}
#endif

// The pointer stays over the same point of the game's picture as the game
// goes full screen (scaled, with bars) and back, and the next click, without
// moving the mouse, hits that point.
TEST(Xvfb, ThePointerStaysOnThePictureAcrossModes) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  XPointer mouse(XServer());
  if (!mouse.available()) GTEST_SKIP() << "no XTEST on this X server, or no libXtst";
  const auto window = OpenGameWindow();
  Display* const x = window.first;
  const Window ours = window.second;
  ASSERT_NE(x, nullptr) << "the game's window never showed";
  constexpr float kX = 506, kY = 489;  // away from the middle, where every scale agrees
  int sx = 0, sy = 0;
  ASSERT_TRUE(mouse.OnScreen(ours, static_cast<int>(kX), static_cast<int>(kY), sx, sy));
  mouse.MoveTo(sx, sy);
  ASSERT_TRUE(PollUntil([] { return std::abs(AspectMouseX() - kX) < 1 && std::abs(AspectMouseY() - kY) < 1; }));
  // The pixel the pointer was on in each mode: each return finds it again.
  std::pair<int, int> pixel[2] = {{-1, -1}, {-1, -1}};
  ASSERT_TRUE(mouse.InWindow(ours, pixel[0].first, pixel[0].second));
  for (const int full : {1, 0, 1, 0, 1}) {
    SCOPED_TRACE(full ? "to full screen" : "to a window");
    ASSERT_TRUE(openScreenASPECT(kDesignWidth, kDesignHeight, full, 1));
    Flip(0);
    // Read once settled, not at once: the game has read where the pointer
    // is (its warp's motion, the window's move), and a mode it comes back
    // to finds it on that mode's pixel, however late a warp or move lands.
    float px = 0, py = 0;
    std::pair<int, int> now{-1, -1};
    const auto settledOnItsPixel = [&] {
      return PointerOnPicture(mouse, ours, px, py) && mouse.InWindow(ours, now.first, now.second) &&
             now.first == Input().mouseX && now.second == Input().mouseY && std::abs(px - kX) < 2 &&
             std::abs(py - kY) < 2 && (pixel[full].first < 0 || now == pixel[full]);
    };
    EXPECT_TRUE(PollUntil(settledOnItsPixel))
        << "the pointer went to " << px << "," << py << ", pixel " << now.first << "," << now.second
        << ", crept from " << pixel[full].first << "," << pixel[full].second;
    if (pixel[full].first < 0) pixel[full] = now;
    mouse.Click(1);
    int hits = 0;
    ASSERT_TRUE(PollUntil([&] { return (hits += MouseHit(1)) > 0; }));
    EXPECT_NEAR(AspectMouseX(), kX, 2);
    EXPECT_NEAR(AspectMouseY(), kY, 2);
  }
#endif
}

#ifdef SORVANTA_X11
// Asks the window manager to show the window full screen, as its own key or
// menu does.
void WindowManagerFullScreen(Display* x, Window w) {
  XEvent ask{};
  ask.xclient.type = ClientMessage;
  ask.xclient.window = w;
  ask.xclient.message_type = XInternAtom(x, "_NET_WM_STATE", False);
  ask.xclient.format = 32;
  ask.xclient.data.l[0] = 1;  // add
  ask.xclient.data.l[1] = static_cast<long>(XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False));
  ask.xclient.data.l[3] = 1;  // from an application
  XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
  XSync(x, False);
}
#endif

// Full screen shows the picture scaled over the screen with black bars to
// their last row and column, also where the picture's edge falls between
// pixels and something is drawn beyond it (the credits' lines rolling out
// at the top); as the player sees it on the X server. When the window
// manager makes the window full screen itself, the game is asked to go full
// screen its own way (the frame step does so), not to leave its picture in
// a corner.
TEST(Xvfb, FullScreenShowsThePictureScaledWithBlackBars) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  const auto window = OpenGameWindow();
  Display* const x = window.first;
  const Window ours = window.second;
  ASSERT_NE(x, nullptr) << "the game's window never showed";
  if (WindowManagerRuns(XServer())) {
    WindowManagerFullScreen(x, ours);
    bool full = false;
    ASSERT_TRUE(PollUntil([&] { return SystemAsksFullScreen(full); })) << "the game never heard of it";
    EXPECT_TRUE(full);
  }
  ASSERT_TRUE(openScreenASPECT(kDesignWidth, kDesignHeight, 1, 1));
  const int w = DesktopWidth(), h = DesktopHeight();
  XWindowAttributes seen{};
  ASSERT_TRUE(PollUntil([&] {
    return XGetWindowAttributes(x, ours, &seen) && seen.width == w && seen.height == h;
  })) << "the window stays " << seen.width << "x" << seen.height;
  // The picture's edges in pixels: bars above and below, or left and right.
  const int left = static_cast<int>(std::lround(aspectOriginX * w / VirtualResolutionWidth()));
  const int top = static_cast<int>(std::lround(aspectOriginY * h / VirtualResolutionHeight()));
  ASSERT_TRUE(left > 0 || top > 0) << "no bars at " << w << "x" << h;
  SetClsColor(255, 255, 255);
  for (int frame = 0; frame < 3; ++frame) {
    SetColor(255, 255, 0);
    DrawRect(-200, -200, kDesignWidth + 400, kDesignHeight + 400);
    Flip(0);
    AspectCls();
  }
  SetClsColor(0, 0, 0);
  XImage* screen = XGetImage(x, DefaultRootWindow(x), 0, 0, w, h, AllPlanes, ZPixmap);
  ASSERT_NE(screen, nullptr);
  auto lit = [&](int px, int py) { return XGetPixel(screen, px, py) & 0xffffff; };
  // Every pixel near the edges, every seventh elsewhere.
  int wrong = 0;
  for (int py = 0; py < h; py += py < top + 2 || py >= h - top - 2 ? 1 : 7)
    for (int px = 0; px < w; px += px < left + 2 || px >= w - left - 2 ? 1 : 7) {
      const bool bar = px < left || px >= w - left || py < top || py >= h - top;
      if (lit(px, py) != (bar ? 0u : 0xffff00u) && wrong++ < 5)
        ADD_FAILURE() << (bar ? "bar" : "picture") << " pixel " << px << "," << py << ": " << Hex(lit(px, py));
    }
  EXPECT_EQ(wrong, 0);
  XDestroyImage(screen);
  // A bare X server keeps no window's state: a full-screen window there
  // lacks it, which must not read as asked to leave full screen.
  bool full = false;
  EXPECT_TRUE(WindowManagerRuns(XServer()) || !ReadSystemFullScreen(Video().window, full)) << "read as " << full;
#endif
}

// The game's window destroyed from outside (as xdotool windowclose does)
// ends the game as a lost display does, whether it draws on (its next
// request on the window is refused) or waits minimised, asking nothing of
// the window (its DestroyNotify; under a window manager, SDL's own look at
// the window's state, refused). Each in a process of its own.
TEST(Xvfb, AWindowDestroyedFromOutsideEndsTheGameAsALostDisplay) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  // A new program, not a fork sharing this one's X connection.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool managed = WindowManagerRuns(XServer());
  for (const bool drawing : {true, false}) {
    SCOPED_TRACE(drawing ? "drawing" : "minimised");
    EXPECT_EXIT(
        {
          SetDisplayLostHandler([](const std::string& display, const std::string& what) {
            std::fprintf(stderr, "lost %s: %s\n", display.c_str(), what.c_str());
          });
          SetGraphicsDriver("x11", "");
          if (!Graphics(320, 240, 0)) ::_exit(2);
          Flip(0);
          // Once SDL has let the focus go too, nothing more is asked of the window.
          if (!drawing) PutAway(Video().window, managed, SDL_WINDOW_INPUT_FOCUS);
          Display* other = XOpenDisplay(nullptr);
          if (!other) ::_exit(3);
          XDestroyWindow(other, XWindowOf(Video().window).second);
          XCloseDisplay(other);
          for (int i = 0; i < 6000; ++i) {  // a minute at least
            if (drawing) Flip(0);
            if (!drawing) WaitForSystem(10);
          }
          ::_exit(0);
        },
        ::testing::ExitedWithCode(255),
        drawing ? "lost :[0-9.]+: refused request"
        : managed ? "lost :[0-9.]+: (refused request|destroyed the game's window)"
                  : "lost :[0-9.]+: destroyed the game's window");
  }
#endif
}

#ifdef SORVANTA_X11
// The game's first start, as full screen as the setting it writes says,
// through a few frame steps: the mode, the setting, the window's size.
// Where no window manager runs, one that keeps no window's state is
// announced, as some do: the window's state then reads, as not full screen.
std::string FirstStart() {
  Display* const own = XOpenDisplay(XServer());
  const Window root = DefaultRootWindow(own);
  const Atom check = XInternAtom(own, "_NET_SUPPORTING_WM_CHECK", False);
  const bool announce = !WindowManagerRuns(XServer());
  Window named = XCreateSimpleWindow(own, root, 0, 0, 1, 1, 0, 0, 0);
  for (const Window w : {root, named})
    if (announce)
      XChangeProperty(own, w, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&named), 1);
  XSync(own, False);
  const test::TempFolder folder;
  myDocsFolder = folder.path();
  START_DESKTOP_WIDTH_ = DesktopWidth();
  START_DESKTOP_HEIGHT_ = DesktopHeight();
  pierwszeuruchomienie = 1;
  settings().fullScreen = 1;
  settings().openScreen();
  Flip(0);
  const auto [x, ours] = OurWindow();
  XWindowAttributes shown{};
  PollUntil([&] {
    return XGetWindowAttributes(x, ours, &shown) && shown.map_state == IsViewable &&
           shown.width == START_DESKTOP_WIDTH_ && shown.height == START_DESKTOP_HEIGHT_;
  });
  for (int frame = 0; frame < 5; ++frame) _updateSystem(), Flip(0);
  if (announce) XDeleteProperty(own, root, check);
  XDestroyWindow(own, named);
  XCloseDisplay(own);
  return std::to_string(Video().fullScreen) + ", setting " + std::to_string(settings().fullScreen) + ", window " +
         std::to_string(shown.width) + "x" + std::to_string(shown.height);
}
#endif

// A first start opens full screen and stays so through the frame steps
// after it, its setting kept, also where no window manager keeps the
// window's state (the window, full screen before it showed, then reads as
// not). In a process of its own, whose window is its first.
TEST(Xvfb, AFirstStartOpensFullScreenAndStaysSo) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (VideoDriverName() != "x11") SetGraphicsDriver("x11", "");
  const std::string screen = std::to_string(DesktopWidth()) + "x" + std::to_string(DesktopHeight());
  EXPECT_EXIT(
      {
        std::fprintf(stderr, "full screen %s\n", FirstStart().c_str());
        ::_exit(0);
      },
      ::testing::ExitedWithCode(0), "full screen 1, setting 1, window " + screen);
#endif
}

// Presses of the full-screen key that come within one frame (a slow
// switch, a busy machine) switch once each: ten leave the mode as it was.
// One still waiting as a screen opens (a pop-up, the credits) switches in
// its first frame.
TEST(Xvfb, EachPressOfTheFullScreenKeySwitches) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  const auto [x, ours] = OpenGameWindow();
  ASSERT_NE(x, nullptr) << "the game's window never showed";
  const test::TempFolder folder;
  const std::string kept = std::exchange(myDocsFolder, folder.path());
  settings().fullScreen = 0;
  const unsigned f11 = XKeysymToKeycode(x, XK_F11);
  Time at = 10;  // a millisecond apart at least, or SDL takes a press for the key's repeat
  // Presses, all taken by the game's next poll.
  const auto press = [&](int times) {
    for (int i = 0; i < 2 * times; ++i, at += 10) {
      XEvent key{};
      const int type = i % 2 == 0 ? KeyPress : KeyRelease;
      key.xkey = {type, 0, True, x, ours, DefaultRootWindow(x), None, at, 1, 1, 1, 1, 0, f11, True};
      XSendEvent(x, ours, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &key);
    }
    XSync(x, False);
    return PollUntil([times] { return Input().keyHits[KEY_F11] == times; });
  };
  ASSERT_TRUE(press(10));
  _updateSystem();
  EXPECT_EQ(settings().fullScreen, 0);
  EXPECT_FALSE(Video().fullScreen);
  ASSERT_TRUE(press(1));
  TEkran screen;
  runScreenLoop(screen, nullptr, [] { return true; });
  EXPECT_EQ(settings().fullScreen, 1);
  EXPECT_TRUE(Video().fullScreen);
  myDocsFolder = kept;
#endif
}

#ifdef SORVANTA_X11
// Minimised (hidden, where no window manager would minimise it), in a window
// or full screen, the paused game presents nothing while it waits and keeps
// its mode (SDL takes full screen from a window it minimises); back, it
// wakes, and its next present is the picture, whole. Away again, an end
// signal ends it at once.
void PutAwayAndBack(bool full) {
  if (VideoDriverName() != "x11") SetGraphicsDriver("x11", "");
  ASSERT_TRUE(full ? OpenGameWindow().first && openScreenASPECT(kDesignWidth, kDesignHeight, 1, 1)
                   : Graphics(400, 300, 0) != nullptr);
  SDL_Window* window = Video().window;
  Display* x = XWindowOf(window).first;
  const Window ours = XWindowOf(window).second;
  const bool managed = WindowManagerRuns(XServer());
  auto draw = [] {
    Cls();
    SetColor(0, 160, 0);
    DrawRect(-2000, -2000, 5000, 5000);
  };
  draw();
  Flip(0);
  // Only a window the manager has mapped can be minimised.
  XWindowAttributes seen{};
  for (int i = 0; i < 3000 && XGetWindowAttributes(x, ours, &seen) && seen.map_state != IsViewable; ++i) usleep(10000);
  draw();  // the frame the pause freezes
  ASSERT_TRUE(PutAway(window, managed));
  bool asked = false;
  EXPECT_FALSE(SystemAsksFullScreen(asked)) << "taken as the window system's own switch of mode";

  const long before = Video().presents;
  long presentedUnseen = -1;
  int unseenPolls = 0;
  std::uint32_t shown = 0;  // the middle of the first frame presented once back
  Video().beforePresent = [&] {
    if (presentedUnseen >= 0 && shown == 0)
      shown = ReadPixel(ReadFramePixels(), Video().outWidth / 2, Video().outHeight / 2);
  };
  const int deadline = MilliSecs() + 30000;
  SetPollHook([&] {
    if (msPast(MilliSecs(), deadline)) throw std::runtime_error("the pause never ended");
    if (presentedUnseen >= 0 || ++unseenPolls < 5) return;
    presentedUnseen = Video().presents - before;
    // As a task bar brings it back, which gives it the focus too.
    XEvent activate{};
    activate.xclient = {ClientMessage, 0, True, x, ours, XInternAtom(x, "_NET_ACTIVE_WINDOW", False), 32, {}};
    activate.xclient.data.l[0] = 2;
    if (managed) XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &activate);
    if (!managed) SDL_ShowWindow(window);
  });
  EXPECT_NO_THROW(myFlip(0));
  SetPollHook(nullptr);
  Video().beforePresent = nullptr;
  EXPECT_EQ(presentedUnseen, 0) << "frames presented while nobody saw them";
  // The frame (0, 160, 0), or the pause's picture of it darkened to 40 %.
  EXPECT_TRUE(Near(shown, 0, 160, 0, 4) || Near(shown, 0, 64, 0, 4)) << Hex(shown);

  ASSERT_TRUE(PutAway(window, managed));
  TFrameBindings ends;
  ends.quitAsked = [] { throw std::runtime_error("ended, saving"); };
  bindFrame(ends);
  std::raise(SIGTERM);
  SetPollHook([&] {
    if (msPast(MilliSecs(), deadline + 30000)) throw std::logic_error("the game went on");
  });
  EXPECT_THROW(myFlip(0), std::runtime_error);
  SetPollHook(nullptr);
  bindFrame({});
  g_endedBySignal = 0;
  managed ? SDL_RestoreWindow(window) : SDL_ShowWindow(window);
}
#endif

TEST(Xvfb, AGameNobodySeesPresentsNothingAndComesBackWhole) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full screen" : "a window");
    PutAwayAndBack(full);
  }
#endif
}

// A notice too long for one pop-up, in the game's window: each page shows
// as soon as the one before it closes, with no input, and only its own
// click answers it, though the one before was clicked twice (the second
// press let go only once the next page is up).
TEST(Xvfb, EachPageOfALongNoticeShowsAsTheOneBeforeItCloses) {
  if (!XServer()) GTEST_SKIP() << kNoXServer;
#ifndef SORVANTA_X11
  GTEST_SKIP() << "built without Xlib";
#else
  XPointer pointer(XServer());
  if (!pointer.available()) GTEST_SKIP() << "no XTEST on this X server, or no libXtst";
  const auto window = OpenGameWindow();
  ASSERT_NE(window.first, nullptr) << "the game's window never showed";
  bDir = std::string(SORVANTA_SOURCE_DIR) + "/assets/";
  mouse = std::make_shared<TMouse>();
  deltaTime = TDeltaTime::Create(60.0f);
  popUp = std::make_shared<TPopUp>();
  popUp->setup();
  std::string notice = "The list of players was made again.";
  for (int n = 0; n < 12; ++n) notice += " A folder of an odd name was left out, as it is.";
  const std::vector<std::string> pages = popUp->pages(notice);
  ASSERT_GE(pages.size(), 2u);
  const TDim& ok = *popUp->gui->GetObject("ok")->dim;
  int okX = 0, okY = 0;
  ASSERT_TRUE(pointer.OnScreen(window.second,
                               static_cast<int>((ok.cx + aspectOriginX) * Video().windowWidth / VirtualResolutionWidth()),
                               static_cast<int>((ok.cy + aspectOriginY) * Video().windowHeight / VirtualResolutionHeight()),
                               okX, okY));
  pointer.MoveTo(okX, okY);
  std::atomic<size_t> clicked = 0;  // pages clicked, each once shown whole
  size_t pressedAgain = 0, held = pages.size();
  bool answeredUnclicked = false, pressUnread = false;
  Video().afterPresent = [&] {
    const size_t page = static_cast<size_t>(std::find(pages.begin(), pages.end(), popUp->txt) - pages.begin());
    answeredUnclicked |= popUp->dAlpha == 0 && clicked <= page;
    if (held < page) pointer.Press(1, false), held = pages.size();
    if (popUp->alpha == 1 && clicked == page) {
      pointer.Click(1);
      ++clicked;
    } else if (popUp->dAlpha == 0 && clicked > page && pressedAgain == page && page + 1 < pages.size()) {
      pointer.Press(1, true);
      held = pressedAgain++;
      // The game reads it in the fade, however slow the machine: never on
      // the next page.
      pressUnread |= !PollUntil([] { return MouseDown(1) != 0; });
    }
  };
  // A page that waits for an input gets one, after a generous while, so
  // that the test ends.
  std::atomic<bool> nudged = false;
  std::jthread watch([&](const std::stop_token& stop) {
    XPointer nudge(XServer());
    auto last = std::make_pair(clicked.load(), std::chrono::steady_clock::now());
    for (int dx = 0; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
      if (clicked != last.first) last = {clicked.load(), std::chrono::steady_clock::now()};
      if (std::chrono::steady_clock::now() - last.second < std::chrono::seconds(30)) continue;
      nudged = true;
      nudge.MoveTo(okX + (dx ^= 1), okY);
      last.second += std::chrono::seconds(2);
    }
  });
  popUp->mainLoop(notice, nullptr, 0);
  watch = {};
  Video().afterPresent = nullptr;
  if (held < pages.size()) pointer.Press(1, false);
  EXPECT_FALSE(nudged) << "a page waited for an input";
  EXPECT_FALSE(answeredUnclicked) << "a click on one page answered the next";
  EXPECT_FALSE(pressUnread) << "the game never read a press";
  EXPECT_EQ(clicked, pages.size());
#endif
}

}  // namespace
}  // namespace sorvanta
