#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

// What the catalogue needs from layers above it: the progress store keeps
// the lock state of the categories (their current passed levels), the event
// bus and the tips carry the catalogue's news. The progress store plugs an
// outlet in (LevelCategoryPackMgr::SetOutlet). Unplugged, as in tools and in
// tests of the rules alone, every category reads as never opened and the
// news goes nowhere, the way static entry points behave while their instance
// is missing.
class CatalogueOutlet {
 public:
  virtual ~CatalogueOutlet() = default;

  // The category's current passed level, or nullopt when the progress store
  // has no entry for it.
  virtual std::optional<int> PassedLevelEntry(uint16_t categoryID) const = 0;
  virtual void SetPassedLevelEntry(uint16_t categoryID, int level) = 0;
  virtual void FireEvent(const std::string& eventName, const std::any& param) = 0;
  virtual void AddTextIconTip(const std::string& title, const std::string& text, const std::string& iconName) = 0;
};
