// The pause screen pauses the sound registry's music while the window is away
// and resumes it once the window is back; effects play on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/frame.h"
#include "core/shell_test_support.h"
#include "platform/audio.h"
#include "platform/device_output.h"
#include "platform/input.h"

namespace sorvanta {
namespace {

struct PausingSnd : TGlobalSnd {
  std::vector<std::pair<std::string, bool>> calls;  // what, and whether the window was away then
  std::function<void()> whilePaused;                // runs once the music is paused
  void pauseSounds() override {
    calls.emplace_back("pause", AppSuspended());
    TGlobalSnd::pauseSounds();
    if (whilePaused) whilePaused();
  }
  void resumeSounds() override {
    calls.emplace_back("resume", AppSuspended());
    TGlobalSnd::resumeSounds();
  }
};

TEST(PauseSound, ThePauseScreenPausesTheMusicAndResumesItWhenTheWindowIsBack) {
  shell_test::ShellWorld world(shell_test::NoCapture());
  auto snd = std::make_shared<PausingSnd>();
  globalSnd = snd;
  world.h().SetFrameCap(200);
  world.h().LoseFocus().Wait(5).GainFocus();
  PollSystem();
  myFlip(0);  // the pause screen runs until the focus is back
  const std::vector<std::pair<std::string, bool>> expected = {{"pause", true}, {"resume", false}};
  EXPECT_EQ(snd->calls, expected);
  snd->calls.clear();
  myFlip(0);  // with the focus there is no pause
  EXPECT_TRUE(snd->calls.empty());
}

// A looping sound whose every sample stands at half the full scale.
std::shared_ptr<TSound> HalfScale() {
  auto data = std::make_shared<SampleData>();
  data->pcm.assign(4410, 16384);
  auto sound = std::make_shared<TSound>();
  sound->data = data;
  sound->loop = true;
  return sound;
}

// As heard on the sound device, both volumes at 0.5: the music at 0.125 of
// the full scale (0.5 × its fade × 0.5), the effect at 0.25.
TEST(PauseSound, WhileTheWindowIsAwayTheMusicIsSilentAndEffectsPlayOn) {
  shell_test::ShellWorld world(shell_test::NoCapture());
  test::TempFolder folder;
  DeviceOutput device(folder / "device.raw");
  auto snd = std::make_shared<PausingSnd>();
  globalSnd = snd;
  auto music = std::make_shared<TMusicData>();
  music->snd = HalfScale();
  auto effect = std::make_shared<TSoundData>();
  effect->snd = HalfScale();  // looping, so it still sounds whenever it is listened for
  snd->playMyMusic(music);
  for (int i = 0; i < 40; ++i) snd->update();  // faded in
  snd->playMySound(effect);
  EXPECT_FLOAT_EQ(device.PeakFromNow(), 0.375f) << "before";
  float away = NAN;
  snd->whilePaused = [&] { away = device.PeakFromNow(); };
  world.h().SetFrameCap(200);
  world.h().LoseFocus().Wait(5).GainFocus();
  PollSystem();
  myFlip(0);  // the pause screen, until the focus is back
  EXPECT_FLOAT_EQ(away, 0.25f) << "while away: the effect alone";
  EXPECT_FLOAT_EQ(device.PeakFromNow(), 0.375f) << "once back";
}

}  // namespace
}  // namespace sorvanta
