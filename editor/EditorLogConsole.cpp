/*
 * Collects log lines in a buffer shared by the console and its sink, and draws a copy of it each
 * frame. Write appends under the mutex on whichever thread logs; Draw copies the lines and takes
 * the added flag under the same mutex, then renders without it. The sink is registered for exactly
 * the console's lifetime.
 */
#include "editor/EditorLogConsole.h"

#include <imgui.h>

#include "editor/EditorTexts.h"
#include "engine/log/Log.h"
#include "engine/log/LogSink.h"
#include "engine/render/RichText.h"

// Holds its own share of the buffer and no pointer to the console, so the buffer and its mutex
// live as long as the sink does.
class EditorLogConsole::Sink : public Engine::LogSink {
 public:
  explicit Sink(std::shared_ptr<Shared> shared) : mShared(std::move(shared)) {}
  void Write(Engine::LogLevel level, std::string_view text) override {
    std::lock_guard lock(mShared->lock);
    mShared->lines.push_back({level, std::string(text)});
    while (mShared->lines.size() > kMaxLines) mShared->lines.pop_front();
    mShared->added = true;
  }

 private:
  std::shared_ptr<Shared> mShared;
};

// mShared must stay declared before mSink, because members are built in declaration order and the
// sink takes a copy of it.
EditorLogConsole::EditorLogConsole() : mShared(std::make_shared<Shared>()), mSink(std::make_shared<Sink>(mShared)) {
  Engine::Log::AddSink(mSink);
}

EditorLogConsole::~EditorLogConsole() { Engine::Log::RemoveSink(mSink); }

std::vector<EditorLogConsole::Line> EditorLogConsole::Lines() const {
  std::lock_guard lock(mShared->lock);
  return {mShared->lines.begin(), mShared->lines.end()};
}

void EditorLogConsole::Clear() {
  std::lock_guard lock(mShared->lock);
  mShared->lines.clear();
}

void EditorLogConsole::Draw(float x, float y, float width, float height) {
  ImGui::SetNextWindowPos(ImVec2(x, y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_Always);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
  if (ImGui::Begin((EditorTexts::Get(EditorTexts::kLog) + "###Log").c_str(), nullptr, flags)) {
    // Clear locks the mutex itself, so it must stay outside the locked block below: one thread
    // cannot lock a std::mutex twice.
    if (ImGui::SmallButton(EditorTexts::Get(EditorTexts::kClear).c_str())) Clear();
    ImGui::Separator();
    ImGui::BeginChild("LogLines", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    bool added = false;
    std::vector<Line> lines;
    {
      std::lock_guard lock(mShared->lock);
      lines.assign(mShared->lines.begin(), mShared->lines.end());
      added = mShared->added;
      mShared->added = false;
    }
    for (const Line& line : lines) {
      const Engine::Color base = line.level == Engine::LogLevel::Error     ? Engine::Color{1.0f, 0.45f, 0.4f, 1}
                                 : line.level == Engine::LogLevel::Warning ? Engine::Color{1.0f, 0.85f, 0.3f, 1}
                                                                           : Engine::Color{0.88f, 0.88f, 0.88f, 1};
      bool first = true;
      for (const Engine::TextRun& run : Engine::RichText::Parse(line.text, base)) {
        // Runs of one line are joined without a gap; the first run skips this so that it starts a
        // new row.
        if (!first) ImGui::SameLine(0, 0);
        first = false;
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(run.color.r, run.color.g, run.color.b, run.color.a));
        ImGui::TextUnformatted(run.text.c_str());
        ImGui::PopStyleColor();
      }
    }
    // Scrolls only when something arrived since the last draw, so older lines can be read while
    // the log is quiet.
    if (added) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
  }
  ImGui::End();
}
