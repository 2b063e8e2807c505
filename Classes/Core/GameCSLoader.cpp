/*
 * Loads layout trees and finishes them for the game: the loaded callbacks run first, then marked
 * captions are swapped for system texts. That order lets a marker set by a callback be replaced as
 * well. A list of destroy functions, filled as readers are made, is run and emptied by finalize().
 */
#include "Core/GameCSLoader.h"

#include <vector>

#include "Core/ILoadedNode.h"
#include "Core/SystemText.h"
#include "Files/FileUtils.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace gamewidgetloader_detail {

namespace {
// A function-local static exists from its first use, so a reader may register during static
// initialisation in any order.
std::vector<void (*)()>& destroyers() {
  static std::vector<void (*)()> list;
  return list;
}
}  // namespace

void registerDestroyer(void (*destroy)()) { destroyers().push_back(destroy); }

}  // namespace gamewidgetloader_detail

namespace {

void onNodeLoaded(engine::Ref* ref) {
  if (auto* node = dynamic_cast<ILoadedNode*>(ref)) node->onLoaded();
}

}  // namespace

void GameCSLoader::initialize() { engine::FileUtils::getInstance()->addSearchPath("csbs"); }

void GameCSLoader::finalize() {
  auto& list = gamewidgetloader_detail::destroyers();
  for (auto destroy : list) destroy();
  // Emptied so that a second call does nothing; a reader made later registers itself again.
  list.clear();
}

engine::Node* GameCSLoader::createNode(const std::string& path) {
  engine::Node* root = engine::CSLoader::createNode(path, onNodeLoaded);
  if (!root) return nullptr;
  onNodeLoaded(root);
  replaceSystemTexts(root);
  return root;
}

void GameCSLoader::replaceSystemTexts(engine::Node* root) {
  if (!root) return;
  if (auto* text = dynamic_cast<engine::ui::Text*>(root)) {
    const std::string current = text->getString();
    // A string shorter than the six-character prefix compares unequal, so empty captions are left
    // alone.
    if (current.compare(0, 6, "ST_UI_") == 0) text->setString(SystemText::get(current.c_str()));
  }
  // A button's caption is a layout text too.
  if (auto* button = dynamic_cast<engine::ui::Button*>(root)) {
    const std::string current = button->getTitleText();
    if (current.compare(0, 6, "ST_UI_") == 0) button->setTitleText(SystemText::get(current.c_str()));
  }
  for (engine::Node* child : root->getChildren()) replaceSystemTexts(child);
}
