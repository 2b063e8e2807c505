#pragma once

#include <functional>

#include "Widget/Card/CardWindowLayer.h"
#include "Widget/Kit/RetainedRef.h"

class BaseButtonNode;
class ItemData;

// A character card's growth: raise the level cap (plain or with an item), level up, and level the
// skill with an item. Each button keeps the window open.
class CardGrowWindowLayer : public CardWindowLayer {
 public:
  CREATE_FUNC(CardGrowWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  // Enabled only above 1.
  void setMaxUpNum(int count);
  void setMaxUpUseItemNum(int count);
  void setLevelUpNum(int count);
  void setSkillLevelUpUseItemNum(int count);
  void setExp(int exp);
  void setEnabledLevelUp(bool enabled);
  void setEnabledMaxUp(bool enabled);
  void setEnabledSkillLevel(bool enabled);
  // Null hides the item.
  void setItemDataMaxLevelUp(const ItemData* item);
  void setItemDataSkillLevelUp(const ItemData& item);
  void setMaxUpCallback(std::function<void()> fn) { m_maxUpCallback = std::move(fn); }
  void setMaxUpUseItemCallback(std::function<void()> fn) { m_maxUpUseItemCallback = std::move(fn); }
  void setLevelUpCallback(std::function<void()> fn) { m_levelUpCallback = std::move(fn); }
  void setSkillLevelUpUseItemCallback(std::function<void()> fn) { m_skillLevelUpUseItemCallback = std::move(fn); }

 protected:
  CardGrowWindowLayer() = default;

 private:
  std::function<void()> m_maxUpCallback;
  std::function<void()> m_maxUpUseItemCallback;
  std::function<void()> m_levelUpCallback;
  std::function<void()> m_skillLevelUpUseItemCallback;
  RetainedRef<BaseButtonNode> m_maxUpButton;
  RetainedRef<BaseButtonNode> m_maxUpUseItemButton;
  RetainedRef<BaseButtonNode> m_levelUpButton;
  RetainedRef<BaseButtonNode> m_skillUpUseItemButton;
};
