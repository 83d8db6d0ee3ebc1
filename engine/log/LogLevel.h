/*
 * Declares the severities of a log entry and their text lookup.
 */
#pragma once

namespace Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

}  // namespace Engine
