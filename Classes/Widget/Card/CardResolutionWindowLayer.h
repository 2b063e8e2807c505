/*
 * Declares the card window variant whose extra button runs a callback set by the owner.
 */
#pragma once

#include <functional>

#include "Widget/Card/CardWindowLayer.h"
#include "Widget/Kit/RetainedRef.h"

class BaseButtonNode;

// A card offered in exchange for experience; exchanging keeps the window open.
class CardResolutionWindowLayer : public CardWindowLayer {
 public:
  CREATE_FUNC(CardResolutionWindowLayer);

  static const char* const CHARA_CSB_FILE_PATH;
  static const char* const VARKE_CSB_FILE_PATH;

  void onLoaded() override;
  void setResolutionCallback(std::function<void()> fn) { m_resolutionCallback = std::move(fn); }
  void setExp(int exp);
  void setEnabled(bool enabled);

 protected:
  CardResolutionWindowLayer() = default;

 private:
  // Handed to the button by address in onLoaded, so it has to stay a member of the window.
  std::function<void()> m_resolutionCallback;
  // Null until onLoaded has bound the button; setExp and setEnabled do nothing before that.
  RetainedRef<BaseButtonNode> m_resolutionButton;
};
