/*
 * Draws texts as tinted copies of cached textures. Draw rounds the size, asks LayoutFor for placed
 * pieces of text and RunFor for the white texture of each, then tints and copies it. Fonts are
 * kept by whole pixel size, runs by size and text, and layouts by what shapes or colours them.
 * Using a run or layout stamps it with mFrame; EndFrame advances that count and drops entries
 * whose stamp has grown old, so it belongs after the frame's drawing.
 */
#include "engine/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/io/Utf8.h"
#include "engine/log/Log.h"
#include "engine/render/RichText.h"

namespace Engine {
namespace {

// The separator keeps size and text apart: without it, size 12 with "8 HP" and size 128 with " HP"
// would both give "128 HP".
std::string RunKey(const std::string& text, int pixelSize) { return std::to_string(pixelSize) + '\x1f' + text; }

// The box's position is left out because pieces are stored relative to the box, so a text that
// only moves keeps its layout. Anything else that changes line breaks, offsets or colours has to
// be part of this key, or a stale layout would be drawn.
std::string LayoutKey(const DrawText& t, int pixelSize) {
  const Color32 c = Color32::From(t.color);
  std::string key = std::to_string(pixelSize) + '\x1f' + std::to_string(static_cast<int>(t.align)) + '\x1f' +
                    std::to_string(static_cast<int>(t.box.width)) + '\x1f' + std::to_string(static_cast<int>(t.box.height)) +
                    (t.wrap ? "w" : "n") + (t.rich ? "r" : "p") + '\x1f';
  key += static_cast<char>(c.r);
  key += static_cast<char>(c.g);
  key += static_cast<char>(c.b);
  key += static_cast<char>(c.a);
  return key + '\x1f' + t.text;
}

// Breaks a run into wrap units: a word with its trailing spaces, or a single
// character of a script written without spaces (Chinese).
std::vector<std::string> WrapUnits(const std::string& text) {
  std::vector<std::string> units;
  std::string word;
  for (const std::string_view ch : Utf8::Characters(text)) {
    // Three or more bytes in UTF-8 means U+0800 and above, which covers Chinese; a two-byte letter
    // such as "é" stays in its word. The pending word goes out first to keep the order.
    if (ch.size() >= 3) {
      if (!word.empty()) units.push_back(std::move(word));
      word.clear();
      units.emplace_back(ch);
    } else if (ch == " ") {
      // A space closes its unit, so "go  on" with two spaces becomes "go ", " " and "on".
      word += ch;
      units.push_back(std::move(word));
      word.clear();
    } else {
      word += ch;
    }
  }
  if (!word.empty()) units.push_back(std::move(word));
  return units;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : mRenderer(renderer), mFontPath(std::move(fontPath)) {}

// The textures belong to the renderer, so this must run before the renderer is destroyed. Fonts
// are closed only while SDL_ttf is still initialised.
TextRenderer::~TextRenderer() {
  for (auto& [key, run] : mRuns) SDL_DestroyTexture(run.texture);
  if (TTF_WasInit()) {
    for (auto& [size, font] : mFonts) TTF_CloseFont(font);
  }
}

TTF_Font* TextRenderer::FontFor(int pixelSize) {
  auto it = mFonts.find(pixelSize);
  if (it != mFonts.end()) return it->second;
  TTF_Font* font = mFontPath.empty() ? nullptr : TTF_OpenFont(mFontPath.c_str(), pixelSize);
  if (!font && !mFontPath.empty()) Log::Error("Font load failed: " + mFontPath + ": " + TTF_GetError());
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed load is stored as null too, so each size is tried and logged once, not on every
  // frame.
  mFonts[pixelSize] = font;
  return font;
}

// The pointer leads into mRuns. Later insertions leave it valid, but it must not be kept past
// EndFrame, which may erase the entry. Null means there is no font for this size.
TextRenderer::Run* TextRenderer::RunFor(const std::string& text, int pixelSize) {
  const std::string key = RunKey(text, pixelSize);
  auto it = mRuns.find(key);
  if (it == mRuns.end()) {
    TTF_Font* font = FontFor(pixelSize);
    if (!font) return nullptr;
    Run run;
    // White multiplied by a tint gives the tint itself, so one texture serves every colour of the
    // same text.
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      run.texture = SDL_CreateTextureFromSurface(mRenderer, surface);
      run.width = surface->w;
      run.height = surface->h;
      SDL_FreeSurface(surface);
      if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    }
    ++mRenderCount;
    // A run that failed to render is kept with a null texture, which Draw skips, so the failure is
    // not repeated each frame.
    it = mRuns.emplace(key, run).first;
  }
  it->second.lastUsed = mFrame;
  return &it->second;
}

float TextRenderer::MeasureWidth(const std::string& text, float pixelSize) {
  TTF_Font* font = FontFor(std::max(1, static_cast<int>(std::lround(pixelSize))));
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

TextRenderer::Layout& TextRenderer::LayoutFor(const DrawText& t, int pixelSize) {
  const std::string key = LayoutKey(t, pixelSize);
  auto it = mLayouts.find(key);
  if (it != mLayouts.end()) {
    it->second.lastUsed = mFrame;
    return it->second;
  }
  const auto runs = t.rich ? RichText::Parse(t.text, t.color) : std::vector<TextRun>{{t.text, t.color}};
  std::vector<std::vector<TextRun>> lines;
  for (auto& line : RichText::Lines(runs)) {
    if (!t.wrap) {
      lines.push_back(std::move(line));
      continue;
    }
    lines.emplace_back();
    float used = 0;
    for (const auto& run : line) {
      for (auto& unit : WrapUnits(run.text)) {
        const float w = MeasureWidth(unit, static_cast<float>(pixelSize));
        // In a box 100 wide, units of 60, 30 and 30 break before the third, as 90 + 30 exceeds
        // 100. The test for used > 0 lets a unit wider than the box take a line of its own without
        // an empty line before it.
        if (used > 0 && used + w > t.box.width) {
          lines.emplace_back();
          used = 0;
        }
        auto& current = lines.back();
        // Neighbouring units of one colour are joined again, so a line needs one texture per
        // colour stretch instead of one per word.
        if (!current.empty() && current.back().color == run.color) {
          current.back().text += unit;
        } else {
          current.push_back({unit, run.color});
        }
        used += w;
      }
    }
  }
  TTF_Font* font = FontFor(pixelSize);
  const float lineHeight = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
  Layout layout;
  layout.lastUsed = mFrame;
  // The block of lines is centred in the box: three lines of 20 in a height of 100 start at 20.
  // When the lines are taller than the box, top is negative and they overhang equally above and
  // below.
  const float top = (t.box.height - lineHeight * static_cast<float>(lines.size())) * 0.5f;
  for (size_t i = 0; i < lines.size(); ++i) {
    float width = 0;
    std::vector<float> widths;
    for (const auto& run : lines[i]) {
      // The joined run is measured as a whole, since kerning can make it differ from the sum of
      // its units.
      widths.push_back(MeasureWidth(run.text, static_cast<float>(pixelSize)));
      width += widths.back();
    }
    float x = t.align == TextAlign::Left ? 0 : t.align == TextAlign::Center ? (t.box.width - width) * 0.5f : t.box.width - width;
    for (size_t r = 0; r < lines[i].size(); ++r) {
      layout.pieces.push_back({lines[i][r].text, lines[i][r].color, x, top + lineHeight * static_cast<float>(i)});
      x += widths[r];
    }
  }
  return mLayouts.emplace(key, std::move(layout)).first->second;
}

void TextRenderer::Draw(const DrawText& t) {
  if (t.text.empty() || !Ok()) return;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(t.pixelSize)), 4, 256);
  const Layout& layout = LayoutFor(t, pixelSize);
  for (const auto& piece : layout.pieces) {
    Run* run = RunFor(piece.text, pixelSize);
    if (!run || !run->texture) continue;
    const Color32 c = Color32::From(piece.color);
    // The texture is shared by all texts with this run, so the tint must be set again before each
    // copy.
    SDL_SetTextureColorMod(run->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(run->texture, c.a);
    // Whole-pixel positions and the texture's own size keep the glyphs from being resampled and
    // blurred.
    const SDL_FRect dst{std::round(t.box.x + piece.x), std::round(t.box.y + piece.y), static_cast<float>(run->width),
                        static_cast<float>(run->height)};
    SDL_RenderCopyF(mRenderer, run->texture, nullptr, &dst);
  }
}

void TextRenderer::EndFrame() {
  ++mFrame;
  // Stale entries are looked for only on every 60th frame. A run last used at frame 10 is 170
  // frames old at 180 and stays; at 240 it is 230 old and goes.
  if (mFrame % 60 != 0) return;
  for (auto it = mRuns.begin(); it != mRuns.end();) {
    if (mFrame - it->second.lastUsed > kKeepFrames) {
      // Run does not free its texture, so that must happen before the erase. Layouts hold no SDL
      // objects and can simply be erased.
      SDL_DestroyTexture(it->second.texture);
      it = mRuns.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(mLayouts, [this](const auto& entry) { return mFrame - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace Engine
