/*
 * Builds scenes in two steps, construction then sizing, and gives a successful one to the
 * autorelease pool, so a caller that keeps it must retain it.
 */
#include "Engine/Scene.h"

#include "Engine/Director.h"

namespace engine {

Scene::Scene() {
  ignoreAnchorPointForPosition_ = true;
  anchorPoint_ = Vec2(0.5f, 0.5f);
}

Scene* Scene::create() {
  Scene* scene = new Scene();
  if (!scene->init()) {
    // No one else has been given the scene yet, so it is deleted directly.
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

Scene* Scene::createWithSize(const Size& size) {
  Scene* scene = new Scene();
  if (!scene->initWithSize(size)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool Scene::init() { return initWithSize(Director::getInstance()->getWinSize()); }

bool Scene::initWithSize(const Size& size) {
  setContentSize(size);
  return true;
}

}  // namespace engine
