/*
 * Implements the scene tree. Creation, lookup by name and destruction are handed to the World,
 * while changes of parent, shown state or components end in Lifecycle::Sync, whose hooks may
 * change the tree again before the call returns. World position and scale are not stored: they are
 * worked out through the chain of parents on each call, as are the inherited shown,
 * destroy-requested and dying states.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// A zero scale has no inverse; such a parent keeps the child where it is.
float Divide(float value, float by) { return by == 0 ? value : value / by; }

World* RequireWorld(const char* operation) {
  World* world = World::Current();
  if (!world) Log::Error(std::string(operation) + ": no world is running");
  return world;
}

}  // namespace

Object::Object(World& world, std::string name)
    : mWorld(&world), mLife(std::make_shared<LifeToken>()), mName(std::move(name)) {}

// Marks the tokens behind GetRef dead before any member is destroyed, so no component still counts
// as alive while another one's destructor runs.
Object::~Object() {
  mLife->alive = false;
  for (auto& component : mComponents) component->mLife->alive = false;
}

Object* Object::Create(std::string name, Object* parent) {
  // A parent supplies its own world, so only a new root depends on the current one.
  World* world = parent ? &parent->GetWorld() : RequireWorld("Object::Create");
  return world ? world->CreateObject(std::move(name), parent) : nullptr;
}

Object* Object::Instantiate(std::string_view prefabPath, Object* parent) {
  const PrefabRegistry::Factory* factory = PrefabRegistry::Find(prefabPath);
  World* world = RequireWorld("Object::Instantiate");
  if (!factory || !*factory || !world) return nullptr;
  // Copied: the factory may register prefabs.
  PrefabRegistry::Factory build = *factory;
  // Holds the hooks back until this scope ends, so they first run with the root already under its
  // parent. Inside an outer construction they wait for that one.
  Lifecycle::Construction construction(world->GetLifecycle());
  Object* root = build();
  if (root && parent) root->SetParent(parent, false);
  return root;
}

Object* Object::Find(std::string_view name) {
  World* world = World::Current();
  return world ? world->FindObject(name) : nullptr;
}

void Object::Destroy(Object* object) {
  if (object) object->mWorld->RequestDestroy(*object);
}

void Object::Destroy(Component* component) {
  if (component && component->mObject) component->mObject->mWorld->RequestDestroy(*component);
}

Object* Object::GetRoot() {
  Object* root = this;
  while (root->mParent) root = root->mParent;
  return root;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
  if (parent == mParent) return;
  // A cycle would leave the walks up mParent, such as GetRoot, without an end.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("Object '" + mName + "' can't be made a child of itself or of its own descendant '" +
               parent->mName + "'");
    return;
  }
  if (parent && &parent->GetWorld() != mWorld) {
    Log::Error("Object '" + mName + "' can't be moved to another world");
    return;
  }
  // Read before the move, because both values depend on the old parent.
  Vector3 worldPosition = GetPosition();
  Vector3 worldScale = GetWorldScale();
  mWorld->MoveObject(*this, parent);
  if (keepWorldPosition) {
    Vector3 parentScale = parent ? parent->GetWorldScale() : Vector3::One();
    // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
    mLocalScale = {Divide(worldScale.x, parentScale.x), Divide(worldScale.y, parentScale.y),
                   Divide(worldScale.z, parentScale.z)};
    SetPosition(worldPosition);
  }
  // The new parent's shown state may differ from the old one's, so the whole subtree is checked
  // again.
  mWorld->GetLifecycle().Sync(*this);
}

void Object::SetAsFirstSibling() {
  if (!mParent) return;
  auto& siblings = mParent->mChildren;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
  // Rotating keeps the order of the others: moving C in A, B, C gives C, A, B.
  if (it != siblings.end()) std::rotate(siblings.begin(), it, it + 1);
}

Object* Object::FindChild(std::string_view path) const {
  const Object* current = this;
  // Each turn takes one name off the path: "Panel/OkButton" steps to Panel, then looks for
  // OkButton there. Only the first child of a given name is followed, even if a later namesake
  // holds the rest of the path. An empty path gives null.
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Object* next = nullptr;
    for (const auto& child : current->mChildren) {
      if (child->mName == name) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Object*>(current);
}

bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* object = mParent; object; object = object->mParent) {
    if (object == ancestor) return true;
  }
  return false;
}

Vector3 Object::GetPosition() const {
  if (!mParent) return mLocalPosition;
  // With the parent at 10 and its world scale 2, a local position of 3 gives 16; SetPosition
  // reverses this as (16 - 10) / 2 = 3.
  return mParent->GetPosition() + mLocalPosition.Scaled(mParent->GetWorldScale());
}

void Object::SetPosition(const Vector3& position) {
  if (!mParent) {
    mLocalPosition = position;
    return;
  }
  Vector3 offset = position - mParent->GetPosition();
  Vector3 scale = mParent->GetWorldScale();
  mLocalPosition = {Divide(offset.x, scale.x), Divide(offset.y, scale.y), Divide(offset.z, scale.z)};
}

Vector3 Object::GetWorldScale() const {
  if (!mParent) return mLocalScale;
  return mLocalScale.Scaled(mParent->GetWorldScale());
}

void Object::SetShown(bool shown) {
  if (mShownSelf == shown) return;
  mShownSelf = shown;
  mWorld->GetLifecycle().Sync(*this);
}

bool Object::IsShownInHierarchy() const {
  for (const Object* object = this; object; object = object->mParent) {
    if (!object->mShownSelf) return false;
  }
  return true;
}

// The flag sits on the root of the moment. If that root is later moved under another object,
// IsKeptAlive reads the new root's flag instead.
void Object::KeepAlive() { GetRoot()->mKeepAlive = true; }

bool Object::IsKeptAlive() const {
  const Object* root = this;
  while (root->mParent) root = root->mParent;
  return root->mKeepAlive;
}

bool Object::IsDestroyRequested() const {
  for (const Object* object = this; object; object = object->mParent) {
    if (object->mDestroyRequested) return true;
  }
  return false;
}

bool Object::IsDying() const {
  for (const Object* object = this; object; object = object->mParent) {
    if (object->mDying) return true;
  }
  return false;
}

bool Object::SendMessage(std::string_view message, const std::any& param) {
  bool handled = false;
  // Checked once, so a receiver that hides the object doesn't keep the message from the components
  // after it. Disabled components get it too, as the loop asks only whether they were created.
  if (IsShownInHierarchy() && !IsDying()) {
    // Indexes: a receiver may add components.
    for (size_t i = 0; i < mComponents.size(); ++i) {
      Component& component = *mComponents[i];
      if (component.IsCreated() && component.OnMessage(message, param)) handled = true;
    }
  }
  if (!handled) Log::Error("SendMessage " + std::string(message) + " has no receiver on '" + mName + "'");
  return handled;
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
  Component& attached = *component;
  // Set before Sync, which reads the object through it. The constructor has already run by then,
  // so a component can't reach its object there.
  attached.mObject = this;
  mComponents.push_back(std::move(component));
  mWorld->GetLifecycle().Sync(attached);
}

}  // namespace Engine
