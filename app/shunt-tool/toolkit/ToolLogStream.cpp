/*
 * Adds a sink to the engine log that writes each line to the command's stream at once, with the
 * terminal output off meanwhile. The constructor and destructor bracket this, and the earlier
 * terminal setting is put back at the end.
 */
#include "app/shunt-tool/toolkit/ToolLogStream.h"

#include "engine/log/Log.h"
#include "engine/log/TerminalLogSink.h"

class ToolLogStream::Sink : public Engine::LogSink {
 public:
  explicit Sink(std::ostream& stream) : mStream(stream) {}
  // The log calls sinks under its lock, so lines from several threads never mix.
  void Write(Engine::LogLevel level, std::string_view text) override {
    if (level == Engine::LogLevel::Error) mStream << "error: ";
    if (level == Engine::LogLevel::Warning) mStream << "warning: ";
    // endl flushes, so each line is visible while the command is still working.
    mStream << Engine::TerminalLogSink::RenderMarkup(text, false) << std::endl;
  }

 private:
  std::ostream& mStream;
};

ToolLogStream::ToolLogStream(std::ostream& stream)
    : mSink(std::make_shared<Sink>(stream)), mTerminalWasOn(Engine::Log::IsTerminalEnabled()) {
  Engine::Log::SetTerminalEnabled(false);
  Engine::Log::AddSink(mSink);
}

ToolLogStream::~ToolLogStream() {
  // The sink refers to the caller's stream, so it must leave the log before that stream can go
  // away.
  Engine::Log::RemoveSink(mSink);
  Engine::Log::SetTerminalEnabled(mTerminalWasOn);
}
