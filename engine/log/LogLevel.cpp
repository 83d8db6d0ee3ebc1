/*
 * Maps a level to fixed text, with "Info" for values outside the enum.
 */
#include "engine/log/LogLevel.h"

namespace Engine {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "Info";
}

}  // namespace Engine
