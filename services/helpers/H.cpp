/*
 * Static helpers for resources, pointer input, UI coordinates, text and textures, with no state of
 * their own. Failed resource lookups are logged and answered with null, and failed coordinate
 * conversions with a zero vector, so callers must check. The reading-time estimate builds on the
 * tag stripper and the Chinese test, and the helpers that write pixels call Apply afterwards.
 */
#include "services/helpers/H.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/HostEnvironment.h"
#include "engine/io/Utf8.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "services/helpers/Resource.h"
#include "services/helpers/TextureScaler.h"

using Engine::Log;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// "icon" with the sub-path "ui" gives "ui/icon"; an empty sub-path gives the bare name, without a
// leading slash.
std::string ResourcePathOf(std::string_view name, std::string_view subPath) {
  return subPath.empty() ? std::string(name) : std::string(subPath) + "/" + std::string(name);
}

// A prefab registered under the path, else the file path + ".bytes" under
// the resource root.
std::shared_ptr<const Resource> Load(const std::string& path) {
  auto resource = std::make_shared<Resource>();
  resource->mPath = path;
  // The registry is asked first, so a prefab hides a file of the same path. Its resource carries
  // only the path and the kind, with no bytes loaded.
  if (Engine::PrefabRegistry::Exists(path)) {
    resource->mKind = Resource::EKind::Prefab;
    return resource;
  }
  auto bytes = Engine::BinaryReader::ReadFileBytes(Engine::HostEnvironment::ResourcePath(path, ".bytes"), nullptr);
  if (!bytes) return nullptr;
  resource->mBytes = std::move(*bytes);
  return resource;
}

}  // namespace

std::shared_ptr<const Resource> H::GetResource(std::string_view resourceName, std::string_view subPath) {
  const std::string path = ResourcePathOf(resourceName, subPath);
  auto resource = Load(path);
  if (!resource) Log::Error("Didn't find resource at:" + path);
  return resource;
}

std::shared_ptr<Engine::Sprite> H::GetResourceSprite(std::string_view resourceName, std::string_view subPath) {
  const std::string path = ResourcePathOf(resourceName, subPath);
  auto sprite = Engine::SpriteLibrary::Shared().Find(path);
  if (!sprite) Log::Error("Didn't find Sprite resource at:" + path);
  return sprite;
}

bool H::IsPointerDown() { return Engine::Input::Current().IsPointerDown(); }

bool H::IsPointerUp() { return Engine::Input::Current().IsPointerUp(); }

Vector3 H::PointerPosition() {
  const Vector2 at = Engine::Input::Current().GetPointerPosition();
  return {at.x, at.y, 0};
}

bool H::IsPointerOverUIObject() { return Engine::EventSystem::IsPointerOverUi(); }

Vector3 H::UIPosToWorldPos(const Engine::Object* uiObj, float z, const Engine::Camera* camera) {
  const auto* rect = uiObj ? uiObj->GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect) {
    Log::Error("H.UIPosToWorldPos: Param uiObj is not a ui element");
    return Vector3::Zero();
  }
  const Engine::Canvas* canvas = nullptr;
  // The search starts at the parent and stops at the nearest canvas, so a canvas on uiObj itself
  // is not considered. If none is found, the overload below gets null, logs an error and returns
  // zero.
  for (const Engine::Object* up = uiObj->GetParent(); up && !canvas; up = up->GetParent()) {
    canvas = up->GetComponent<Engine::Canvas>();
  }
  return UIPosToWorldPos(rect->mAnchoredPosition, canvas, z, camera);
}

Vector3 H::UIPosToWorldPos(Vector2 uiPos, const Engine::Canvas* canvas, float z, const Engine::Camera* camera) {
  Log::Warning("UIPosToWorldPos函数未经验证");
  // A null camera stands for the main camera.
  if (!camera) camera = Engine::Camera::Main();
  const auto* scaler = canvas ? canvas->GetObject()->GetComponent<Engine::CanvasScaler>() : nullptr;
  if (!scaler || scaler->m_UiScaleMode != Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
    Log::Error("H.UIPosToWorldPos function only works when canvas's UIScaleMode==ScaleWithScreenSize");
    return Vector3::Zero();
  }
  // Without a camera there is no world to land in.
  if (!camera) return Vector3::Zero();
  const Vector2 reference = scaler->m_ReferenceResolution;
  // Dividing by the reference resolution turns the position into viewport fractions: (320, 480) on
  // a 640 by 960 reference gives (0.5, 0.5). The anchored position is used as it is, without
  // regard to the element's anchors or parents.
  Vector3 world = camera->ViewportToWorldPoint({uiPos.x / reference.x, uiPos.y / reference.y, z});
  // Overwrites whatever depth the camera computed, so that the result lies exactly at the z asked
  // for.
  world.z = z;
  return world;
}

std::string H::GetTimeString(int totalSeconds) {
  const int hours = totalSeconds / 3600;
  // For 3725 seconds, hours is 1, 62.08 is cut to 62 and less 60 leaves 2 minutes, and seconds is
  // 5. The text is first "2:05" and then "1:02:05". Below an hour the minutes are not padded: 65
  // gives "1:05".
  const int minutes = static_cast<int>(static_cast<double>(totalSeconds) / 60.0) - 60 * hours;
  const int seconds = totalSeconds % 60;
  std::string text = std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
  if (totalSeconds >= 3600) text = std::to_string(hours) + (minutes < 10 ? ":0" : ":") + text;
  return text;
}

bool H::HasChinese(std::string_view str) {
  for (char32_t c : Engine::Utf8::Decode(str)) {
    // The range is inclusive and covers ideographs only, so text made up of Chinese punctuation
    // alone answers false.
    if (c >= 0x4E00 && c <= 0x9FA5) return true;
  }
  return false;
}

// "<b>Hi</b> 3 < 4" becomes "Hi 3 < 4". Whatever stands between a '<' and the next '>' is dropped,
// tag or not. Working byte by byte is fine for UTF-8, where neither sign occurs inside a longer
// character.
std::string H::GetPlainText(std::string_view richText) {
  std::string plain;
  plain.reserve(richText.size());
  size_t at = 0;
  while (at < richText.size()) {
    if (richText[at] == '<') {
      // An unclosed '<' is text, not the start of a tag.
      const size_t close = richText.find('>', at);
      if (close != std::string_view::npos) {
        at = close + 1;
        continue;
      }
    }
    plain.push_back(richText[at++]);
  }
  return plain;
}

float H::GetGrossTextReadTime(std::string_view text) {
  const std::string plain = GetPlainText(text);
  // One Chinese character switches the whole text to 0.1 per code point, Latin letters and spaces
  // included.
  if (HasChinese(plain)) return 0.1f * static_cast<float>(Engine::Utf8::Decode(plain).size());
  // Words are counted as spaces plus one: "Tap to play" gives 3 and so 0.48. Empty text still
  // counts as one word, and a double space adds an extra one.
  size_t words = 1;
  for (char c : plain) {
    if (c == ' ') ++words;
  }
  return 0.16f * static_cast<float>(words);
}

void H::CopyTexture2D(const Engine::Texture& srcTex, Engine::Rect srcUVRect, Engine::Texture& destText, int destX,
                      int destY) {
  // Cuts the part that reaches past the texture's edge: x 0.75 with width 0.5 leaves a width of
  // 0.25.
  if (srcUVRect.x + srcUVRect.width > 1) srcUVRect.width = 1 - srcUVRect.x;
  if (srcUVRect.y + srcUVRect.height > 1) srcUVRect.height = 1 - srcUVRect.y;
  const int srcW = srcTex.Width(), srcH = srcTex.Height();
  // Whole pixels of the 0..1 units; the nudge keeps 1 - 0.6 of 10 pixels at
  // 4 where float rounding would make it 3.99999.
  auto pixels = [](float part, int size) {
    return static_cast<int>(std::floor(static_cast<double>(part) * size + 1e-4));
  };
  const int sx = pixels(srcUVRect.x, srcW);
  const int sy = pixels(srcUVRect.y, srcH);
  // Also limited to the room left in the destination: with a width of 64 and destX 60, at most 4
  // columns are copied.
  const int w = std::min(pixels(srcUVRect.width, srcW), destText.Width() - destX);
  const int h = std::min(pixels(srcUVRect.height, srcH), destText.Height() - destY);
  // The row copy uses raw iterators without bounds checks, so it needs the source rectangle inside
  // the texture and no negative start. The far edge of the destination needs no test here, as w
  // and h were already cut to it.
  if (sx >= 0 && sy >= 0 && destX >= 0 && destY >= 0 && sx + w <= srcW && sy + h <= srcH) {
    // Whole rows at a time: every preview is a few dozen of these copies.
    const auto& src = srcTex.Pixels();
    auto& dest = destText.MutablePixels();
    for (int j = 0; j < h; ++j) {
      // Each row starts at row times width plus column, and the two textures use their own widths.
      // The cast comes before the multiplication so that the product is not computed in int.
      const auto from = src.begin() + static_cast<ptrdiff_t>(sy + j) * srcW + sx;
      std::copy(from, from + w, dest.begin() + static_cast<ptrdiff_t>(destY + j) * destText.Width() + destX);
    }
  } else {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) destText.SetPixel(destX + i, destY + j, srcTex.GetPixel(sx + i, sy + j));
    }
  }
  destText.Apply();
}

void H::ClearPixels(Engine::Texture& texture, Engine::Color fillColor) {
  texture.Fill(Engine::Color32::From(fillColor));
  texture.Apply();
}

std::shared_ptr<Engine::Sprite> H::CreateSprite(std::shared_ptr<Engine::Texture> texture) {
  if (!texture) return nullptr;
  // Measured first, because the texture pointer is moved away in the next statement.
  const Engine::RectInt whole{0, 0, texture->Width(), texture->Height()};
  return std::make_shared<Engine::Sprite>(std::move(texture), whole, 0.5f, 0.5f, 100.0f);
}

bool H::SaveTextureToPNG(const Engine::Texture& saveTexture, const std::string& fileName) {
  std::string error;
  if (Engine::PngFile::Save(saveTexture, fileName, &error)) return true;
  Log::Error("H.SaveTextureToPNG: " + fileName + ": " + error);
  return false;
}

std::shared_ptr<Engine::Texture> H::CloneTexture2D(const Engine::Texture& srcTexture, float scale) {
  auto copy = std::make_shared<Engine::Texture>(srcTexture.Width(), srcTexture.Height());
  copy->SetName(srcTexture.Name());
  copy->SetFilter(srcTexture.Filter());
  // The pixels are copied at full size first, since the scaling below works on the copy and must
  // leave the source as it was.
  copy->SetPixels(srcTexture.Pixels());
  copy->Apply();
  if (scale != 1.0f) {
    // Sizes are rounded down, so 5 pixels at a scale of 0.5 become 2. A scale of exactly 1 skips
    // resampling and keeps the pixels as copied.
    TextureScaler::Scale(*copy, static_cast<int>(std::floor(static_cast<float>(srcTexture.Width()) * scale)),
                         static_cast<int>(std::floor(static_cast<float>(srcTexture.Height()) * scale)),
                         Engine::FilterMode::Trilinear);
  }
  return copy;
}
