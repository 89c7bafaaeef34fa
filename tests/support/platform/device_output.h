#pragma once
// What reaches the sound device, read back: SDL's disk driver stands in for
// the sound card and writes every buffer the device plays to a file, silence
// included (a paused device writes zeros).
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sorvanta {

// While it lives, the audio layer's device is SDL's disk driver writing to
// path; the device opens on the next sound played. Its end closes the device
// and gives back the driver the environment chose (no harness clock: a
// harness made before it plays through the device until the harness ends).
class DeviceOutput {
 public:
  explicit DeviceOutput(const std::string& path);
  ~DeviceOutput();
  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;

  // Frames the device has written so far (0 before it opens).
  long long Written() const;
  // Frames (left, right interleaved) from frame from on, once the device has
  // written them; fewer if it has not within a minute.
  std::vector<float> Frames(long long from, long long count) const;
  // The loudest sample of count frames that start a few device buffers after
  // this call: whatever was played or changed before it has reached them.
  // NaN when the device wrote too little.
  float PeakFromNow(long long count = 4096) const;

 private:
  std::string path_;
  std::vector<std::pair<std::string, std::optional<std::string>>> environment_;  // variables to give back
};

}  // namespace sorvanta
