/*
 * Runs a Dear ImGui frame alongside the engine's frames and draws it through SDL. A constructor
 * makes the context and registers the layer as the driving backend's frame-start listener; from
 * then on OnFrameStart opens a frame, fed by SDL's platform backend in a window or by the engine's
 * input when headless, and Render closes and draws it. mFrameOpen ties the two together. Uploaded
 * textures belong to the bound renderer and are dropped when that changes. The driving backend
 * must outlive the layer, whose destructor still calls it.
 */
#include "engine/imgui/ImGuiLayer.h"

#include <SDL.h>
#include <array>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlWindowBackend.h"

namespace Engine {
namespace {

constexpr float kFontPixels = 18.0f;

// The keys ImGui's fields and navigation use, by the names the engine's
// input gives them (SDL's key names).
constexpr std::array<std::pair<ImGuiKey, const char*>, ImGuiKey_COUNT> kKeys{{
    {ImGuiKey_Tab, "Tab"},
    {ImGuiKey_LeftArrow, "Left"},
    {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_UpArrow, "Up"},
    {ImGuiKey_DownArrow, "Down"},
    {ImGuiKey_PageUp, "PageUp"},
    {ImGuiKey_PageDown, "PageDown"},
    {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},
    {ImGuiKey_Insert, "Insert"},
    {ImGuiKey_Delete, "Delete"},
    {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Space, "Space"},
    {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Escape, "Escape"},
    {ImGuiKey_KeyPadEnter, "Keypad Enter"},
    {ImGuiKey_A, "A"},
    {ImGuiKey_C, "C"},
    {ImGuiKey_V, "V"},
    {ImGuiKey_X, "X"},
    {ImGuiKey_Y, "Y"},
    {ImGuiKey_Z, "Z"},
}};

bool Held(const Input& input, const char* name) { return input.IsKeyHeld(name) || input.IsKeyDown(name); }

}  // namespace

// The context comes first because both ImGui SDL backends keep their state in it. With no renderer
// yet, BindRenderer does nothing and Render binds one later.
ImGuiLayer::ImGuiLayer(SdlWindowBackend& window, const std::string& glyphText, Backend* driving)
    : mBackend(window), mWindow(window.Window()) {
  CreateContext(glyphText, driving);
  if (mWindow) ImGui_ImplSDL2_InitForSDLRenderer(mWindow);
  BindRenderer(window.Renderer());
}

ImGuiLayer::ImGuiLayer(HeadlessBackend& headless, const std::string& glyphText, Backend* driving) : mBackend(headless) {
  CreateContext(glyphText, driving);
  ImGuiIO& io = ImGui::GetIO();
  // KeysDown is indexed here by ImGuiKey itself, so the map is the identity; in a window the SDL2
  // platform backend fills it with its own codes.
  for (const auto& [key, name] : kKeys) io.KeyMap[key] = key;
}

// Unregisters first, so that no callback reaches a dying layer, and only where this layer is still
// the one registered. Then the open frame ends, the textures go before the renderer backend, and
// the context goes last since the ImGui calls before it need it.
ImGuiLayer::~ImGuiLayer() {
  if (mDriving->GetFrameStartListener() == this) mDriving->SetFrameStartListener(nullptr);
  if (SdlOverlay::Current() == this) SdlOverlay::SetCurrent(nullptr);
  if (sCurrent == this) sCurrent = nullptr;
  if (mFrameOpen) ImGui::EndFrame();
  DropTextures();
  if (mBoundRenderer) ImGui_ImplSDLRenderer_Shutdown();
  if (mWindow) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void ImGuiLayer::CreateContext(const std::string& glyphText, Backend* driving) {
  mDriving = driving ? driving : &mBackend;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Layouts belong to the program, not to a file in the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6.0f;
  style.FrameRounding = 4.0f;
  style.GrabRounding = 4.0f;

  const std::string fontPath = FontLocator::FindCjkFont();
  if (!fontPath.empty()) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    builder.AddText(glyphText.c_str());
    builder.AddText("，：。！？（）");
    // ImGui keeps a pointer to the ranges rather than a copy, so they must still be there when the
    // atlas is built below.
    static ImVector<ImWchar> ranges;
    ranges.clear();
    builder.BuildRanges(&ranges);
    if (!io.Fonts->AddFontFromFileTTF(fontPath.c_str(), kFontPixels, nullptr, ranges.Data)) {
      Log::Warning("ImGuiLayer: the font " + fontPath + " does not load");
    }
  }
  if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
  // Built now: a headless frame may begin before any renderer is bound.
  io.Fonts->Build();

  sCurrent = this;
  SdlOverlay::SetCurrent(this);
  mDriving->SetFrameStartListener(this);
}

void ImGuiLayer::ListenTo(Backend& driving) {
  // Lets go of the old backend only if this layer is still its listener, which spares one that has
  // registered since.
  if (mDriving->GetFrameStartListener() == this) mDriving->SetFrameStartListener(nullptr);
  mDriving = &driving;
  mDriving->SetFrameStartListener(this);
}

void ImGuiLayer::BindRenderer(SDL_Renderer* renderer) {
  if (renderer == mBoundRenderer) return;
  // The uploads were made with the old renderer and cannot be drawn by the next one, so TextureId
  // must make them again.
  DropTextures();
  if (mBoundRenderer) ImGui_ImplSDLRenderer_Shutdown();
  mBoundRenderer = renderer;
  if (renderer) ImGui_ImplSDLRenderer_Init(renderer);
}

void ImGuiLayer::DropTextures() {
  for (auto& [key, uploaded] : mTextures) {
    if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
  }
  mTextures.clear();
}

void* ImGuiLayer::TextureId(const std::shared_ptr<const Texture>& texture) {
  if (!texture || !mBoundRenderer || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
  // Textures gone since the last frame give their uploads back.
  for (auto it = mTextures.begin(); it != mTextures.end();) {
    // The map is keyed by address, and a new texture may get the address of a dead one. Clearing
    // expired entries first keeps it from matching the old upload by an equal version.
    if (it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = mTextures.erase(it);
    } else {
      ++it;
    }
  }
  Uploaded& uploaded = mTextures[texture.get()];
  if (uploaded.texture && uploaded.version == texture->Version()) return uploaded.texture;
  if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
  uploaded.owner = texture;
  uploaded.version = texture->Version();
  uploaded.texture = SDL_CreateTexture(mBoundRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture->Width(), texture->Height());
  if (!uploaded.texture) return nullptr;
  SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(uploaded.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
  return uploaded.texture;
}

bool ImGuiLayer::WantsPointer() const { return ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::WantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

void ImGuiLayer::HandleEvent(const SDL_Event& event) {
  if (mWindow) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::FeedHeadlessInput(const Input& input) {
  ImGuiIO& io = ImGui::GetIO();
  const Vector2 screen = mBackend.GetScreenSize();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  const float dt = Time::DeltaTime();
  // ImGui asserts on a delta time that is not positive, so a frame in which no time passes counts
  // as a sixtieth of a second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  const Vector2 pointer = input.GetPointerPosition();
  // ImGui counts y from the top, the engine from the bottom: on a screen 600 high, pointer y 100
  // becomes 500.
  io.MousePos = ImVec2(pointer.x, screen.y - pointer.y);
  io.MouseDown[0] = input.IsPointerHeld() || input.IsPointerDown();
  for (const auto& [key, name] : kKeys) io.KeysDown[key] = Held(input, name);
  io.KeyCtrl = Held(input, "Left Ctrl") || Held(input, "Right Ctrl");
  io.KeyShift = Held(input, "Left Shift") || Held(input, "Right Shift");
  io.KeyAlt = Held(input, "Left Alt") || Held(input, "Right Alt");
}

void ImGuiLayer::OnFrameStart(Input& input) {
  // A frame that was never drawn (no renderer yet) is closed first.
  if (mFrameOpen) ImGui::EndFrame();
  if (mWindow) {
    if (mBoundRenderer) ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
  } else {
    FeedHeadlessInput(input);
    if (mBoundRenderer) ImGui_ImplSDLRenderer_NewFrame();
  }
  if (!mQueuedText.empty()) {
    // Must come before NewFrame, which takes the queued characters in for the fields of this
    // frame.
    ImGui::GetIO().AddInputCharactersUTF8(mQueuedText.c_str());
    mQueuedText.clear();
  }
  ImGui::NewFrame();
  mFrameOpen = true;
}

void ImGuiLayer::Render(SDL_Renderer* renderer) {
  if (!mFrameOpen) return;
  // The offscreen frame is made anew when the screen changes size.
  BindRenderer(renderer);
  ImGui::Render();
  mFrameOpen = false;
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  ++mRenderedFrames;
}

}  // namespace Engine

namespace Engine {

void ImGuiLayer::Redraw(SDL_Renderer* renderer) {
  ImDrawData* data = ImGui::GetDrawData();
  // ImGui's draw data lasts until the next NewFrame, so the last drawn frame can be shown again
  // only while no new one is open, and only on the renderer that owns its textures.
  if (mFrameOpen || !data || renderer != mBoundRenderer) return;
  ImGui_ImplSDLRenderer_RenderDrawData(data);
}

}  // namespace Engine
