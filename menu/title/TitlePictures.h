#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
class SpriteLibrary;
}  // namespace Engine

// The painted titles of group types and categories, the pictures the menus
// and the game screen look up by name:
//   "GroupTypeName/GroupType_<id>_cn", "…_en"               the browser's header
//   "CategoryName/CategoryName_<id>_cn", "…_en"             a category item
//   "CategoryNameInGame/CategoryName_<id>_cn", "…_en"       the game screen's title
//   "CategoryNameForNotice/CategoryName_<id>_cn", "…_en"    the new-category banner
// Each shows the name from the strings table in the game's lettering: "_en"
// the English text, "_cn" the Chinese one in the script the player reads
// (traditional for a traditional-Chinese system, else simplified). A picture
// is painted the first time it is looked up, once the tables are loaded;
// unknown ids give none.
class TitlePictures {
 public:
  // Hands the four folders to the library's painters (idempotent).
  static void Install(Engine::SpriteLibrary& library);

  enum class EKind : uint8_t { GroupType, CategoryList, CategoryInGame, CategoryNotice };
  // The text a picture shows; empty for an unknown id or language suffix.
  static std::string TitleText(EKind kind, uint16_t id, std::string_view language);
  // Paints the picture of a resource name inside its folder
  // ("CategoryName_3_en"); null when the name is not one of its pictures.
  static std::shared_ptr<Engine::Sprite> Paint(EKind kind, std::string_view name);
};
