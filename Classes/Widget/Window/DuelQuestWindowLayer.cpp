/*
 * Shows a quest duel's title and description and offers start or close. Both buttons run their
 * callback, when set, and then close the window with its animation.
 */
#include "Widget/Window/DuelQuestWindowLayer.h"

#include "UI/Text.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"

const char* const DuelQuestWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowDuelQuest.csb";

void DuelQuestWindowLayer::onLoaded() {
  if (auto* view = dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")))
    view->activateEngineScrollEvent();
  bindWindowButton("CloseButton", &m_cancelCallback, true, true);
  bindWindowButton("StartButton", &m_startCallback, true, false);
  BaseWindowNode::onLoaded();
}

void DuelQuestWindowLayer::setTitle(const std::string& title) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("NameText"))) label->setString(title);
}

// Replaces the earlier description, so one window can be filled again for another quest.
void DuelQuestWindowLayer::setText(const std::string& text) {
  fillTextViewAnew(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")), text, false);
}
