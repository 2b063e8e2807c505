#pragma once

#include <string>

#include "Core/FastDelegate.h"
#include "Core/IScreenElement.h"
#include "Widget/Kit/RetainedRef.h"

class MessageWindowLayer;

// An error message over the duel or the deck board; it removes itself from the scene when closed.
class ErrorMessageWindow : public IScreenElement {
 public:
  static const char* const CSB_FILE_PATH;
  static constexpr int DEFAULT_Z_ORDER = 1000;

  // The system text of the key, its placeholders filled.
  ErrorMessageWindow(const char* textKey, int code, std::string message);
  ErrorMessageWindow(const char* textKey, int code, std::string message, FastDelegate0<void> closed);
  // The message is the whole text.
  explicit ErrorMessageWindow(std::string message);
  ~ErrorMessageWindow() override;

  // Builds the window on the first call and opens it.
  engine::Node* getDisplayObject() override;
  bool processInput(InputInfo*) override { return false; }
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  // The text the window shows.
  std::string makeText() const;
  MessageWindowLayer* getWindow() const { return window_.get(); }

 private:
  void onClosed();

  const char* textKey_ = nullptr;
  int code_ = -1;
  std::string message_;
  bool plain_ = false;
  FastDelegate0<void> closed_;
  RetainedRef<MessageWindowLayer> window_;
  int zOrder_ = DEFAULT_Z_ORDER;
};
