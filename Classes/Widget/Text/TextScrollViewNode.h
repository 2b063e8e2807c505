#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Text/ScrollViewTextParser.h"

namespace engine::ui {
class ImageView;
class ScrollView;
}  // namespace engine::ui

// A rich or plain text in a vertical scroll area with its own scroll bar. Texts are added below the
// content (logs) or above it (dialog texts); content shorter than the view sits where the style
// template's vertical alignment puts it. Pictures with tap data report taps. The layout provides
// "ScrollArea" (scroll view) holding "DefaultFontStyle" (text: the default style, removed at load)
// and "ScrollBar" (image view with cap insets).
class TextScrollViewNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(TextScrollViewNode);
  ~TextScrollViewNode() override;

  void onLoaded() override;
  void resize(const engine::Size& size);

  void addTextToBack(std::string text, bool plain);
  void addTextToFront(std::string text, bool plain);
  void clear();

  void head();
  void tail();
  void scrollAt(float y);

  void setClickImageCallback(std::function<void(std::string)> fn) { m_clickImageCallback = std::move(fn); }
  // The tap data of the picture under a world point, or "".
  std::string getImageDataFromPosition(const engine::Vec2& point) const;
  // The scroll bar follows every scroll of the area (views the user scrolls by hand).
  void activateEngineScrollEvent();

  engine::ui::ScrollView* getScrollArea() const { return m_scrollArea; }
  // The rows of the content, in the order they were added.
  const std::vector<engine::Node*>& getRows() const;
  engine::ui::ImageView* getScrollBar() const { return m_scrollBar; }
  float getContentHeight() const { return m_contentHeight; }
  int getVerticalAlign() const { return m_verticalAlign; }

  // Taps on a picture count as clicks up to this finger move.
  static constexpr float CLICK_MOVE_LIMIT = 20.0f;

 protected:
  TextScrollViewNode() = default;

  void adjustScrollBarSize();
  void updateScrollBarPosition();
  void adjustInnerContent();
  void setContentOffset(float y);
  void shiftInnerNode(float dy);
  void setClickImageEventListener(const ScrollViewTextParser::ImageDataMap& pictures);

 private:
  std::vector<engine::Node*> parseRows(std::string& text, bool plain);
  float textAreaWidth() const;

  engine::ui::ScrollView* m_scrollArea = nullptr;
  engine::ui::ImageView* m_scrollBar = nullptr;
  engine::Node* m_rowHolder = nullptr;  // child of the scroll area, parent of every row
  std::unique_ptr<ScrollViewTextParser> m_parser;
  int m_verticalAlign = 0;
  float m_contentHeight = 0.0f;
  float m_contentOffset = 0.0f;
  float m_rowsBottom = 0.0f;  // y of the content's bottom in the holder
  ScrollViewTextParser::ImageDataMap m_imageDataMap;
  std::function<void(std::string)> m_clickImageCallback;
  bool m_scrollListenerActive = false;
};
