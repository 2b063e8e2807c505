#pragma once

#include <string>

#include "Widget/Window/OkCancelWindowNode.h"

class TextScrollViewNode;

// The data-transfer code with its expiry and an explanation.
class DataSuccessionWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(DataSuccessionWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setSuccessionId(const std::string& id);
  // A server date-time text; "" shows no limit.
  void setLimitDate(const std::string& text);

 protected:
  DataSuccessionWindowLayer() = default;

  void doOpen() override;
  TextScrollViewNode* getTextView() const;
  void setInfoText(const char* name, const std::string& text);
};
