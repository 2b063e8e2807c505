/*
 * Declares the setters that pass a shop row's values straight to its parts; nothing is stored in
 * the row.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"

class ItemData;

// A medal-shop article row.
class ArticleListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(ArticleListItemButtonNode);

  void setItem(const ItemData& item);
  // With thousands separators and "-".
  void setPoint(int point);
  void setRestNum(const std::string& text);
  // A date a year away hides the time left.
  void setRestDate(const std::string& date);

 protected:
  ArticleListItemButtonNode() = default;
};
