/*
 * Puts the English wording into the object's text component, if it has one.
 */
#include "services/scene/controls/AutoLanguageText.h"

#include "engine/ui/Text.h"

void AutoLanguageText::OnCreated() {
  if (auto* text = GetComponent<Engine::Text>()) text->mText = textEN;
}
