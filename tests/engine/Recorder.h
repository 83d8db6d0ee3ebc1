/*
 * Gives the engine tests a component whose hook calls can be compared as text. The hook overrides
 * pass their label and action to Note, which writes the line and then runs the action. The journal
 * is held as a plain pointer and must outlive the component.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace EngineTest {

// Writes "<name>.<hook>" (with the frame number for per-frame hooks) into a
// shared journal, and runs an optional action inside a hook.
class Recorder : public Engine::Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string name) : mJournal(journal), mName(std::move(name)) {}

  // Assigned after AddComponent, so onCreated and onShown take effect just where a builder holds
  // the hooks back.
  std::function<void(Recorder&)> onCreated, onShown, onStart, onUpdate, onHidden, onDestroyed;

 protected:
  void OnCreated() override { Note("created", onCreated); }
  void OnShown() override { Note("shown", onShown); }
  void OnStart() override { Note("start@" + Frame(), onStart); }
  void OnUpdate() override { Note("update@" + Frame(), onUpdate); }
  void OnAfterUpdate() override { Note("after@" + Frame(), nullptr); }
  void OnHidden() override { Note("hidden", onHidden); }
  void OnDestroyed() override { Note("destroyed", onDestroyed); }

 private:
  static std::string Frame() { return std::to_string(Engine::Time::FrameCount()); }
  void Note(const std::string& hook, const std::function<void(Recorder&)>& action) {
    // Noted before the action runs, so lines that the action causes come after it.
    mJournal->push_back(mName + "." + hook);
    if (action) action(*this);
  }

  std::vector<std::string>* mJournal;
  std::string mName;
};

}  // namespace EngineTest
