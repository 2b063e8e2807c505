#pragma once

#include <functional>

#include "Widget/Window/BaseWindowNode.h"

class ItemData;

// A medal-shop article with its price; exchanging keeps the window open.
class ArticleWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(ArticleWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setUsePointCallback(std::function<void()> fn) { m_usePointCallback = std::move(fn); }
  void setPoint(int point);
  void setEnabledButton(bool enabled);
  // The item panel "ArticleInfo", and the item's explanation anew in the text view.
  void setItemData(const ItemData& item);

 protected:
  ArticleWindowLayer() = default;

 private:
  std::function<void()> m_usePointCallback;
};
