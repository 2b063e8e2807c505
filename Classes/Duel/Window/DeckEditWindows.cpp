/*
 * Builds the content of the deck editor's small windows, while DeckEditWindowElement handles
 * opening, closing and removal. The two confirmations share makeQuestion(), and the rename window
 * wires its own input layout; their OK buttons either queue an event or change the scene.
 * AdjustCardMessage has no button handler here: its update() watches the cards and closes the
 * window itself. A layout that fails to load makes build() return null.
 */
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "Duel/Element/DeckEditCard.h"
#include "Duel/Event/DeckEdit/ChangeDeckNameEvent.h"
#include "Duel/Event/DeckEdit/ClearDeckEvent.h"
#include "Duel/Window/AdjustCardMessage.h"
#include "Duel/Window/ClearDeckConfirmWindow.h"
#include "Duel/Window/DeckEditConfirmWindow.h"
#include "Duel/Window/DeckEditRenameWindow.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/SingleWordWindowLayer.h"

namespace {

void queue(IEventData* event) {
  // A refused event still belongs to the caller, so it is deleted here; an accepted one must not
  // be touched again.
  if (!EventManager::getInstance()->queueEvent(event)) delete event;
}

// A question whose OK runs `onOk`; both buttons close it.
CheckWindowLayer* makeQuestion(const char* textKey, std::function<void()> onOk) {
  auto* window = GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH);
  if (!window) return nullptr;
  window->setText(SystemText::get(textKey));
  // Captures onOk by copy because the callback runs long after makeQuestion() has returned.
  window->setEventCallback([onOk](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) onOk();
  });
  return window;
}

}  // namespace

BaseWindowNode* DeckEditConfirmWindow::build() {
  return makeQuestion("ST_MSG_CHECK_EXIT_CONSTRUCT_DECK", [] { SceneRouter::open(SceneId::DeckSelect); });
}

BaseWindowNode* ClearDeckConfirmWindow::build() {
  return makeQuestion("ST_MSG_CHECK_CLEAR_DECK", [] { queue(new ClearDeckEvent()); });
}

BaseWindowNode* DeckEditRenameWindow::build() {
  auto* window = GameCSLoader::createNode<InputTextWindowLayer*>(InputTextWindowLayer::CSB_FILE_PATH);
  if (!window) return nullptr;
  window->setExplain(SystemText::get("ST_UI_LABEL_DECK_NAME_EDIT_WINDOW"));
  window->setMaxTextLength(MAX_NAME_LENGTH);
  window->setText(name_);
  // The text is read when OK is pressed, so the event carries what was typed and not the initial
  // name_. The captured window is the one the callback is set on.
  window->setEventCallback([window](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) queue(new ChangeDeckNameEvent(window->getText()));
  });
  return window;
}

BaseWindowNode* AdjustCardMessage::build() {
  auto* window = GameCSLoader::createNode<SingleWordWindowLayer*>(SingleWordWindowLayer::CSB_FILE_PATH);
  if (!window) return nullptr;
  window->setText(SystemText::get("ST_MSG_INFO_CARD_MOVE"));
  return window;
}

void AdjustCardMessage::update(float) {
  BaseWindowNode* window = getWindow();
  // Waits until the window is fully open before closing it, and closing_ keeps later updates from
  // closing it again.
  if (closing_ || !window || window->getState() != BaseWindowNode::STATE_OPENED) return;
  for (const auto& slot : cards_) {
    // One card still on its way postpones the close to a later update. Null entries do not hold it
    // up, and an empty map closes the message on the first update after it has opened.
    if (slot.second && !slot.second->isFitFixedPosition()) return;
  }
  closing_ = true;
  window->close(false);
}

void AdjustCardMessage::onWindowClosed() {
  // The base class calls this before it queues the element's deletion, so done_ runs while the
  // message still exists.
  if (done_) done_(DECK_EDIT_STATE_ORDER);
}
