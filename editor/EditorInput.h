#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// The map editor's modal text prompt: a tip, a one-line field that has the
// keyboard while the prompt is shown, OK and Cancel. Releasing Return (or
// the keypad's Enter) confirms and releasing Escape cancels, but only for a
// key pressed while the prompt was up, so the key that opened a prompt
// never answers it. Confirming calls the OK callback with the field's text
// and hides the prompt; cancelling does the same with the cancel callback.
// A callback may show the prompt again.
class EditorInput : public Engine::Component {
 public:
  using InputCallback = std::function<void(const std::string& inputStr)>;

  static EditorInput* mInstance;

  // Shows the prompt with an empty field; does nothing without an instance.
  static void Show(const std::string& tip, InputCallback okCallback, InputCallback cancelCallback);
  static void Hide();
  // False without an instance.
  static bool IsVisible();
  // Types into the field: through the interface layer when there is one
  // (its field owns the text while it has the focus, so the text waits
  // until the field has it), straight into the field otherwise. Nothing
  // while the prompt is hidden.
  static void Type(const std::string& text);
  // Typed text still waiting for the field.
  static bool IsTyping() { return mInstance && !mInstance->mPendingTyped.empty(); }

  void Confirm();
  void Cancel();
  const std::string& Tip() const { return m_Tip; }
  const std::string& FieldText() const { return mText; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate() override;

 private:
  void DrawPanel();

  bool mVisible = false;
  std::string m_Tip;
  std::string mText;
  InputCallback mOkCallBack;
  InputCallback mCancelCallBack;
  bool mFocusField = false;
  std::string mPendingTyped;
  bool mReturnPressed = false;
  bool mEscapePressed = false;
};
