#pragma once

#include <functional>

enum class ETipType { TextOnly = 0, TextIcon = 1, Progress = 2 };

// A queued message; the queue owns it until a panel shows it, then the
// panel does. The finish action runs once its panel has slid away.
class TipBase {
 public:
  explicit TipBase(ETipType type) : mType(type) {}
  virtual ~TipBase() = default;

  ETipType mType;
  std::function<void()> mFinishAction;
};
