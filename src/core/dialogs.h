#pragma once
// The shell's modal dialogs as any screen reaches them: the pop-up's question
// and the options overlay as a pause menu. The dialogs are screens a layer
// above puzzle play, so the start-up binds them here.
#include <functional>
#include <memory>
#include <string>

namespace sorvanta {

class TEkran;

struct TDialogBindings {
  // The pop-up over screen: 1 for yes, 0 for no; showNo 0 hides "no".
  std::function<int(const std::string& text, std::shared_ptr<TEkran> screen, int showNo)> popUp;
  // The options overlay over screen; its result as the overlay gives it.
  std::function<std::string(std::shared_ptr<TEkran> screen)> options;
  // The pop-up's question with answers of its own on its "yes" and "no".
  // Unset where a binding leaves it out: asked as a plain question.
  std::function<int(const std::string& text, std::shared_ptr<TEkran> screen, const std::string& yes,
                    const std::string& no)>
      question = nullptr;
};

void bindDialogs(TDialogBindings bindings);

// 1 for yes, 0 for no (also when no dialog is bound).
int askYesNo(const std::string& text, std::shared_ptr<TEkran> screen);
void tellPlayer(const std::string& text, std::shared_ptr<TEkran> screen);
// The same question with the answers yes and no shown in place of "yes"
// and "no" (Enter and Escape answer as ever); unbound, asked as askYesNo;
// -1 when no pop-up can ask it.
int askWithAnswers(const std::string& text, std::shared_ptr<TEkran> screen, const std::string& yes,
                   const std::string& no);
// A message shown at the end of the next frame, over that frame (myFlip):
// for code that runs where no dialog can, such as a screen's preparation.
// Messages wait in the order told, each for a pop-up of its own; one
// already waiting is not queued again. answered, when given, runs once the
// player has answered it (messageAnswered): a quit or a kill while it is up
// leaves it unanswered.
void tellPlayerAtFrameEnd(const std::string& text, std::function<void()> answered = nullptr);
// The message taken with takeWaitingMessage was answered.
void messageAnswered(const std::string& text);
// Whether a message waits; takeWaitingMessage hands over the first and
// forgets it.
bool messageWaiting();
// Whether the waiting message goes over this frame: only over a screen that
// has settled (no fade or ramp under way), so it never freezes a half-faded
// or black frame; but one held for kNoticeHeldFrames frames goes over any,
// so a screen that never settles cannot keep it from the player.
// None shows while a pop-up is up (TPopUpShown): the one pop-up would be
// taken over by the message, and its answer given by the message's key.
constexpr int kNoticeHeldFrames = 180;
bool waitingMessageShowsNow(bool screenSettled);
// Held by the pop-up for as long as it runs.
class TPopUpShown {
 public:
  TPopUpShown();
  ~TPopUpShown();
  TPopUpShown(const TPopUpShown&) = delete;
  TPopUpShown& operator=(const TPopUpShown&) = delete;
};
std::string takeWaitingMessage();
// The options overlay over screen as its pause menu; the state it leads to
// (stateFromPauseMenu), "" when play goes on.
std::string runPauseMenu(std::shared_ptr<TEkran> screen);

}  // namespace sorvanta
