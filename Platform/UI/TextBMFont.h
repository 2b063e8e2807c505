/*
 * Declares a bitmap-font text widget whose string and font calls act on a Label it holds, and
 * whose renderer size is that label's size.
 */
#pragma once

#include <string>

#include "UI/Widget.h"

namespace engine {
// Naming the class is enough here, since the header only stores and returns a pointer to it.
class Label;
}

namespace engine::ui {

// A bitmap-font text; its size follows the text.
class TextBMFont : public Widget {
 public:
  static TextBMFont* create();
  static TextBMFont* create(const std::string& text, const std::string& fntFile);
  bool init() override;
  ~TextBMFont() override;

  void setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const;
  void setString(const std::string& text);
  const std::string& getString() const;
  int getStringLength() const;

  Size getVirtualRendererSize() const override;
  Node* getVirtualRenderer() override;
  Label* getLabel() const { return label_; }

 protected:
  TextBMFont() = default;

 private:
  Label* label_ = nullptr;  // retained; not a child
};

}  // namespace engine::ui
