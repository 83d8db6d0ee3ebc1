/*
 * Carries out a script against the running world, one frame per Step. When the plan is empty, the
 * next command goes through Carry, which turns it into entries of mPlan: input to send before a
 * frame, and a count, a time or a condition that says when the entry is over. Queued input leaves
 * with the next entry planned, so it has to be followed by Frames or a wait. As a line is planned
 * only after the earlier ones have played out, it sees the world as they left it. The first line
 * that fails ends the run.
 */
#include "harness/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "harness/ScriptBackend.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/FrameSource.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/VirtualGamepad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Whatever is neither ctrl nor shift becomes Left Alt; InputScript::Parse has already refused
// words other than ctrl, shift and alt.
const char* KeyOfModifier(const std::string& modifier) {
  if (modifier == "ctrl") return "Left Ctrl";
  if (modifier == "shift") return "Left Shift";
  return "Left Alt";
}

// The screen point (bottom-left origin) at the centre of a shown object: an
// interface element's rectangle, else its picture, else its collider.
bool CentreOf(const Engine::Object& object, Vector2& at) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (const auto* rect = object.GetComponent<Engine::RectTransform>()) {
    const Engine::Canvas* canvas = rect->GetCanvas();
    if (!canvas) return false;
    const Engine::Rect screen = canvas->ToScreen(rect->GetCanvasRect());
    // Canvas points count from the top and input points from the bottom, so y is flipped within
    // the canvas's height: of 1024, a centre at 100 becomes 924.
    const float height = canvas->ToScreen(canvas->GetRect()).height;
    at = {screen.CenterX(), height - screen.CenterY()};
    return true;
  }
  if (!camera) return false;
  Vector3 world;
  // A renderer without a sprite has no picture to measure, so the collider is tried next, and the
  // object's own position last.
  if (const auto* renderer = object.GetComponent<Engine::SpriteRenderer>(); renderer && renderer->mSprite) {
    const Engine::Rect bounds = renderer->GetBounds();
    world = {bounds.CenterX(), bounds.CenterY(), 0};
  } else if (const auto* collider = object.GetComponent<Engine::BoxCollider>()) {
    const auto box = collider->GetWorldBox();
    world = (box.min + box.max) * 0.5f;
  } else {
    world = object.GetPosition();
  }
  const Vector3 screen = camera->WorldToScreenPoint(world);
  at = {screen.x, screen.y};
  return true;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine::World& world, ScriptBackend& backend, Engine::FrameSource* frames)
    : mWorld(world), mBackend(backend), mFrames(frames) {}

ScriptRunner::~ScriptRunner() = default;

// Turns logical pixels from the top left into screen pixels from the bottom left. With a logical
// size of 576 × 1024 on a 1152 × 2048 screen, (100, 200) becomes (200, 1648).
Vector2 ScriptRunner::ToScreen(double x, double y) const {
  const Vector2 size = mBackend.GetScreenSize();
  const float sx = size.x / mLogicalSize.x, sy = size.y / mLogicalSize.y;
  return {static_cast<float>(x) * sx, size.y - static_cast<float>(y) * sy};
}

bool ScriptRunner::SaveScreenshot(const std::string& path, std::string* error) const {
  if (!mFrames) {
    if (error) *error = "nothing is drawn";
    return false;
  }
  const Engine::RgbImage image = mFrames->CaptureFrame();
  if (image.bytes.empty()) {
    if (error) *error = "no frame has been drawn yet";
    return false;
  }
  return Engine::PngFile::SaveRgb(image.bytes.data(), image.width, image.height, path, error);
}

void ScriptRunner::Frames(long long count) {
  // The -1 marks an entry that counts frames instead of watching the clock. A count of 0 plans
  // nothing and leaves the queued input for the next entry.
  if (count > 0) mPlan.push_back({std::exchange(mQueued, {}), count, -1, {}, 0, 0});
}

void ScriptRunner::Seconds(double seconds) {
  // At least one frame, so that "wait 0" still lets the game react.
  mPlan.push_back({std::exchange(mQueued, {}), 1, mWorld.Clock().gameTime + seconds, {}, 0, 0});
}

void ScriptRunner::Drag(Vector2 from, Vector2 to, double seconds) {
  Queue([this, from] { mBackend.PointerDown(from); });
  Frames(1);
  // Steps of a 60 Hz frame; a window's real frames may come faster or slower.
  const int moves = std::max(2, static_cast<int>(std::lround(seconds * 60.0)));
  // The default 0.3 seconds gives 18 moves, one a frame, and the last has t = 1, so it lands on
  // the target before the release. Even a drag of 0 seconds makes two moves.
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    const Vector2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    Queue([this, at] { mBackend.PointerMove(at); });
    Frames(1);
  }
  Queue([this, to] { mBackend.PointerUp(to); });
  Frames(1);
}

// Plans one command and returns an empty string, or the reason it cannot be carried out. Arguments
// are indexed unchecked because parsing has settled their number. A screenshot or an expect-state
// plans no frames and acts at once.
std::string ScriptRunner::Carry(const InputScript::Command& c) {
  const auto& n = c.numbers;
  if (c.name == "wait") {
    Seconds(n[0]);
  } else if (c.name == "frames") {
    Frames(static_cast<long long>(n[0]));
  } else if (c.name == "down" || c.name == "move" || c.name == "up") {
    const Vector2 at = ToScreen(n[0], n[1]);
    const std::string name = c.name;
    // Runs later, from the plan, so it captures copies: references to these locals would dangle by
    // then.
    Queue([this, at, name] {
      if (name == "down") mBackend.PointerDown(at);
      if (name == "move") mBackend.PointerMove(at);
      if (name == "up") mBackend.PointerUp(at);
    });
    Frames(1);
  } else if (c.name == "click") {
    Click(ToScreen(n[0], n[1]));
  } else if (c.name == "drag") {
    Drag(ToScreen(n[0], n[1]), ToScreen(n[2], n[3]), n.size() > 4 ? n[4] : InputScript::kDefaultDragSeconds);
  } else if (c.name == "key") {
    // Modifiers go before the key and are released after it: "key z ctrl+shift" presses Left Ctrl,
    // Left Shift, Z and lets go in the reverse order.
    std::vector<std::string> keys;
    for (size_t i = 1; i < c.words.size(); ++i) {
      std::istringstream parts(c.words[i]);
      for (std::string part; std::getline(parts, part, '+');) keys.push_back(KeyOfModifier(part));
    }
    // SDL names keys with a capital first letter ("Space", "Z"); scripts may not.
    std::string name = c.words[0];
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    keys.push_back(name);
    Queue([this, keys] {
      for (const std::string& key : keys) mBackend.KeyDown(key);
    });
    Frames(1);
    Queue([this, keys] {
      for (auto key = keys.rbegin(); key != keys.rend(); ++key) mBackend.KeyUp(*key);
    });
    Frames(1);
  } else if (c.name == "drag-cell") {
    const auto size = mBoardCells.size ? mBoardCells.size() : std::nullopt;
    if (!size) return "no board is on screen";
    const auto [rows, cols] = *size;
    for (size_t i = 0; i < 4; i += 2) {
      // The numbers are (row, column) pairs. Parsing bounds them by the largest board only, so the
      // shown one is checked here: on a board of 5 rows, row 5 is refused.
      if (n[i] >= rows || n[i + 1] >= cols) {
        return "cell (" + std::to_string(static_cast<int>(n[i])) + ", " + std::to_string(static_cast<int>(n[i + 1])) +
               ") is not on the " + std::to_string(rows) + "x" + std::to_string(cols) + " board";
      }
    }
    auto centre = [&](double row, double col) { return mBoardCells.centre(static_cast<int>(row), static_cast<int>(col)); };
    Drag(centre(n[0], n[1]), centre(n[2], n[3]), InputScript::kDefaultDragSeconds);
  } else if (c.name == "click-cell") {
    const auto size = mBoardCells.size ? mBoardCells.size() : std::nullopt;
    if (!size) return "no board is on screen";
    if (n[0] >= size->first || n[1] >= size->second) {
      return "cell (" + std::to_string(static_cast<int>(n[0])) + ", " + std::to_string(static_cast<int>(n[1])) +
             ") is not on the board";
    }
    const Vector2 at = mBoardCells.centre(static_cast<int>(n[0]), static_cast<int>(n[1]));
    // The pointer reaches the cell a frame before the press.
    Queue([this, at] { mBackend.PointerMove(at); });
    Frames(1);
    Click(at);
  } else if (c.name == "type") {
    if (!mTypeText) return "there is no text field to type into";
    Queue([this, text = c.words[0]] { mTypeText(text); });
    Frames(1);
  } else if (c.name == "click-object") {
    const Engine::Object* found = ShownObjectNamed(c.words[0]);
    if (!found) return "no shown object named " + c.words[0];
    Vector2 at;
    if (!CentreOf(*found, at)) return "the object " + c.words[0] + " has no place on screen";
    Click(at);
  } else if (c.name.rfind("wait-until-", 0) == 0) {
    WaitUntil(c);
  } else if (c.name == "pad" || c.name == "stick") {
    return Pad(c);
  } else if (c.name == "screenshot") {
    std::string error;
    if (!SaveScreenshot(c.words[0], &error)) {
      // Lets PlanNextLine tell a failed screenshot from other failures in the status.
      mScreenshotFailed = true;
      return "could not write " + c.words[0] + ": " + error;
    }
  } else if (c.name == "expect-state") {
    const std::string state = mStateName ? mStateName() : std::string();
    if (state != c.words[0]) {
      return "expected the state " + c.words[0] + ", but it is " + (state.empty() ? "none" : state);
    }
  }
  return {};
}

std::string ScriptRunner::Pad(const InputScript::Command& c) {
  if (c.words[0] == "unplug") {
    mGamepad.reset();
    Frames(1);
    return {};
  }
  if (!mGamepad) {
    mGamepad = std::make_unique<Engine::VirtualGamepad>();
    if (!mGamepad->Ok()) {
      // Dropped again, so that a set mGamepad is one that was plugged in successfully.
      mGamepad.reset();
      return "no virtual game controller could be plugged in";
    }
    // The game opens a controller in the frame after it is plugged in; only
    // then does it see the controller's buttons move.
    Frames(2);
  }
  // The queued input refers to this pad. An unplug line is carried out only when the plan is
  // empty, so it cannot destroy the pad under input still waiting.
  Engine::VirtualGamepad& pad = *mGamepad;
  if (c.name == "stick") {
    // A copy, not a structured binding: the browser build's compiler cannot
    // capture those.
    const std::pair<int, int> direction = *InputScript::StickDirection(c.words[0]);
    Queue([&pad, direction] { pad.SetStick(direction.first, direction.second); });
    Frames(1);
    Queue([&pad] { pad.SetStick(0, 0); });
  } else {
    Queue([&pad, button = c.words[0]] { pad.SetButton(button, true); });
    Frames(1);
    Queue([&pad, button = c.words[0]] { pad.SetButton(button, false); });
  }
  Frames(1);
  return {};
}

// The first match in the world's order wins when several shown objects share the name; null when
// there is none.
const Engine::Object* ScriptRunner::ShownObjectNamed(const std::string& name) const {
  const Engine::Object* found = nullptr;
  mWorld.ForEachObject([&](Engine::Object& object) {
    if (!found && object.GetName() == name && object.IsShownInHierarchy()) found = &object;
  });
  return found;
}

void ScriptRunner::WaitUntil(const InputScript::Command& c) {
  const std::string name = c.words[0];
  // Returns an empty string once the awaited thing is so, else a description of what is missing,
  // which Step puts into the failure message.
  std::function<std::string()> pending;
  if (c.name == "wait-until-scene") {
    pending = [this, name]() -> std::string {
      const std::string& now = mWorld.Scenes().GetActiveSceneName();
      return now == name ? "" : "the scene " + name + ", but it is " + (now.empty() ? "none" : now);
    };
  } else if (c.name == "wait-until-state") {
    pending = [this, name]() -> std::string {
      const std::string now = mStateName ? mStateName() : std::string();
      return now == name ? "" : "the state " + name + ", but it is " + (now.empty() ? "none" : now);
    };
  } else {
    pending = [this, name]() -> std::string { return ShownObjectNamed(name) ? "" : "a shown object named " + name; };
  }
  // What is so already needs no frame.
  if (pending().empty()) return;
  const double seconds = c.numbers[0];
  // The line and the seconds travel with the entry, because Step needs them for its message if the
  // time runs out.
  mPlan.push_back({std::exchange(mQueued, {}), 1, mWorld.Clock().gameTime + seconds, std::move(pending), c.line, seconds});
}

// Press and release go in separate frames, so the game gets a frame with the pointer held down.
void ScriptRunner::Click(Vector2 at) {
  Queue([this, at] { mBackend.PointerDown(at); });
  Frames(1);
  Queue([this, at] { mBackend.PointerUp(at); });
  Frames(1);
}

void ScriptRunner::Begin(const InputScript& script) {
  // Only a pointer is kept: the script has to outlive the stepping.
  mScript = &script;
  mNextLine = 0;
  mPlan.clear();
  mQueued.clear();
  mStatus = EStatus::Done;
  mMessage.clear();
}

bool ScriptRunner::PlanNextLine() {
  // Loops because a line may plan no frames, such as a passed expect-state or a wait already met.
  while (mPlan.empty()) {
    if (!mScript || mNextLine >= mScript->mCommands.size() || mWorld.IsQuitRequested()) return false;
    const auto& command = mScript->mCommands[mNextLine++];
    const std::string why = Carry(command);
    if (!why.empty()) {
      mMessage = mScript->mPath + ":" + std::to_string(command.line) + ": " + why;
      mStatus = mScreenshotFailed ? EStatus::ScreenshotFailed : EStatus::NotCarriedOut;
      // Without a script, the next Step finds nothing to plan and returns false.
      mScript = nullptr;
      mPlan.clear();
      return false;
    }
  }
  return true;
}

// True means that a frame was run, even if a wait failed in it; the call after that returns false.
bool ScriptRunner::Step() {
  if (!PlanNextLine()) return false;
  PlannedFrames& next = mPlan.front();
  for (const auto& input : next.input) input();
  // An entry can last many frames, but its input is sent before the first alone.
  next.input.clear();
  mWorld.Step();
  // The condition is tested before the time limit, so a wait fulfilled in its very last frame
  // still passes.
  if (next.pending) {
    const std::string still = next.pending();
    if (still.empty()) {
      mPlan.pop_front();
    } else if (mWorld.Clock().gameTime + 1e-9 >= next.until) {
      // A stream writes 10 seconds as "10", where std::to_string would give "10.000000".
      std::ostringstream seconds;
      seconds << next.seconds;
      mMessage = mScript->mPath + ":" + std::to_string(next.line) + ": waited " + seconds.str() + " seconds for " + still;
      mStatus = EStatus::NotCarriedOut;
      mScript = nullptr;
      mPlan.clear();
    }
  } else if (next.until >= 0) {
    // The 1e-9 absorbs rounding in the clock, which could otherwise cost the wait one more frame.
    if (mWorld.Clock().gameTime + 1e-9 >= next.until) mPlan.pop_front();
  } else if (--next.count <= 0) {
    mPlan.pop_front();
  }
  // After a quit request the remaining frames are dropped, and PlanNextLine takes up no further
  // line.
  if (mWorld.IsQuitRequested()) mPlan.clear();
  return true;
}

ScriptRunner::EStatus ScriptRunner::Run(const InputScript& script, std::string* message) {
  Begin(script);
  while (Step()) {
  }
  // On success the caller's message is left untouched.
  if (message && mStatus != EStatus::Done) *message = mMessage;
  return mStatus;
}
