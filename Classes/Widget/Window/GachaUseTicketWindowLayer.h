#pragma once

#include <string>

#include "Widget/Window/OkCancelWindowNode.h"

// A pack draw paid with items: OK reports and stays open (its owner closes it after the draw);
// OK is usable only while the items held cover the items needed.
class GachaUseTicketWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(GachaUseTicketWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void onSelectOk() override;
  // Replaces the explanation (mark-up) and shows its top.
  void setExplain(const std::string& text);
  void setItemIconPath(const std::string& path);
  void setItemConsumeNum(int count);
  void setItemNum(int count);

 protected:
  GachaUseTicketWindowLayer() = default;
};
