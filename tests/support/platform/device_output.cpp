// SDL's disk driver as the sound device, and its file read back.
#include "platform/device_output.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio_internal.h"

namespace sorvanta {

namespace {

// The audio layer asks for 32-bit float stereo in the machine's byte order,
// and the disk driver writes the buffers as they are: a frame is two floats,
// read back with the same byte order they were written in.
constexpr long long kFrameBytes = 2 * sizeof(float);
// The device mixes a buffer (1024 frames) before writing it, and the file is
// written through a stdio buffer: a change shows in the file no later than
// this many frames after its length when the change was made.
constexpr long long kSettleFrames = 4096;

void CloseAudio() {
  SetAudioClockDriven(false);  // closes the device; the next sound opens one anew
  for (int i = 0; i < 16 && SDL_WasInit(SDL_INIT_AUDIO) != 0; ++i) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

DeviceOutput::DeviceOutput(const std::string& path) : path_(path) {
  CloseAudio();
  // Buffers every 10 ms: about twice as fast as they would sound.
  for (const auto& [name, value] : {std::pair<std::string, std::string>{"SDL_AUDIODRIVER", "disk"},
                                    {"SDL_DISKAUDIOFILE", path},
                                    {"SDL_DISKAUDIODELAY", "10"}}) {
    const char* before = std::getenv(name.c_str());
    environment_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
}

DeviceOutput::~DeviceOutput() {
  CloseAudio();
  for (const auto& [name, value] : environment_)
    value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
}

long long DeviceOutput::Written() const {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(path_, error);
  return error ? 0 : static_cast<long long>(bytes) / kFrameBytes;
}

std::vector<float> DeviceOutput::Frames(long long from, long long count) const {
  // The device writes at its own pace, however slow the machine: wait for it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (Written() < from + count && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const long long frames = std::clamp(Written() - from, 0LL, count);
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  std::string bytes(samples.size() * sizeof(float), '\0');
  std::ifstream file(path_, std::ios::binary);
  file.seekg(from * kFrameBytes);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

float DeviceOutput::PeakFromNow(long long count) const {
  const std::vector<float> samples = Frames(Written() + kSettleFrames, count);
  if (samples.size() < static_cast<std::size_t>(count) * 2) return NAN;  // the device stopped writing
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

}  // namespace sorvanta
