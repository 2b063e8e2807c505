#pragma once

#include <functional>

#include "Widget/Card/CardWindowLayer.h"
#include "Widget/Kit/RetainedRef.h"

class BaseSwitchNode;

// A card in the holder, with its lock switch. Only the player's toggles reach the callback.
class CardHolderWindowLayer : public CardWindowLayer {
 public:
  CREATE_FUNC(CardHolderWindowLayer);

  static const char* const CHARA_CSB_FILE_PATH;
  static const char* const VARKE_CSB_FILE_PATH;

  void onLoaded() override;
  void setLockCallback(std::function<void(bool)> fn) { m_lockCallback = std::move(fn); }
  // Sets the switch without calling back.
  void setOnLock(bool on);
  bool isOnLock() const;

 protected:
  CardHolderWindowLayer() = default;

 private:
  std::function<void(bool)> m_lockCallback;
  RetainedRef<BaseSwitchNode> m_switch;
};
