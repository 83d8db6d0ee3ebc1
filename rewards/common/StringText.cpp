/*
 * Creates an empty text with a StringText beside it, which looks its string up by m_RefName in
 * OnStart and writes it to the text.
 */
#include "rewards/common/StringText.h"

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

Engine::Text* StringText::Create(Engine::Object* parent, const std::string& name, const std::string& refName,
                                 float fontSize, Engine::Vector2 position, Engine::Vector2 size) {
  Engine::Text* text = Engine::UiFactory::CreateText(parent, name, "", fontSize, {0.5f, 0.5f}, position, size);
  text->GetObject()->AddComponent<StringText>(refName);
  return text;
}

void StringText::OnStart() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) return;
  std::string value = StringMgr::Get(m_RefName);
  // Erases the four characters of the first "[%s]"; spaces around it stay.
  if (const size_t at = value.find("[%s]"); at != std::string::npos) value.erase(at, 4);
  text->mText = value;
}
