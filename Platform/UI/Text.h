/*
 * Declares a text widget built on a Label that it keeps by pointer beside the Widget base,
 * together with a text area size. Touch handling, enabling and highlighting come from Widget,
 * while the overrides here replace its content adaptation and renderer queries. The constructor is
 * protected, so other code obtains instances from the create() functions.
 */
#pragma once

#include <string>

#include "Engine/Label.h"
#include "UI/Widget.h"

namespace engine::ui {

// A system-font text. Without a text area its size follows the text; with one (setTextAreaSize) the
// text wraps inside that area.
class Text : public Widget {
 public:
  static Text* create();
  static Text* create(const std::string& text, const std::string& fontName, float fontSize);
  bool init() override;
  ~Text() override;

  virtual void setString(const std::string& text);
  virtual const std::string& getString() const;
  int getStringLength() const;
  void setFontSize(float size);
  float getFontSize() const;
  void setFontName(const std::string& name);
  const std::string& getFontName() const;
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;
  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const { return textAreaSize_; }
  void setTextHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;
  void setTextVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getTextVerticalAlignment() const;
  Size getAutoRenderSize() const;
  void enableOutline(const Color4B& color, int size);
  void enableShadow(const Color4B& color, const Size& offset);
  void disableEffect();

  void ignoreContentAdaptWithSize(bool ignore) override;
  Size getVirtualRendererSize() const override;
  Node* getVirtualRenderer() override;
  // Lends the widget's own pointer without retaining it, so a caller that keeps it beyond the
  // widget's life needs a retain of its own.
  Label* getLabel() const { return label_; }

 protected:
  Text() = default;
  void updateSize();

 private:
  Label* label_ = nullptr;  // retained; not a child
  Size textAreaSize_;
};

}  // namespace engine::ui
