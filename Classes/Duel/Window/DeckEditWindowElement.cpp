#include "Duel/Window/DeckEditWindowElement.h"

#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Widget/Window/BaseWindowNode.h"

DeckEditWindowElement::~DeckEditWindowElement() {
  if (window_) window_->setClosedCallback(nullptr);
}

engine::Node* DeckEditWindowElement::getDisplayObject() {
  // Only the first call opens: the scene asks for the node again when it takes the element out.
  if (!built_) {
    built_ = true;
    window_.reset(build());
    if (window_) {
      window_->setClosedCallback([this](BaseWindowNode*) {
        onWindowClosed();
        auto* event = new DeleteScreenElementEvent(this);
        if (!EventManager::getInstance()->queueEvent(event)) delete event;
      });
      window_->open();
    }
  }
  return window_.get();
}

void DeckEditWindowElement::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (window_ && window_->getParent()) window_->getParent()->reorderChild(window_.get(), zOrder);
}
