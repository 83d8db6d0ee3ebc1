#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Button;
class Canvas;
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds common interface elements in code, the way scene builders lay out
// their screens. Sizes and positions are canvas units; `anchor` is both
// anchors and the pivot sits at the centre.
class UiFactory {
 public:
  // A canvas scaled from the 640 × 960 reference: it matches the height on
  // screens wider than 2:3, else the width.
  static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
  static Object* CreateEventSystem();

  static RectTransform* CreateRect(Object* parent, const std::string& name, Vector2 anchor, Vector2 position,
                                   Vector2 size);
  static Image* CreateImage(Object* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 anchor,
                            Vector2 position, Vector2 size, bool sliced = false);
  static Text* CreateText(Object* parent, const std::string& name, const std::string& text, float fontSize,
                          Vector2 anchor, Vector2 position, Vector2 size);
  // An image with a button, and a label filling it when `label` is not empty.
  static Button* CreateButton(Object* parent, const std::string& name, std::shared_ptr<Sprite> sprite,
                              const std::string& label, Vector2 anchor, Vector2 position, Vector2 size);
  // Track, fill and knob from "Sprites/UI/Slider…".
  static Slider* CreateSlider(Object* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
  // "Sprites/UI/Toggle_Off" with "Sprites/UI/Toggle_On" shown while on.
  static Toggle* CreateToggle(Object* parent, const std::string& name, Vector2 anchor, Vector2 position);
  // A masked viewport with a content rectangle of `contentSize` anchored at
  // its top-left corner (vertical) or left edge (horizontal).
  static ScrollRect* CreateScrollView(Object* parent, const std::string& name, Vector2 anchor, Vector2 position,
                                      Vector2 size, Vector2 contentSize, bool vertical);
};

}  // namespace Engine
