#pragma once

#include <string>

#include "Widget/Kit/BaseButtonNode.h"

class ItemData;

// A button that spends items: usable only while the items held cover the items needed.
class UseItemButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(UseItemButtonNode);

  void setItemIconPath(const std::string& path);
  void setItemConsumeNum(int count);
  void setItemNum(int count);
  void setItemData(const ItemData& item);
  int getItemConsumeNum() const { return m_needed; }
  int getItemNum() const { return m_held; }

 protected:
  UseItemButtonNode() = default;

 private:
  void updateState();

  int m_needed = 0;
  int m_held = 0;
};
