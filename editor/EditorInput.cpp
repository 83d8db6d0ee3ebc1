/*
 * Runs one shared prompt through static entry points that act on the live component. Show resets
 * the text, callbacks and key flags; each update then notes key presses, draws the window if there
 * is an interface layer, and turns a matching key release into Confirm or Cancel. Both hide the
 * prompt before calling out.
 */
#include "editor/EditorInput.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <utility>

#include "editor/EditorTexts.h"
#include "engine/core/Input.h"
#include "engine/imgui/ImGuiLayer.h"

EditorInput* EditorInput::mInstance = nullptr;

void EditorInput::OnCreated() {
  mInstance = this;
  mVisible = false;
}

void EditorInput::OnDestroyed() {
  // A newer instance may already have taken the pointer, so an older one clears it only while it
  // is still its own.
  if (mInstance == this) mInstance = nullptr;
}

void EditorInput::Show(const std::string& tip, InputCallback okCallback, InputCallback cancelCallback) {
  if (!mInstance) return;
  mInstance->mVisible = true;
  mInstance->mText.clear();
  mInstance->m_Tip = tip;
  mInstance->mOkCallBack = std::move(okCallback);
  mInstance->mCancelCallBack = std::move(cancelCallback);
  mInstance->mFocusField = true;
  mInstance->mPendingTyped.clear();
  mInstance->mReturnPressed = mInstance->mEscapePressed = false;
}

void EditorInput::Hide() {
  if (mInstance) mInstance->mVisible = false;
}

bool EditorInput::IsVisible() { return mInstance && mInstance->mVisible; }

void EditorInput::Type(const std::string& text) {
  if (!IsVisible()) return;
  if (Engine::ImGuiLayer::Current()) {
    mInstance->mPendingTyped += text;
  } else {
    mInstance->mText += text;
  }
}

void EditorInput::Confirm() {
  if (!mVisible) return;
  // Hidden before the call, so a Show made inside the callback stays in effect.
  mVisible = false;
  // Moved out first: the callback may show the prompt again with new ones.
  InputCallback callback = std::move(mOkCallBack);
  if (callback) callback(mText);
}

void EditorInput::Cancel() {
  if (!mVisible) return;
  mVisible = false;
  InputCallback callback = std::move(mCancelCallBack);
  if (callback) callback(mText);
}

void EditorInput::OnUpdate() {
  if (!mVisible) return;
  const Engine::Input& input = Engine::Input::Current();
  if (input.IsKeyDown("Return") || input.IsKeyDown("Keypad Enter")) mReturnPressed = true;
  if (input.IsKeyDown("Escape")) mEscapePressed = true;
  if (Engine::ImGuiLayer::Current()) DrawPanel();
  // A button in DrawPanel may have closed the prompt. If its callback opened it again, Show has
  // cleared both key flags, so a release in this frame cannot answer the new prompt.
  if (!mVisible) return;
  if (mReturnPressed && (input.IsKeyUp("Return") || input.IsKeyUp("Keypad Enter"))) {
    Confirm();
  } else if (mEscapePressed && input.IsKeyUp("Escape")) {
    Cancel();
  }
}

void EditorInput::DrawPanel() {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.4f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(420, 0), ImGuiCond_Always);
  ImGui::SetNextWindowFocus();
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings;
  if (ImGui::Begin((EditorTexts::Get(EditorTexts::kInput) + "###EditorInput").c_str(), nullptr, flags)) {
    ImGui::TextWrapped("%s", m_Tip.c_str());
    ImGui::SetNextItemWidth(-1);
    // The focus request applies to the next widget, so it must stay directly before InputText.
    // Repeating it while no item is active gives the field the keyboard back after a click
    // elsewhere.
    if (mFocusField || !ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    mFocusField = false;
    ImGui::InputText("##EditorInputField", &mText);
    // IsItemActive refers to the last widget submitted, so nothing may be drawn between InputText
    // and this test.
    if (ImGui::IsItemActive() && !mPendingTyped.empty()) {
      Engine::ImGuiLayer::Current()->QueueText(mPendingTyped);
      mPendingTyped.clear();
    }
    if (ImGui::Button(EditorTexts::Get(EditorTexts::kOk).c_str(), ImVec2(120, 0))) Confirm();
    ImGui::SameLine();
    if (ImGui::Button(EditorTexts::Get(EditorTexts::kCancel).c_str(), ImVec2(120, 0))) Cancel();
  }
  ImGui::End();
}
