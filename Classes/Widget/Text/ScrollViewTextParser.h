#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Label.h"
#include "Engine/SpanLabel.h"

namespace engine {
class Node;
}

// Turns a rich text into row nodes, top row first. Tags change the font size, colour and row
// alignment or insert a picture; rows wrap at the width at any character. The current style and the
// pictures' tap data persist from one text to the next until clearFont() / clearImageDataMap().
class ScrollViewTextParser {
 public:
  static const std::string TAG_SIZE;
  static const std::string TAG_COLOR;
  static const std::string TAG_H_ALIGN;
  static const std::string TAG_IMAGE;
  static const std::string TAG_DIMAGE;
  static const std::string ATTR_DATA;

  // Font sizes and picture sizes taken from tags are kept within these bounds.
  static constexpr int MIN_TAG_FONT_SIZE = 4;
  static constexpr int MAX_TAG_FONT_SIZE = 200;
  static constexpr int MAX_TAG_IMAGE_SIZE = 2048;

  using ImageDataMap = std::map<engine::Node*, std::string>;

  ScrollViewTextParser(int size, engine::Color3B color, engine::TextHAlignment alignment);
  virtual ~ScrollViewTextParser();
  ScrollViewTextParser(const ScrollViewTextParser&) = delete;
  ScrollViewTextParser& operator=(const ScrollViewTextParser&) = delete;

  void initializeFont(int size, engine::Color3B color, engine::TextHAlignment alignment);
  void setFontSize(int size) { m_fontSize = size; }
  void setFontColor(engine::Color3B color) { m_fontColor = color; }
  void setHorizontalAlign(engine::TextHAlignment alignment) { m_hAlign = static_cast<int>(alignment); }
  void clearFont();
  int getFontSize() const { return m_fontSize; }
  engine::Color3B getFontColor() const { return m_fontColor; }
  int getHorizontalAlign() const { return m_hAlign; }

  void setWidth(float width) { m_width = width; }
  float getWidth() const { return m_width; }

  // Rows are autoreleased and belong to no parent; the caller stacks them.
  std::vector<engine::Node*> parse(std::string text);
  std::vector<engine::Node*> parseSimple(std::string text);
  // Paths of the "<image=" tags, in text order; paths that leave the download root are left out.
  std::vector<std::string> parseToImageFilePathList(const std::string& text);

  const ImageDataMap& getImageDataMap() const { return m_imageDataMap; }
  void clearImageDataMap();

  // The first UTF-8 character (fewer bytes at the end of the text; one byte of a broken sequence).
  static std::string getFirstChar(const std::string& text);
  // Its length in bytes at pos.
  static size_t firstCharLength(const std::string& text, size_t pos);
  static bool isTag(const std::string& tag, const std::string& text);
  // A picture path from server text must stay below the download root.
  static bool isSafeImagePath(const std::string& path);

 protected:
  engine::Label* createNewLabel();
  // One node for a row of text: its text and its runs with their colours and sizes.
  engine::Node* createRowNode(std::string text, std::vector<engine::TextSpan> spans);
  int getSizeFromTag(std::string_view tag) const;
  engine::Color3B getColorFromTag(std::string_view tag) const;
  int getHAlignFromTag(std::string_view tag) const;
  engine::Node* createImageNode(const std::string& tag);
  engine::Node* createDownloadImageNode(const std::string& tag);

 private:
  void placeByAlignment(engine::Node* node) const;
  void registerImage(engine::Node* node, const std::string& data);

  int m_defaultFontSize = 0;
  int m_fontSize = 0;
  engine::Color3B m_defaultFontColor;
  engine::Color3B m_fontColor;
  int m_defaultHAlign = 0;
  int m_hAlign = 0;
  float m_width = 0.0f;
  ImageDataMap m_imageDataMap;  // keys retained, so the map never holds a freed picture
};
