#pragma once

#include <functional>

#include "Widget/Card/CardWindowLayer.h"
#include "Widget/Kit/RetainedRef.h"

class BaseSwitchNode;

// A card in the collection, with its favourite switch. Only the player's toggles reach the callback.
class CardCollectionWindowLayer : public CardWindowLayer {
 public:
  CREATE_FUNC(CardCollectionWindowLayer);

  static const char* const CHARA_CSB_FILE_PATH;
  static const char* const VARKE_CSB_FILE_PATH;

  void onLoaded() override;
  void setFavoriteCallback(std::function<void(bool)> fn) { m_favoriteCallback = std::move(fn); }
  // Sets the switch without calling back.
  void setOnFavorite(bool on);
  bool isOnFavorite() const;

 protected:
  CardCollectionWindowLayer() = default;

 private:
  std::function<void(bool)> m_favoriteCallback;
  RetainedRef<BaseSwitchNode> m_switch;
};
