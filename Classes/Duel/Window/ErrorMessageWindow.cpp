/*
 * Composes an error text, shows it in a message window and queues its own removal once that window
 * closes. The text is made a single time, when getDisplayObject() first loads the layout, from
 * either a system text with placeholders or a plain message. Closing leads to onClosed(), which
 * queues the deletion and then runs the optional delegate.
 */
#include "Duel/Window/ErrorMessageWindow.h"

#include "Core/CustomStringUtil.h"
#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/SystemText.h"
#include "Widget/Window/MessageWindowLayer.h"

const char* const ErrorMessageWindow::CSB_FILE_PATH = "layer/window/LayerWindowMessage.csb";

ErrorMessageWindow::ErrorMessageWindow(const char* textKey, int code, std::string message)
    : textKey_(textKey), code_(code), message_(std::move(message)) {}

// The delegate has two effects: it runs after the window closes, and its presence makes makeText()
// fill in the return-to-title text.
ErrorMessageWindow::ErrorMessageWindow(const char* textKey, int code, std::string message,
                                       FastDelegate0<void> closed)
    : textKey_(textKey), code_(code), message_(std::move(message)), closed_(closed) {}

// Leaves textKey_ null and code_ at -1; neither is read, because plain_ makes makeText() return
// the message untouched.
ErrorMessageWindow::ErrorMessageWindow(std::string message) : message_(std::move(message)), plain_(true) {}

ErrorMessageWindow::~ErrorMessageWindow() {
  // The callback captures this, so it is cleared in case the window is still held elsewhere after
  // the element is gone.
  if (window_) window_->setClosedCallback(nullptr);
}

std::string ErrorMessageWindow::makeText() const {
  if (plain_) return message_;
  std::string text = textKey_ ? SystemText::get(textKey_) : std::string();
  // With code 12, a text "Error %code%" becomes "Error 12". A null key starts from an empty text.
  CustomStringUtil::replaceFirst(text, "%code%", std::to_string(code_));
  // The server's message goes in last, so placeholders inside it stay as they are.
  CustomStringUtil::replaceFirst(text, "%return_to_title%",
                                 closed_ ? SystemText::get("ST_ERROR_RETURN_TO_TITLE") : std::string());
  if (!message_.empty()) CustomStringUtil::replaceFirst(text, "%message%", message_);
  return text;
}

engine::Node* ErrorMessageWindow::getDisplayObject() {
  // Tests the window itself, so after a failed load the next call tries again. Once it is loaded,
  // each call only reopens it.
  if (!window_) {
    MessageWindowLayer* window = GameCSLoader::createNode<MessageWindowLayer*>(CSB_FILE_PATH);
    if (!window) return nullptr;
    window_.reset(window);
    window->setText(makeText());
    window->setClosedCallback([this](BaseWindowNode*) { onClosed(); });
  }
  window_->open();
  return window_.get();
}

void ErrorMessageWindow::onClosed() {
  auto* event = new DeleteScreenElementEvent(this);
  // Queued first: the callback may leave the scene, and this window goes with the next dispatch.
  if (!EventManager::getInstance()->queueEvent(event)) delete event;
  if (closed_) closed_();
}

void ErrorMessageWindow::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (window_ && window_->getParent()) window_->getParent()->reorderChild(window_.get(), zOrder);
}
