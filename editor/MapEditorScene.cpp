/*
 * Builds the editor's scene: camera, board position, preview creator, text prompt, editor and
 * panels, linked by plain pointers. The block prefabs are registered first, and each object is
 * made before the one that points to it, so the editor follows the board position and preview
 * creator, and the panels come last.
 */
#include "editor/MapEditorScene.h"

#include "editor/EditorInput.h"
#include "editor/EditorPanels.h"
#include "editor/MapEditor.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/imgui/ImGuiLayer.h"
#include "game/boardview/BoardPrefabs.h"
#include "menu/previews/PreviewCreator.h"

using Engine::Object;

void MapEditorScene::Build() {
  BoardPrefabs::RegisterAll();
  Object* cameraObject = Object::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->SetLocalPosition({0, 0, -10});
  Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->mOrthographicSize = kCameraSize;
  camera->mBackgroundColor = Engine::Color::FromBytes(0x2B, 0x2F, 0x3A);

  // Right of the panels and above the log console.
  Object* boardPlace = Object::Create("BoardCreatePosition");
  boardPlace->SetLocalPosition({2.1f, 1.4f, 0});

  Object* previews = Object::Create("PreviewCreator");
  auto* previewCreator = previews->AddComponent<PreviewCreator>();
  previewCreator->m_PreviewBlockTextures = PreviewCreator::GameBlockPictures();

  Object::Create("EditorInput")->AddComponent<EditorInput>();

  Object* root = Object::Create("MapEditor");
  auto* editor = root->AddComponent<MapEditor>();
  // These fields are filled in after AddComponent, so MapEditor::OnCreated must not rely on them;
  // it reads them from OnStart on.
  editor->m_BoardCreatePosition = boardPlace;
  editor->m_PreviewCreator = previewCreator;
  // Lets the editor switch its block picker off under the panels without knowing about ImGui
  // itself.
  editor->m_PointerOverPanels = [] { return Engine::ImGuiLayer::PointerOverPanels(); };

  auto* panels = Object::Create("EditorPanels")->AddComponent<EditorPanels>();
  panels->m_MapEditor = editor;
}
