#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace Engine {
class Camera;
class Canvas;
class Object;
class Sprite;
class Texture;
}  // namespace Engine

class Resource;

// The helpers many screens share: resources by path, the pointer, time and
// text formatting, the reading-time estimate and interface-to-world
// positions. Failures are a log line and a neutral result.
class H {
 public:
  // subPath + "/" + resourceName (just the name when subPath is empty); null,
  // and "Didn't find resource at:" + path in the log, when nothing is there.
  static std::shared_ptr<const Resource> GetResource(std::string_view resourceName, std::string_view subPath);
  // The same for a painted sprite ("Didn't find Sprite resource at:").
  static std::shared_ptr<Engine::Sprite> GetResourceSprite(std::string_view resourceName, std::string_view subPath);

  // The pointer is the left mouse button on the desktop (the first touch on
  // a touch screen, which the backend reports the same way).
  static bool IsPointerDown();
  static bool IsPointerUp();
  // Screen pixels from the bottom-left corner; z is 0.
  static Engine::Vector3 PointerPosition();
  // False without an interface event system in the scene.
  static bool IsPointerOverUIObject();

  // "m:ss", or "h:mm:ss" from one hour on: 125 → "2:05", 3725 → "1:02:05".
  static std::string GetTimeString(int totalSeconds);
  // Whether the UTF-8 text holds a CJK ideograph (U+4E00..U+9FA5).
  static bool HasChinese(std::string_view str);
  // The text without its markup: everything from a '<' to the next '>'.
  static std::string GetPlainText(std::string_view richText);
  // Seconds a player needs to read the text: 0.1 s per character of Chinese
  // text, else 0.16 s per space-separated word (empty pieces count).
  static float GetGrossTextReadTime(std::string_view text);

  // The world position of an interface element's anchored position, through
  // the first canvas above it; zero (and a logged error) for an object that
  // is not an interface element. A null camera is the main camera.
  static Engine::Vector3 UIPosToWorldPos(const Engine::Object* uiObj, float z, const Engine::Camera* camera = nullptr);
  // A position in a canvas scaled with the screen size, as a viewport point of
  // the reference resolution, to world space with the given z.
  static Engine::Vector3 UIPosToWorldPos(Engine::Vector2 uiPos, const Engine::Canvas* canvas, float z,
                                         const Engine::Camera* camera = nullptr);

  // Pictures drawn pixel by pixel (the level previews). Pixel (0, 0) is the
  // bottom-left corner.
  //
  // Copies the part of srcTex given in 0..1 units of its size (clipped to
  // the image) into destText with its bottom-left corner at (destX, destY),
  // pixels replacing pixels, no blending; what would fall beyond the right
  // or top edge of destText is left out. Applies destText.
  static void CopyTexture2D(const Engine::Texture& srcTex, Engine::Rect srcUVRect, Engine::Texture& destText, int destX,
                            int destY);
  // Every pixel the fill colour; applies.
  static void ClearPixels(Engine::Texture& texture, Engine::Color fillColor);
  // The whole image, pivot at its centre, 100 pixels per unit.
  static std::shared_ptr<Engine::Sprite> CreateSprite(std::shared_ptr<Engine::Texture> texture);
  // A 32-bit PNG of the image; a file of that name is replaced whole. False,
  // with the reason logged, when it could not be written.
  static bool SaveTextureToPNG(const Engine::Texture& saveTexture, const std::string& fileName);
  // A copy; unless scale is 1, resized to floor(width × scale) ×
  // floor(height × scale) with trilinear filtering.
  static std::shared_ptr<Engine::Texture> CloneTexture2D(const Engine::Texture& srcTexture, float scale);
};
