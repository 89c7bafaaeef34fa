#include "core/frame.h"

#include <vector>

#include "core/delta_time.h"
#include "core/design_size.h"
#include "core/dialogs.h"
#include "core/display.h"
#include "core/draw_state.h"
#include "core/ekran.h"
#include "core/frame_bindings.h"
#include "core/globals.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/timings.h"
#include "platform/video.h"

namespace sorvanta {

namespace {

constexpr int kKeyF = 70;
constexpr int kKeyQ = 81;
// How long a paused game nobody sees sleeps at most between its checks
// (a signal to end waits this long to be seen).
constexpr int kUnseenCheckMs = 200;

// The design area as it stands (its real pixels, wherever the letterbox put
// it), to be drawn back stretched over the same area; none without a mode.
std::shared_ptr<TImage> grabDesignArea() {
  auto pixmap = GrabPixmap(0, 0, kDesignWidth, kDesignHeight);
  return pixmap ? LoadImage(pixmap, -1) : nullptr;
}

// A frame that stands still behind a message.
class TFrozenFrame : public TEkran {
 public:
  explicit TFrozenFrame(std::shared_ptr<TImage> image) : image_(std::move(image)) {}
  void draw() override {
    ResetDrawState();
    if (image_) DrawImage(image_, 0, 0);
  }

 private:
  std::shared_ptr<TImage> image_;
};

}  // namespace

// Super+F as on the Mac, F11 as Linux desktops have it; both read, so a hit
// of either is used up.
int takeFullScreenPresses() { return KeyHitWith(KEY_COMMAND, kKeyF) + KeyHit(KEY_F11); }

void checkQuitRequest() {
  // The second key's hit is read only as a chord with its modifier, so a
  // lone F4 or Q stays queued for the screen that reads it.
  if (AppTerminate() || KeyHitWith(KEY_LALT, KEY_F4) != 0) playerQuits();
  if (KeyHitWith(KEY_COMMAND, kKeyQ) != 0) playerQuits();
}

void _updateSystem() {
  const TFrameBindings& bound = frameBindings();
  deltaUpdate();
  if (bound.updateInput) bound.updateInput();
  checkQuitRequest();
  // Each press switches: two that came within one frame (a slow switch, a
  // busy machine) leave the mode as it was.
  const int presses = takeFullScreenPresses();
  // A window manager that makes the window full screen itself would show
  // the picture at its window size in a corner: the game goes full screen
  // its own way, scaled with bars, as with the key; and back.
  bool systemFull = false;
  const bool systemAsks = SystemAsksFullScreen(systemFull) && systemFull != (settings().fullScreen != 0);
  if (presses % 2 != 0 || systemAsks) {
    settings().switchScreen();
    settings().save();
  }
  if (bound.updateSound) bound.updateSound();
}

void myFlip(int n, bool screenSettled) {
  // A waiting message goes over this frame as drawn, cursor left out.
  const bool tell = n == 0 && waitingMessageShowsNow(screenSettled);
  std::shared_ptr<TImage> frame = tell ? grabDesignArea() : nullptr;
  _drawMouse();
  if (n == 0 && AppSuspended()) pauseGame();
  Flip(-1);
  ReportPresentedFrames();
  AspectCls();
  if (!tell) return;
  // Each message in a pop-up of its own, one after the other over the same
  // frame; taken first, so that none opens over the pop-up of another.
  std::vector<std::string> messages;
  while (messageWaiting()) messages.push_back(takeWaitingMessage());
  const auto frozen = std::make_shared<TFrozenFrame>(std::move(frame));
  for (const std::string& text : messages) {
    tellPlayer(text, frozen);
    messageAnswered(text);
  }
}

void pauseGame() {
  if (frameBindings().pause) frameBindings().pause();

  std::shared_ptr<TImage> frozen = grabDesignArea();

  do {
    // Minimised or unmapped, nothing drawn would show: only a wait for the
    // window system (the window back, a close) between the checks, and a
    // frame as soon as the window shows again.
    if (AppHidden()) {
      WaitForSystem(kUnseenCheckMs);
      if (AppTerminate()) playerQuits();
      continue;
    }
    Cls();
    ResetDrawState();
    if (frozen) DrawImage(frozen, 0, 0);
    SetColor(0, 0, 0);
    SetAlpha(0.6f);
    DrawRect(0, 0, kDesignWidth, kDesignHeight);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetImageFont(pauseFont);
    int w = TextWidth(txtPause);
    int h = TextHeight(txtPause);
    DrawText(txtPause, kDesignWidth / 2 - w / 2, kDesignHeight / 2 - h / 2);
    Flip(-1);
    ReportPresentedFrames();
    AspectCls();
    // A window close or SIGTERM must not wait for the focus to come back
    // (a logout would kill the game unsaved): end as the frame step does.
    if (AppTerminate()) playerQuits();
    // Nothing moves while paused: no need to redraw at full speed.
    Delay(50);
  } while (AppSuspended());
  // The click that brought the window back stays for the game: the player
  // clicked what the paused frame showed under the pointer.

  // The frame the caller presents next is the game's as it was, not the
  // buffer the last pause frame left cleared: no black flash on the way back.
  Cls();
  ResetDrawState();
  if (frozen) DrawImage(frozen, 0, 0);

  if (frameBindings().resume) frameBindings().resume();
}

int Millisecs2() { return MilliSecs(); }

void _drawMouse() {
  if (frameBindings().drawCursor) frameBindings().drawCursor();
}

void SetIcon() {}

}  // namespace sorvanta
