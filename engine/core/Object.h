#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Component;
class World;

// A named node of the scene: parent, ordered children, a local position and
// scale relative to the parent, layer and tag, shown or hidden. Hiding an
// object hides its whole subtree. An object owns its components and children;
// the world owns the roots. Objects are made with Create or Instantiate and
// freed at the end of the frame in which Destroy was asked for.
class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A new shown object in the current world, under parent (a root when null).
  static Object* Create(std::string name, Object* parent = nullptr);
  // A fresh copy of a registered prefab ("Prefabs/Boards/Board_6"), placed
  // under parent keeping its local position; null when no such prefab exists.
  static Object* Instantiate(std::string_view prefabPath, Object* parent = nullptr);
  // The first live object of that name, in tree order (roots in creation
  // order, each tree depth first); hidden objects are found too.
  static Object* Find(std::string_view name);
  static void Destroy(Object* object);
  static void Destroy(Component* component);
  template <typename T>
  static T* FindObjectOfType();
  template <typename T>
  static std::vector<T*> FindObjectsOfType();

  World& GetWorld() const { return *mWorld; }
  Ref<Object> GetRef() { return Ref<Object>(this, mLife); }

  const std::string& GetName() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  const std::string& GetTag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  int GetLayer() const { return mLayer; }
  void SetLayer(int layer) { mLayer = layer; }

  // Hierarchy.
  Object* GetParent() const { return mParent; }
  Object* GetRoot();
  // Moves the object under parent (to the roots when null), last among its
  // children. keepWorldPosition keeps where it is on screen; otherwise its
  // local position and scale are kept. Refused (logged) for a cycle.
  void SetParent(Object* parent, bool keepWorldPosition = true);
  // Puts the object first among its parent's children, so it is drawn
  // behind its siblings (a root keeps its place).
  void SetAsFirstSibling();
  size_t GetChildCount() const { return mChildren.size(); }
  Object* GetChild(size_t index) const { return index < mChildren.size() ? mChildren[index].get() : nullptr; }
  // A descendant by path of names ("Panel/OkButton"), or null.
  Object* FindChild(std::string_view path) const;
  bool IsChildOf(const Object* ancestor) const;

  // Transform: no rotation; world = parent world + parent world scale × local.
  Vector3 GetLocalPosition() const { return mLocalPosition; }
  void SetLocalPosition(const Vector3& position) { mLocalPosition = position; }
  Vector3 GetLocalScale() const { return mLocalScale; }
  void SetLocalScale(const Vector3& scale) { mLocalScale = scale; }
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& position);
  Vector3 GetWorldScale() const;

  // Shown state.
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  bool IsShownSelf() const { return mShownSelf; }
  bool IsShownInHierarchy() const;

  // Keep-alive trees survive scene loads; marking any object keeps the whole
  // tree it belongs to (its root).
  void KeepAlive();
  bool IsKeptAlive() const;

  // Destroy was asked for this object or an ancestor.
  bool IsDestroyRequested() const;
  // Its destruction (or an ancestor's) is under way at the end of the frame.
  bool IsDying() const;

  // Components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // On this object or a descendant, depth first.
  template <typename T>
  T* GetComponentInChildren() const;
  // On this object or an ancestor, nearest first.
  template <typename T>
  T* GetComponentInParent() const;
  // Hands a named message to every created component of this object, in
  // order (a control configured in a scene reaching its handler, or the
  // native side reaching the bus). Not delivered while the object is hidden.
  // Answers whether a component handled it; logs an error when none did.
  bool SendMessage(std::string_view message, const std::any& param = {});

  size_t GetComponentCount() const { return mComponents.size(); }
  Component* GetComponentAt(size_t index) const {
    return index < mComponents.size() ? mComponents[index].get() : nullptr;
  }

 private:
  friend class World;
  friend class Lifecycle;

  Object(World& world, std::string name);
  void AttachComponent(std::unique_ptr<Component> component);

  World* mWorld;
  std::shared_ptr<LifeToken> mLife;
  std::string mName;
  std::string mTag;
  int mLayer = 0;
  Object* mParent = nullptr;
  std::vector<std::unique_ptr<Object>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  Vector3 mLocalPosition;
  Vector3 mLocalScale = Vector3::One();
  bool mShownSelf = true;
  bool mKeepAlive = false;
  bool mDestroyRequested = false;
  bool mDying = false;
};

}  // namespace Engine

#include "engine/core/Component.h"
#include "engine/core/World.h"

template <typename T, typename... Args>
T* Engine::Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* added = component.get();
  AttachComponent(std::move(component));
  return added;
}

template <typename T>
T* Engine::Object::GetComponent() const {
  for (const auto& component : mComponents) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::Object::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : mComponents) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T>
T* Engine::Object::GetComponentInChildren() const {
  if (T* found = GetComponent<T>()) return found;
  for (const auto& child : mChildren) {
    if (T* found = child->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Engine::Object::GetComponentInParent() const {
  for (const Object* object = this; object; object = object->mParent) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Engine::Object::FindObjectOfType() {
  World* world = World::Current();
  if (!world) return nullptr;
  for (size_t i = 0; i < world->GetRootCount(); ++i) {
    if (T* found = world->GetRoot(i)->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::Object::FindObjectsOfType() {
  std::vector<T*> found;
  World* world = World::Current();
  if (!world) return found;
  world->ForEachObject([&](Object& object) {
    for (T* match : object.GetComponents<T>()) found.push_back(match);
  });
  return found;
}
