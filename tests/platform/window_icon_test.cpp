// The window's icon: read once from its file, put on every window opened.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/pixmap.h"
#include "platform/read_back.h"
#include "platform/video.h"
#include "support/temp_folder.h"

namespace sorvanta {
namespace {

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A picture carries over a mode switch; a file that is no picture leaves the
// default icon and is reported once, not at every window.
TEST(WindowIcon, ShownOnEveryWindowOrReportedOnce) {
  test::TempFolder folder;
  test::WriteFile(folder / "notes.png", "not a picture");
  struct Case {
    std::string path;
    bool shown;
  } cases[] = {
      {std::string(SORVANTA_SOURCE_DIR) + "/assets/gfx/icon.png", true},
      {folder / "missing.png", false},
      {folder / "notes.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ::testing::internal::CaptureStdout();
    SetWindowIconFile(c.path);
    ASSERT_NE(Graphics(320, 240), nullptr);
    const bool first = WindowIconShown();
    ASSERT_NE(Graphics(640, 480), nullptr);
    const bool second = WindowIconShown();
    EndGraphics();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(first, c.shown);
    EXPECT_EQ(second, c.shown);
    EXPECT_EQ(Occurrences(out, c.path), c.shown ? 0 : 1) << out;
    EXPECT_EQ(Occurrences(out, "\n"), c.shown ? 0 : 1) << out;
  }
}

// The window gets the picture's own pixels: its colours and transparency.
TEST(WindowIcon, SetWhileTheWindowIsOpenReachesIt) {
  const std::string icon = std::string(SORVANTA_SOURCE_DIR) + "/assets/gfx/icon.png";
  ASSERT_NE(Graphics(320, 240), nullptr);
  EXPECT_FALSE(WindowIconShown());
  SetWindowIconFile(icon);
  EXPECT_TRUE(WindowIconShown());
  auto shown = WindowIconPixels();
  auto asset = LoadPixmap(icon);
  ASSERT_TRUE(shown && asset);
  ASSERT_EQ(std::pair(shown->width(), shown->height()), std::pair(asset->width(), asset->height()));
  const auto bytes = [](const TPixmap& p) { return std::string(p.data(), p.data() + p.width() * p.height() * 4); };
  EXPECT_TRUE(bytes(*shown) == bytes(*asset)) << "the icon's pixels differ from the picture's";
  EndGraphics();
  EXPECT_FALSE(WindowIconShown());
}

}  // namespace
}  // namespace sorvanta
