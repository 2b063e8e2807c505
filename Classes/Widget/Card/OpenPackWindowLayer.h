#pragma once

#include <functional>
#include <string>

#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class CardData;

// Each card drawn from a pack, sliding in and out; "next" closes it for the following card.
class OpenPackWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(OpenPackWindowLayer);

  static const char* const CHARA_CSB_FILE_PATH;
  static const char* const VARKE_CSB_FILE_PATH;

  void onLoaded() override;
  void setCardImage(const CardData& card);
  void setCharaName(const std::string& text);
  void setSubTitle(const std::string& text);
  void setCardName(const std::string& text);
  // Replaces the rarity effect shown in "Window".
  void addRarityNode(engine::Node* node);
  void removeRarityNode();
  engine::Node* getRarityNode() const { return m_rarityNode.get(); }
  void setInfoCallback(std::function<void()> fn) { m_infoCallback = std::move(fn); }
  void setNextCallback(std::function<void()> fn) { m_nextCallback = std::move(fn); }

 protected:
  OpenPackWindowLayer() = default;

  std::string getOpenAnimationName() const override { return "WindowSlideIn"; }
  std::string getCloseAnimationName() const override { return "WindowSlideOut"; }

 private:
  std::function<void()> m_infoCallback;
  std::function<void()> m_nextCallback;
  RetainedRef<engine::Node> m_rarityNode;
};
