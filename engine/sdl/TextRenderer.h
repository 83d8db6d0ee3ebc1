#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Draws interface texts with SDL2_ttf. Each run of one colour is rendered
// once, white, into a texture that is tinted when drawn, and each text's
// layout (line breaks, wrapping, alignment) is kept too, so steady frames
// only copy textures. Entries unused for a few seconds are dropped.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::string fontPath);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool Ok() const { return !mFontPath.empty(); }
  void Draw(const DrawText& text);
  // Width in pixels of one line of plain text.
  float MeasureWidth(const std::string& text, float pixelSize);
  // Call once per frame after drawing.
  void EndFrame();

  // How many runs were rendered by the font engine so far, and how many
  // rendered runs and layouts are held.
  uint64_t RenderCount() const { return mRenderCount; }
  size_t CachedRunCount() const { return mRuns.size(); }
  size_t CachedLayoutCount() const { return mLayouts.size(); }

  static constexpr uint64_t kKeepFrames = 180;

 private:
  struct Run {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
  };
  struct Placed {
    std::string text;
    Color color;
    float x = 0;
    float y = 0;
  };
  struct Layout {
    std::vector<Placed> pieces;
    uint64_t lastUsed = 0;
  };

  TTF_Font* FontFor(int pixelSize);
  Run* RunFor(const std::string& text, int pixelSize);
  Layout& LayoutFor(const DrawText& text, int pixelSize);

  SDL_Renderer* mRenderer;
  std::string mFontPath;
  std::map<int, TTF_Font*> mFonts;
  std::unordered_map<std::string, Run> mRuns;
  std::unordered_map<std::string, Layout> mLayouts;
  uint64_t mFrame = 0;
  uint64_t mRenderCount = 0;
};

}  // namespace Engine
