#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

// A text of the strings table on an interface text, written when the
// component starts: the keep-alive screens are built before the tables are
// loaded, so their designer names the text instead of writing it. A "[%s]"
// place holder is dropped (the value is shown beside it).
class StringText : public Engine::Component {
 public:
  explicit StringText(std::string refName = "") : m_RefName(std::move(refName)) {}

  std::string m_RefName;

  // Creates a text element showing the named string.
  static Engine::Text* Create(Engine::Object* parent, const std::string& name, const std::string& refName,
                                    float fontSize, Engine::Vector2 position, Engine::Vector2 size);

 protected:
  void OnStart() override;
};
