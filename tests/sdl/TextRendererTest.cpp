/*
 * Draws short texts into a small offscreen frame and counts bright pixels to tell where the text
 * landed and in which colours, without comparing glyph shapes, so the tests do not depend on one
 * particular font. TextList makes a draw list with a black clear and one text, the frame draws it,
 * and the captured image is counted by columns. Other checks read the text renderer's counters to
 * see what was reused between frames.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/OffscreenFrame.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlPlatform.h"

using namespace Engine;

namespace {

// Counts the pixels in columns x0 up to, but not including, x1 whose red is above the threshold.
// Faint smoothed edges stay below 128 and are not counted. An empty range gives 0.
int CountInk(const RgbImage& image, int x0, int x1, int threshold = 128) {
  int ink = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = x0; x < x1; ++x) ink += image.At(x, y).r > threshold;
  }
  return ink;
}

DrawList TextList(const std::string& text, TextAlign align) {
  DrawList list;
  list.Clear(Color::Black());
  DrawText t;
  t.text = text;
  t.pixelSize = 32;
  t.align = align;
  t.box = {0, 0, 300, 60};
  list.Add(t);
  return list;
}

}  // namespace

TEST(FontLocator, FindsAFontWithChineseCharacters) {
  EXPECT_FALSE(FontLocator::FindCjkFont().empty());
}

TEST(TextRenderer, DrawsEnglishAndChineseWhereTheAlignmentPutsThem) {
  SdlPlatform platform;
  OffscreenFrame frame(300, 60);
  struct Case {
    const char* text;
    TextAlign align;
    int inkFrom, inkTo;  // the third of the box that holds the ink
  };
  for (const Case& c : {Case{"Hi", TextAlign::Left, 0, 100}, Case{"汉字", TextAlign::Center, 100, 200},
                        Case{"Go", TextAlign::Right, 200, 300}}) {
    frame.Draw(TextList(c.text, c.align));
    const RgbImage image = frame.Capture();
    EXPECT_GT(CountInk(image, c.inkFrom, c.inkTo), 60) << c.text;
    // The two ranges are what lies left and right of the expected third. For the left-aligned text
    // the first is empty, so only columns 100 to 299 count.
    EXPECT_EQ(CountInk(image, 0, c.inkFrom) + CountInk(image, c.inkTo, 300), 0) << c.text;
  }
}

TEST(TextRenderer, RichTextColoursItsRuns) {
  SdlPlatform platform;
  OffscreenFrame frame(300, 60);
  frame.Draw(TextList("<color=#00ff00>GGGG</color>WWWW", TextAlign::Left));
  const RgbImage image = frame.Capture();
  int green = 0, white = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 300; ++x) {
      const Color32 p = image.At(x, y);
      // Both colours have strong green, so red tells them apart. Edge pixels with red from 60 to
      // 200 count for neither.
      green += p.g > 200 && p.r < 60;
      white += p.g > 200 && p.r > 200;
    }
  }
  EXPECT_GT(green, 40);
  EXPECT_GT(white, 40);
}

TEST(TextRenderer, SteadyFramesReuseRenderedTextAndChangedTextRendersOnce) {
  SdlPlatform platform;
  OffscreenFrame frame(300, 60);
  // The renderer belongs to the frame's drawer, so this reference must not be used once the frame
  // is gone.
  TextRenderer& text = frame.Drawer()->Text();
  const DrawList hello = TextList("Hello <color=red>world</color>", TextAlign::Center);
  frame.Draw(hello);
  const uint64_t first = text.RenderCount();
  EXPECT_EQ(first, 2u);  // two colour runs
  for (int i = 0; i < 10; ++i) frame.Draw(hello);
  EXPECT_EQ(text.RenderCount(), first);
  frame.Draw(TextList("Score 10", TextAlign::Center));
  // The new text has a single colour, so it adds one run, while the markup above needed two.
  EXPECT_EQ(text.RenderCount(), first + 1);
  // Texts not drawn for a while are let go.
  for (uint64_t i = 0; i < TextRenderer::kKeepFrames + 61; ++i) frame.Draw(hello);
  // Only the greeting was drawn for longer than the keep time, so its two runs and one layout
  // remain and the score text is gone.
  EXPECT_EQ(text.CachedRunCount(), 2u);
  EXPECT_EQ(text.CachedLayoutCount(), 1u);
}

TEST(TextRenderer, WrapsLongTextsInsideTheBox) {
  SdlPlatform platform;
  OffscreenFrame frame(300, 200);
  DrawList list;
  list.Clear(Color::Black());
  DrawText t;
  t.text = "one two three four five six seven eight nine ten";
  t.pixelSize = 24;
  t.box = {50, 0, 200, 200};
  t.wrap = true;
  list.Add(t);
  frame.Draw(list);
  const RgbImage image = frame.Capture();
  // The box covers columns 50 to 249, so any ink outside them means a line was not wrapped.
  EXPECT_EQ(CountInk(image, 0, 50) + CountInk(image, 250, 300), 0);
  EXPECT_GT(CountInk(image, 50, 250), 200);
}
