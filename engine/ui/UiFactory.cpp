/*
 * Builds interface elements as objects with their components already connected. The simple
 * builders serve the richer ones: CreateRect makes and places an object, CreateImage and
 * CreateText add a graphic to it, and the button, slider and toggle builders add their widget to
 * an image's object. The component returned is the handle for further changes, and its object can
 * be the parent of more elements.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
  Object* object = Object::Create(name);
  object->AddComponent<RectTransform>();
  auto* scaler = object->AddComponent<CanvasScaler>();
  // A 1000 by 1000 screen has ratio 1 and gets 1; a 640 by 1136 one is about 0.56 and gets 0.
  scaler->m_MatchWidthOrHeight = Screen::Width() / Screen::Height() > 0.6666667f ? 1.0f : 0.0f;
  auto* canvas = object->AddComponent<Canvas>();
  canvas->mSortingOrder = sortingOrder;
  return canvas;
}

Object* UiFactory::CreateEventSystem() {
  Object* object = Object::Create("EventSystem");
  object->AddComponent<EventSystem>();
  return object;
}

RectTransform* UiFactory::CreateRect(Object* parent, const std::string& name, Vector2 anchor, Vector2 position,
                                     Vector2 size) {
  Object* object = Object::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  // Place sets both anchors to the same point, so size is the full size. It leaves the pivot at
  // its default centre, which CreateScrollView changes for its content.
  rect->Place(anchor, position, size);
  return rect;
}

Image* UiFactory::CreateImage(Object* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 anchor,
                              Vector2 position, Vector2 size, bool sliced) {
  RectTransform* rect = CreateRect(parent, name, anchor, position, size);
  auto* image = rect->GetObject()->AddComponent<Image>();
  image->mSprite = std::move(sprite);
  image->mType = sliced ? Image::Type::Sliced : Image::Type::Simple;
  return image;
}

Text* UiFactory::CreateText(Object* parent, const std::string& name, const std::string& text, float fontSize,
                            Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rect = CreateRect(parent, name, anchor, position, size);
  auto* label = rect->GetObject()->AddComponent<Text>();
  label->mText = text;
  label->mFontSize = fontSize;
  return label;
}

Button* UiFactory::CreateButton(Object* parent, const std::string& name, std::shared_ptr<Sprite> sprite,
                                const std::string& label, Vector2 anchor, Vector2 position, Vector2 size) {
  // The image goes on the button's own object and is sliced, so the sprite's border keeps its
  // scale at different button sizes.
  Image* image = CreateImage(parent, name, std::move(sprite), anchor, position, size, true);
  Object* object = image->GetObject();
  if (!label.empty()) {
    // The font follows the button's height: a button 100 high gets a size of 42.
    Text* text = CreateText(object, "Label", label, size.y * 0.42f, {0.5f, 0.5f}, {0, 3}, size);
    // Stretching ties the label to the button's rectangle, so it follows when the button is
    // resized later.
    text->GetRectTransform()->Stretch();
    text->mWrap = false;
  }
  return object->AddComponent<Button>();
}

Slider* UiFactory::CreateSlider(Object* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& sprites = SpriteLibrary::Shared();
  // The track takes half the given height and the knob all of it: a size of 300 by 40 gives a
  // track 20 high and a knob of 40 by 40.
  Image* track = CreateImage(parent, name, sprites.Find("Sprites/UI/SliderTrack"), anchor, position, {size.x, size.y * 0.5f},
                             true);
  Object* object = track->GetObject();
  Image* fill = CreateImage(object, "Fill", sprites.Find("Sprites/UI/SliderFill"), {0, 0}, {}, {}, true);
  // Fill and knob take no hits, so the track alone decides where the slider can be pressed; the
  // knob's parts above and below it do not count.
  fill->mRaycastTarget = false;
  RectTransform* fillRect = fill->GetRectTransform();
  fillRect->mAnchorMin = {0, 0};
  // Both x anchors at 0 with no extra size give an empty fill, matching the slider's starting
  // value of 0. Later the slider moves only the anchors, so mSizeDelta must stay 0 for the fill to
  // span exactly the value.
  fillRect->mAnchorMax = {0, 1};
  fillRect->mSizeDelta = {0, 0};
  Image* knob = CreateImage(object, "Handle", sprites.Find("Sprites/UI/SliderKnob"), {0, 0.5f}, {}, {size.y, size.y});
  knob->mRaycastTarget = false;
  auto* slider = object->AddComponent<Slider>();
  slider->mFillRect = fillRect;
  slider->mHandleRect = knob->GetRectTransform();
  return slider;
}

Toggle* UiFactory::CreateToggle(Object* parent, const std::string& name, Vector2 anchor, Vector2 position) {
  auto& sprites = SpriteLibrary::Shared();
  Image* off = CreateImage(parent, name, sprites.Find("Sprites/UI/Toggle_Off"), anchor, position, {104, 56});
  // The on picture has the same size and centre as the off picture, which stays enabled beneath
  // it; switching only enables or disables the upper one.
  Image* on = CreateImage(off->GetObject(), "Checkmark", sprites.Find("Sprites/UI/Toggle_On"), {0.5f, 0.5f}, {}, {104, 56});
  on->mRaycastTarget = false;
  auto* toggle = off->GetObject()->AddComponent<Toggle>();
  toggle->mGraphic = on;
  return toggle;
}

ScrollRect* UiFactory::CreateScrollView(Object* parent, const std::string& name, Vector2 anchor, Vector2 position,
                                        Vector2 size, Vector2 contentSize, bool vertical) {
  RectTransform* view = CreateRect(parent, name, anchor, position, size);
  Object* object = view->GetObject();
  // A see-through image so the whole viewport takes drags.
  auto* hitArea = object->AddComponent<Image>();
  // The colour is clear, but the image keeps its default mRaycastTarget, so drags that start
  // between the content's items still reach the ScrollRect on this object.
  hitArea->mColor = Color::Clear();
  object->AddComponent<RectMask2D>();
  RectTransform* content = CreateRect(object, "Content", vertical ? Vector2{0, 1} : Vector2{0, 0.5f}, {}, contentSize);
  // With pivot and anchor at the same corner or edge and no offset, the content starts at the top
  // or left end. Making it longer later extends it downwards or to the right and leaves that start
  // in place.
  content->mPivot = vertical ? Vector2{0, 1} : Vector2{0, 0.5f};
  auto* scroll = object->AddComponent<ScrollRect>();
  scroll->mContent = content;
  scroll->mViewport = view;
  scroll->mVertical = vertical;
  // Exactly one axis is switched on; mVertical is true by default, so a horizontal view has to
  // clear it.
  scroll->mHorizontal = !vertical;
  return scroll;
}

}  // namespace Engine
