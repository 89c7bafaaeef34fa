/*
 * Ties the lower layers to the game's singletons: each bind call hands a layer a set of lambdas
 * that read the globals (profileManager, mainGame, tutorial, options, popUp and the rest) only
 * when they are called. bindLayers is called from createGlobals before createSingletons makes
 * those objects, so most lambdas check for a missing singleton and return a fixed default instead.
 * The player bindings reach the current profile through currentPlayer, the frame bindings route
 * quitting to ende and quitOrPlayOn, and the dialog bindings give the pop-up and options screens
 * to layers that cannot include them.
 */
#include "app/bindings.h"

#include "app/app.h"
#include "campaign/campaign_links.h"
#include "campaign/profile_manager.h"
#include "campaign/save_notice.h"
#include "core/dialogs.h"
#include "core/ekran.h"
#include "core/frame_bindings.h"
#include "core/globals.h"
#include "core/settings.h"
#include "formats/text_folders.h"
#include "gui/click_sound.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "map/stage_screen.h"
#include "platform/display_lost.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cell_draw_support.h"
#include "puzzle/board/level_file.h"
#include "puzzle/board/player_link.h"
#include "puzzle/board/ruleset.h"
#include "puzzle/play/tutorial_links.h"
#include "puzzle/puzzle_play.h"
#include "screens/options.h"
#include "screens/pop_up.h"
#include "sound/global_snd.h"
#include "story/intro.h"
#include "story/outro.h"

namespace sorvanta {

namespace {

// Null both before the profile manager exists and while no player is chosen.
std::shared_ptr<TProfile> currentPlayer() { return profileManager ? profileManager->profile : nullptr; }

// The play screen and its panels reach the current player through these.
void bindPlayer() {
  // With no player, the play screen sees the "NORMAL" game type.
  BindPlayerGameType([] {
    auto p = currentPlayer();
    return p ? p->gameType : std::string("NORMAL");
  });
  TPlayerBindings player;
  // present is the only player binding here that reports whether a player is chosen at all.
  player.present = [] { return currentPlayer() != nullptr; };
  player.tryb = [] { return currentPlayer()->tryb; };
  player.tool = [] { return currentPlayer()->tool; };
  player.setTool = [](int tool) { currentPlayer()->tool = tool; };
  player.stage = [] { return currentPlayer()->position().stage; };
  player.setActScreen = [](const std::string& s) { currentPlayer()->SetActScreen(s); };
  player.putData = [](int played) { currentPlayer()->QUEST_PutData(played); };
  player.levelNumber = [] { return currentPlayer()->CountLevelNumber(); };
  player.saveProfiles = [] {
    if (profileManager) profileManager->saveProfiles();
  };
  // Unlike stage, which reads the player's current position, this reads the position kept for the
  // tryb passed in.
  player.actLevel = [](int tryb) { return currentPlayer()->positionOf(tryb).level; };
  // Hands out the address of the current player's own list, so what the caller changes is kept in
  // that profile.
  player.pendingTips = [] { return &currentPlayer()->lekcjeTutoriala; };
  BindPlayer(std::move(player));
}

// The campaign's reach into play, the tutorial and the stage screen.
void bindCampaign() {
  TCampaignLinks links;
  links.loadLevel = [](const std::string& path) { return LoadLevel(path); };
  links.setLevel = [](std::shared_ptr<TLevel> level) {
    if (mainGame) mainGame->setLevel(std::move(level));
  };
  links.levelTips = [] {
    // Builds a fresh vector of shared pointers from the static tipsList on every call.
    return std::vector<std::shared_ptr<TTutorialTip>>(TTutorial::tipsList.begin(), TTutorial::tipsList.end());
  };
  links.tipById = [](const std::string& id) { return tutorial ? tutorial->getTipById(id) : nullptr; };
  links.dropRunningTip = [] {
    if (tutorial) tutorial->actTip = nullptr;
  };
  links.stageScreenNoPrepare = [] {
    if (stageScreen) stageScreen->noPrepare = 1;
  };
  bindCampaignLinks(std::move(links));
}

// The board's cells and effects reach the play screen that holds them.
void bindBoard() {
  TBoardLinks links;
  links.level = [] { return mainGame ? mainGame->level : nullptr; };
  links.pickedColor = [] { return mainGame ? mainGame->pickedColor : nullptr; };
  links.lastColor = [] { return mainGame ? mainGame->lastColor : nullptr; };
  // Without a play screen the board sees state 1.
  links.state = [] { return mainGame ? mainGame->state : 1; };
  links.hoveredHint = []() -> const THint* { return mainGame ? mainGame->overHint.get() : nullptr; };
  links.addMistake = [] {
    if (mainGame) mainGame->AddMistake();
  };
  links.addHintPower = [] {
    if (mainGame) mainGame->AddHintPower();
  };
  BindBoardLinks(std::move(links));
}

// The play screen runs the tutorial's tips over itself.
void bindTutorial() {
  TTutorialLinks links;
  links.update = [](const std::shared_ptr<TEkran>& screen, int tryb) { _updateTutorial(screen, tryb); };
  links.draw = [](const std::shared_ptr<TEkran>& screen) { _drawTutorial(screen); };
  links.dropRunningTip = [] {
    if (tutorial) tutorial->actTip = nullptr;
  };
  BindTutorialLinks(std::move(links));
}

}  // namespace

// Each lambda below reads its global when called, so the order of these binds does not depend on
// which singletons exist yet.
void bindLayers() {
  bindCampaign();
  bindPlayer();
  bindBoard();
  bindTutorial();
  bindTextFolders([] { return lang; }, [] { return bDir; });
  bindClickSound([] {
    if (globalSnd) globalSnd->click();
  });
  bindScreenLayout({
      [](TGui& gui) { gui.draw(); },
      [](TGui& gui, float alpha) {
        gui.update();
        for (auto& object : gui.objects) object->SetMyAlpha(alpha);
        gui.setGuiAlpha(alpha);
      },
  });
  TFrameBindings frame;
  // A quit the game decides ends through ende; a quit the player asks for goes through
  // quitOrPlayOn, which may return to the game.
  frame.quit = [](int status) { ende(status); };
  frame.quitAsked = [] { quitOrPlayOn(); };
  frame.updateInput = [] {
    if (mouse) mouse->update();
  };
  frame.drawCursor = [] {
    if (mouse) mouse->draw();
  };
  frame.updateSound = [] {
    if (globalSnd) globalSnd->update();
  };
  // The story's caption timers and the music stand still while paused.
  frame.pause = [] {
    if (intro) intro->pause();
    if (outro) outro->pause();
    if (globalSnd) globalSnd->pauseSounds();
  };
  frame.resume = [] {
    if (intro) intro->unpause();
    if (outro) outro->unpause();
    if (globalSnd) globalSnd->resumeSounds();
  };
  bindFrame(std::move(frame));
  // The settings are what the player chose: a failed save is told as a
  // player's file is.
  bindSettingsSaveFailed([](int cause, const std::string& path) { playerSaveFailed(cause, path); });
  // A display that goes away ends the game as a terminate request does.
  SetDisplayLostHandler(
      [](const std::string& display, const std::string& what) { endWithoutDisplay(display, what); });
  // Picture style 0 until the options screen exists.
  BindPictureStyle([] { return options ? options->pickedColorType : 0; });
  // Without their screens, the pop-up answers 0, the options screen an empty string and a question
  // -1.
  bindDialogs({
      [](const std::string& text, std::shared_ptr<TEkran> screen, int showNo) {
        return popUp ? popUp->mainLoop(text, std::move(screen), showNo) : 0;
      },
      [](std::shared_ptr<TEkran> screen) {
        return options ? options->mainLoop(std::move(screen)) : std::string();
      },
      [](const std::string& text, std::shared_ptr<TEkran> screen, const std::string& yes, const std::string& no) {
        return popUp ? popUp->ask(text, std::move(screen), yes, no) : -1;
      },
  });
}

}  // namespace sorvanta
