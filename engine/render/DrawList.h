#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

// What one frame draws, in order, in screen pixels (origin top-left, y
// downwards): built by the scene walk, played by a backend (window or
// offscreen). Keeping it backend-free lets tests read what would be drawn.
struct DrawQuad {
  std::shared_ptr<const Texture> texture;  // null: a solid rectangle
  RectInt source;                          // texture pixels, origin bottom-left
  Rect target;
  Color tint = Color::White();
  float angleDegrees = 0;  // clockwise on screen, about the target's centre
  bool flipX = false;
  bool flipY = false;
};

struct DrawText {
  std::string text;  // may hold <color=…> markup
  float pixelSize = 24;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  Rect box;
  bool rich = true;
  bool wrap = false;
};

// Invert: the line shows the negative of what lies beneath (selection boxes
// stay visible on any colour).
struct DrawLine {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Color color = Color::White();
  bool invert = false;
};

// Limits later commands to a rectangle, until a clip with `enabled` false.
struct DrawClip {
  bool enabled = false;
  Rect rect;
};

using DrawCommand = std::variant<DrawQuad, DrawText, DrawLine, DrawClip>;

class DrawList {
 public:
  void Clear(Color background);
  Color Background() const { return mBackground; }

  template <typename Command>
  void Add(Command command) {
    mCommands.emplace_back(std::in_place_type<Command>, std::move(command));
  }
  // A sprite stretched over `target`; with a border it is drawn as nine
  // pieces whose corners keep their size, scaled by `borderScale`.
  void AddSprite(const Sprite& sprite, Rect target, Color tint, bool sliced = false, float borderScale = 1.0f,
                 float angleDegrees = 0.0f);
  void AddSolid(Rect target, Color color);

  const std::vector<DrawCommand>& Commands() const { return mCommands; }
  // Equal for two lists that draw the same picture (textures by their
  // version), so a window can leave a still frame on screen as it is.
  uint64_t Signature() const;
  size_t Count() const { return mCommands.size(); }

 private:
  std::vector<DrawCommand> mCommands;
  Color mBackground = Color::Black();
};

}  // namespace Engine
