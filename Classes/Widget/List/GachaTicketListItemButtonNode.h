/*
 * Declares the setters for a ticket pack's row; each writes straight through to a part of the row,
 * and no value is stored here.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"

// A pack bought with tickets.
class GachaTicketListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(GachaTicketListItemButtonNode);

  void setArticleName(const std::string& name);
  void setItemIconPath(const std::string& path);
  // Takes finished text and shows it unchanged.
  void setLimit(const std::string& text);
  // Tickets needed.
  void setItemConsumeNum(int count);
  // Tickets held.
  void setItemNum(int count);
  void setRestDate(const std::string& date);

 protected:
  GachaTicketListItemButtonNode() = default;
};
