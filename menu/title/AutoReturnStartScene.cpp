/*
 * On start, loads "Start" when no object named "GlobalObjs" is found.
 */
#include "menu/title/AutoReturnStartScene.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

void AutoReturnStartScene::OnStart() {
  if (!Engine::Object::Find("GlobalObjs")) Engine::SceneManager::LoadScene("Start");
}
