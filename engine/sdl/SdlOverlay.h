#pragma once

union SDL_Event;
struct SDL_Renderer;

namespace Engine {

// Drawn with the SDL renderer over every finished frame, before the frame
// is shown: the map editor's panels. The window and the offscreen renderer
// consult the current one, so screenshots carry it too. One at a time; not
// owned.
class SdlOverlay {
 public:
  virtual ~SdlOverlay() = default;

  static SdlOverlay* Current() { return sCurrent; }
  static void SetCurrent(SdlOverlay* overlay) { sCurrent = overlay; }

  // Every event the window receives, before the game's input sees it.
  virtual void HandleEvent(const SDL_Event& event) = 0;
  // After the scene of the frame is drawn on the renderer.
  virtual void Render(SDL_Renderer* renderer) = 0;
  // The last rendered frame once more (a window's capture redraws it).
  virtual void Redraw(SDL_Renderer* renderer) = 0;

 private:
  static inline SdlOverlay* sCurrent = nullptr;
};

}  // namespace Engine
