#pragma once

#include <string>

#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class TextScrollViewNode;

// One news entry: its subject and its body in mark-up. Pictures in the body may carry tap data
// ("scene|pack|12", "scene|shop", "web|https://...").
class InformationWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(InformationWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setSubject(const std::string& text);
  void setText(const std::string& text);
  void onClickImage(std::string data);

  TextScrollViewNode* getTextScrollView() const { return m_textScrollView.get(); }

 protected:
  InformationWindowLayer() = default;

 private:
  RetainedRef<TextScrollViewNode> m_textScrollView;
};
