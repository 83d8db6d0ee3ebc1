#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Backend.h"
#include "engine/sdl/SdlOverlay.h"

struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class HeadlessBackend;
class SdlWindowBackend;
class Texture;

// Dear ImGui over the game's frames. Each frame begins right after the input
// is polled, so components build their windows with ImGui calls in their
// every-frame hooks; the frame's windows are drawn with ImGui's SDL renderer
// backend over the finished scene, in the window or on the offscreen frame
// (screenshots show them).
//
// In a window, ImGui's SDL2 platform backend reads the events. On the
// headless backend the scripted pointer and keys are handed over from the
// engine's input each frame, and QueueText types into the focused field, so
// a script drives the panels as a user would.
//
// One layer at a time (ImGui has one context); it detaches itself when it
// goes. The font is the Chinese-capable one the game's texts use, with the
// common simplified characters and those of `glyphText`.
class ImGuiLayer : public SdlOverlay, public Backend::FrameStartListener {
 public:
  // `driving` is the backend the world runs on when it wraps the window or
  // the headless backend (a script's); the frame begins after its input.
  ImGuiLayer(SdlWindowBackend& window, const std::string& glyphText = "", Backend* driving = nullptr);
  ImGuiLayer(HeadlessBackend& headless, const std::string& glyphText = "", Backend* driving = nullptr);
  ~ImGuiLayer() override;
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  static ImGuiLayer* Current() { return sCurrent; }
  // Begins the frames after the input of another backend from now on: the
  // one the world runs on, when it wraps the window or the headless one.
  void ListenTo(Backend& driving);

  // Typed at the start of the next frame into the field that has the focus.
  void QueueText(const std::string& text) { mQueuedText += text; }
  // Whether the pointer is over a panel (or a panel holds it), so that the
  // scene under it should not react; and whether a text field has the keys.
  // False without a layer.
  static bool PointerOverPanels() { return sCurrent && sCurrent->WantsPointer(); }
  bool WantsPointer() const;
  bool WantsKeyboard() const;
  // The texture as an ImGui image for ImGui::Image, uploaded again when it
  // changes; its rows run bottom-up, so draw it with uv0 (0, 1), uv1 (1, 0).
  // Null before the layer draws anywhere.
  void* TextureId(const std::shared_ptr<const Texture>& texture);
  // Frames drawn so far.
  int RenderedFrames() const { return mRenderedFrames; }

  void OnFrameStart(Input& input) override;
  void HandleEvent(const SDL_Event& event) override;
  void Render(SDL_Renderer* renderer) override;
  void Redraw(SDL_Renderer* renderer) override;

 private:
  void CreateContext(const std::string& glyphText, Backend* driving);
  void FeedHeadlessInput(const Input& input);
  void BindRenderer(SDL_Renderer* renderer);

  void DropTextures();

  struct Uploaded {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
  };

  static inline ImGuiLayer* sCurrent = nullptr;

  Backend& mBackend;
  Backend* mDriving = nullptr;
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mBoundRenderer = nullptr;
  bool mFrameOpen = false;
  std::string mQueuedText;
  int mRenderedFrames = 0;
  std::unordered_map<const Texture*, Uploaded> mTextures;
};

}  // namespace Engine
