/*
 * Holds the dialog callbacks bound at start-up and a queue of messages for the end of the frame.
 * The ask and tell calls forward to the bound callbacks and fall back to 0 or -1 when nothing is
 * bound. tellPlayerAtFrameEnd queues distinct, non-empty texts, each with an optional callback
 * keyed by its text. The frame loop asks waitingMessageShowsNow, takes the front text with
 * takeWaitingMessage, shows it and reports messageAnswered. TPopUpShown counts open pop-ups so
 * that no queued message shows over one.
 */
#include "core/dialogs.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "core/states.h"

namespace sorvanta {

namespace {

TDialogBindings& bound() {
  static TDialogBindings bindings;
  return bindings;
}

std::deque<std::string>& waiting() {
  static std::deque<std::string> texts;
  return texts;
}

// What runs once a message is answered, by its text.
std::map<std::string, std::function<void()>>& onAnswered() {
  static std::map<std::string, std::function<void()>> answered;
  return answered;
}

// Counts calls on an unsettled screen while a message waits; takeWaitingMessage sets it back to 0.
int& framesHeld() {
  static int frames = 0;
  return frames;
}

// The number of live TPopUpShown objects.
int& popUpsShown() {
  static int shown = 0;
  return shown;
}

}  // namespace

void bindDialogs(TDialogBindings bindings) { bound() = std::move(bindings); }

int askYesNo(const std::string& text, std::shared_ptr<TEkran> screen) {
  return bound().popUp ? bound().popUp(text, std::move(screen), 1) : 0;
}

int askWithAnswers(const std::string& text, std::shared_ptr<TEkran> screen, const std::string& yes,
                   const std::string& no) {
  if (bound().question) return bound().question(text, std::move(screen), yes, no);
  // Without a question binding the custom answers are lost and askYesNo asks instead; -1 only when
  // neither callback is bound.
  return bound().popUp ? askYesNo(text, std::move(screen)) : -1;
}

void tellPlayer(const std::string& text, std::shared_ptr<TEkran> screen) {
  if (bound().popUp) bound().popUp(text, std::move(screen), 0);
}

void tellPlayerAtFrameEnd(const std::string& text, std::function<void()> answered) {
  if (text.empty() || std::find(waiting().begin(), waiting().end(), text) != waiting().end()) return;
  waiting().push_back(text);
  // A new text with no callback erases any callback left by an equal text that was taken but never
  // answered, so that old callback cannot run for the new one.
  if (answered)
    onAnswered()[text] = std::move(answered);
  else
    onAnswered().erase(text);
}

void messageAnswered(const std::string& text) {
  if (const auto it = onAnswered().find(text); it != onAnswered().end()) {
    // The callback is moved out and erased before it runs, so it runs once, and it can queue or
    // answer messages without touching a stale iterator.
    const auto answered = std::move(it->second);
    onAnswered().erase(it);
    answered();
  }
}

bool messageWaiting() { return !waiting().empty(); }

bool waitingMessageShowsNow(bool screenSettled) {
  if (!messageWaiting() || popUpsShown() > 0) return false;
  // The short-circuit counts only unsettled frames: with kNoticeHeldFrames at 180, the 180th such
  // call shows the message over whatever is on screen.
  return screenSettled || ++framesHeld() >= kNoticeHeldFrames;
}

TPopUpShown::TPopUpShown() { ++popUpsShown(); }
TPopUpShown::~TPopUpShown() { --popUpsShown(); }

std::string takeWaitingMessage() {
  framesHeld() = 0;
  if (waiting().empty()) return {};
  std::string text = std::move(waiting().front());
  waiting().pop_front();
  return text;
}

std::string runPauseMenu(std::shared_ptr<TEkran> screen) {
  if (!bound().options) return kOptionsClosed;
  return stateFromPauseMenu(bound().options(std::move(screen)));
}

}  // namespace sorvanta
