#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/TextRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

// Plays a draw list on an SDL renderer: a window's or a software one on a
// surface. Textures are uploaded on first use and again when their version
// changes; texts go through the text cache.
class SdlDrawer {
 public:
  // `softwareTarget` is the surface a software renderer draws on; with it,
  // inverting lines are done on the pixels where the renderer has no custom
  // blending.
  SdlDrawer(SDL_Renderer* renderer, const std::string& fontPath, SDL_Surface* softwareTarget = nullptr);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  void Draw(const DrawList& list);
  RgbImage ReadRgb() const;
  int OutputWidth() const;
  int OutputHeight() const;

  TextRenderer& Text() { return mText; }
  uint64_t UploadCount() const { return mUploads; }
  size_t ScaledCopyCount() const { return mScaled.size(); }

 private:
  struct Uploaded {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0;
    int height = 0;
  };

  // A software renderer stretches and blends every pixel of every copy,
  // each frame; a copy already at its drawn size blits much faster. Kept
  // while drawn, per texture version, source region and size.
  struct Scaled {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  SDL_Texture* ScaledFor(const DrawQuad& quad, int width, int height);

  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
  void DrawQuadCommand(const DrawQuad& quad);
  void DrawLineCommand(const DrawLine& line);
  void InvertPixels(const DrawLine& line);
  void DropExpiredTextures();

  SDL_Renderer* mRenderer;
  SDL_Surface* mSoftwareTarget;
  TextRenderer mText;
  std::unordered_map<const Texture*, Uploaded> mTextures;
  std::unordered_map<std::string, Scaled> mScaled;
  uint64_t mUploads = 0;
  uint64_t mFrames = 0;
};

}  // namespace Engine
