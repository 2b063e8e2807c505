/*
 * Serves five event-duel layouts with one class. Each setter looks its part up by name and does
 * nothing where the layout has none, so callers can use the same calls for every layout. Callbacks
 * are bound at loading; the texts, numbers and item costs are filled in through the setters.
 */
#include "Widget/Window/DuelEventWindowLayer.h"

#include "Core/SystemText.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"
#include "Widget/Kit/UseItemButtonNode.h"

const char* const DuelEventWindowLayer::CSB_FILE_PATH_ENTRY = "layer/window/LayerWindowDuelEventEntry.csb";
const char* const DuelEventWindowLayer::CSB_FILE_PATH_ENTRY_TICKET = "layer/window/LayerWindowDuelEventEntryTicket.csb";
const char* const DuelEventWindowLayer::CSB_FILE_PATH_ENTRYED = "layer/window/LayerWindowDuelEventEntryed.csb";
const char* const DuelEventWindowLayer::CSB_FILE_PATH_START = "layer/window/LayerWindowDuelEventStart.csb";
const char* const DuelEventWindowLayer::CSB_FILE_PATH_CLOSED = "layer/window/LayerWindowDuelEventClosed.csb";

namespace {
std::string ratio(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

void DuelEventWindowLayer::onLoaded() {
  if (auto* view = dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")))
    view->activateEngineScrollEvent();
  bindWindowButton("CloseButton", nullptr, true, true);
  bindWindowButton("StartButton", &m_startCallback, true, false);
  // Start and entry share one callback, since both mean going ahead. It is bound by address, so it
  // may be set after loading, and it runs before the window closes.
  bindWindowButton("EntryButton", &m_startCallback, true, false);
  BaseWindowNode::onLoaded();
}

void DuelEventWindowLayer::setTitle(const std::string& title) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("NameText"))) label->setString(title);
}

void DuelEventWindowLayer::setUseItem(const std::string& iconPath, int need, int held) {
  // Only an entry button of the item-using kind passes this cast; with a plain one the cost is
  // ignored.
  auto* entry = dynamic_cast<UseItemButtonNode*>(getWindowPart("EntryButton"));
  if (!entry) return;
  entry->setItemIconPath(iconPath);
  entry->setItemConsumeNum(need);
  entry->setItemNum(held);
}

// `part` names a child of "Window" that holds its own "NumberText", so the same label name can
// serve division, rank and points.
void DuelEventWindowLayer::setNumberText(const std::string& part, const std::string& text) {
  engine::Node* parent = getWindowPart(part);
  auto* label = parent ? dynamic_cast<engine::ui::Text*>(parent->getChildByName("NumberText")) : nullptr;
  if (label) label->setString(text);
}

void DuelEventWindowLayer::setDivisionNum(int a, int b) { setNumberText("EventDivision", ratio(a, b)); }

void DuelEventWindowLayer::setBattleNum(int count, int max) {
  BaseButtonNode* start = getWindowButton("StartButton");
  if (!start) return;
  auto* label =
      start->getButton() ? dynamic_cast<engine::ui::Text*>(start->getButton()->getChildByName("ValueNumber")) : nullptr;
  // Without a limit the button is always enabled. Otherwise 2 of 5 shows "2/5" and enables it,
  // while 5 of 5 disables it. The button state is set even if the label is missing.
  if (max == -1) {
    if (label) label->setString(SystemText::get("ST_MSG_INFO_EVENT_MATCH_COUNT_FREE"));
    start->setEnabled(true);
  } else {
    if (label) label->setString(ratio(count, max));
    // A disabled button also stays untouchable when the window switches its buttons' touch back
    // on.
    start->setEnabled(count < max);
  }
}

void DuelEventWindowLayer::setRank(int rank) { setNumberText("EventRank", std::to_string(rank)); }

void DuelEventWindowLayer::setScore(int score) { setNumberText("EventPoint", std::to_string(score)); }

void DuelEventWindowLayer::setText(const std::string& text) {
  fillTextViewAnew(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")), text, false);
}
