/*
 * Tracks how many pixel and texture bytes a picture's frames hold as it is loaded, shared, drawn
 * across renderer resets, read back and given up. Drawn renders a picture over black through the
 * harness and copies its 32 rows, so two draws can be compared byte for byte. Held pairs the two
 * byte counts from PixelBytes and TextureBytes, and HeldBy takes them for any frames pointer. The
 * steps run in order on shared state (the three frame pointers and the harness), and each step's
 * expected Held values depend on what earlier steps left behind.
 */
#include "platform/image_frames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <memory>
#include <vector>

#include "platform/harness.h"
#include "platform/image.h"
#include "platform/image_read_back.h"
#include "platform/pixel_access.h"
#include "platform/video.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace sorvanta {
namespace {

// 32 × 32 pixels × 4 bytes = 4096 bytes, the size each held count below is measured in.
constexpr long kBytes = 32 * 32 * 4;  // one frame of the test picture

// The picture drawn at the top-left corner over black, row by row.
std::vector<std::uint8_t> Drawn(Harness& h, const std::shared_ptr<TImage>& image) {
  // Clearing first keeps an earlier draw's pixels out of this copy.
  Cls();
  DrawImage(image, 0, 0);
  h.Frame();
  std::vector<std::uint8_t> rows;
  // Each row is 32 pixels of 4 bytes, read from the frame just presented.
  for (int y = 0; y < 32; ++y) rows.insert(rows.end(), h.LastFrame()->row(y), h.LastFrame()->row(y) + 32 * 4);
  return rows;
}

// Zero-initialised, so an empty Held means frames that hold nothing; the defaulted == lets
// EXPECT_EQ compare whole rows.
struct Held {
  long pixels = 0, textures = 0;
  bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& held) {
  return out << held.pixels << " bytes of pixels, " << held.textures << " of textures";
}

Held HeldBy(const std::shared_ptr<TImageFrames>& frames) {
  // A null pointer counts as holding nothing, so steps before a variable is assigned expect {}.
  return frames ? Held{PixelBytes(*frames), TextureBytes(*frames)} : Held{};
}

// Who holds which bytes as pictures are loaded, shared, drawn across a
// renderer reset, read back and given up. Each row is a step and what the
// file's frames, frames of pixels no file holds, and a file's frames loaded
// before any mode hold after it.
TEST(ImageFrames, TexturesAtLoadPixelsOnlyWhereNoFileHoldsThemOrTheyAreRead) {
  const std::string path = test::TestData("pngsuite/basn6a08.png");
  std::shared_ptr<TImageFrames> file, kept, early;
  std::vector<std::uint8_t> first;
  const test::TempFolder folder;
  const std::string earlyPath = folder / "early.png";
  test::WriteFile(earlyPath, test::ReadFile(test::TestData("pngsuite/basn2c08.png")));
  // Held through a pointer so that steps can destroy the renderer and open a new one.
  auto harness = std::make_unique<Harness>();
  // Captures the harness by reference, so each draw uses whichever harness is current.
  auto draw = [&](const std::shared_ptr<TImageFrames>& frames) {
    return Drawn(*harness, std::make_shared<TImage>(frames));
  };
  struct Step {
    const char* name;
    std::function<void()> run;
    Held file, kept, early;
  };
  const Step steps[] = {
      {"loaded with a mode open: its texture, no pixels", [&] { file = FileFrames(path, true); },
       {0, kBytes}, {}, {}},
      {"loaded again: the same frames",
       [&] {
         EXPECT_EQ(FileFrames(path, true), file);
         first = draw(file);
       },
       {0, kBytes}, {}, {}},
      {"of pixels no file holds: kept",
       [&] { kept = std::make_shared<TImageFrames>(std::vector{CreatePixmap(32, 32)}, false); },
       {0, kBytes}, {kBytes, kBytes}, {}},
      {"renderer reset, then a draw: the file decoded again, the same picture",
       [&] {
         // The old renderer's textures go with it; the draw that follows must decode the file
         // again and still match first.
         harness.reset();
         harness = std::make_unique<Harness>();
         EXPECT_EQ(draw(file), first);
       },
       {0, kBytes}, {kBytes, kBytes}, {}},
      {"read back: decoded again and kept", [&] { EXPECT_EQ(ReadPixel(FramePixels(*file, 0), 0, 0) >> 24, 0u); },
       {kBytes, kBytes}, {kBytes, kBytes}, {}},
      {"loaded before any mode: pixels until one opens",
       [&] {
         harness.reset();
         // No harness exists here, so these frames have no mode to make textures in and keep their
         // pixels.
         early = FileFrames(earlyPath, false);
       },
       {kBytes, 0}, {kBytes, 0}, {kBytes, 0}},
      {"a mode opens: every texture again, the unread pixels go",
       [&] {
         harness = std::make_unique<Harness>();
         draw(early);
       },
       {kBytes, kBytes}, {kBytes, kBytes}, {0, kBytes}},
      {"its file gone, a renderer reset: given up once, drawn as nothing",
       [&] {
         // Once the file is gone, decoding again after the next reset fails; the two draws must
         // still print the message only once.
         std::filesystem::remove(earlyPath);
         ::testing::internal::CaptureStderr();
         harness.reset();
         harness = std::make_unique<Harness>();
         draw(early);
         draw(early);
         EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                   "Picture " + earlyPath + " cannot be read again: it is drawn as nothing\n");
       },
       {kBytes, kBytes}, {kBytes, kBytes}, {0, 0}},
  };
  // Every step checks all three frame sets, so a step that changes one set must also leave the
  // other two as expected.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    EXPECT_EQ(HeldBy(file), step.file);
    EXPECT_EQ(HeldBy(kept), step.kept);
    EXPECT_EQ(HeldBy(early), step.early);
  }
}

}  // namespace
}  // namespace sorvanta
