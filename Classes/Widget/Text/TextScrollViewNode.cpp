/*
 * Shows parsed text as rows stacked in a holder node inside a scroll area, with a scroll bar sized
 * and placed by hand. Each added text is parsed into rows, its pictures get tap listeners, the
 * rows join the holder, and then the inner container, vertical offset and bar are brought up to
 * date. Positions count upwards from the container's bottom: container y is 0 when the end of the
 * text shows and view height minus inner height when its start shows. After loading, a non-null
 * scroll area means the bar, parser and holder exist too, so public methods test only that
 * pointer.
 */
#include "Widget/Text/TextScrollViewNode.h"

#include <algorithm>
#include <cmath>

#include "Base/Log.h"
#include "UI/ImageView.h"
#include "UI/ScrollView.h"
#include "UI/Text.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::ui::ScrollView;

namespace {
// Any other alignment value leaves short content at the bottom of the view.
constexpr int kVAlignTop = 0;
constexpr int kVAlignCenter = 1;
}  // namespace

TextScrollViewNode::~TextScrollViewNode() {
  // The listener captures this view, so it must not stay behind on a scroll area that something
  // else still holds.
  if (m_scrollListenerActive && m_scrollArea) m_scrollArea->addEventListener(nullptr);
}

void TextScrollViewNode::onLoaded() {
  m_scrollArea = dynamic_cast<ScrollView*>(getChildByName("ScrollArea"));
  m_scrollBar = dynamic_cast<engine::ui::ImageView*>(getChildByName("ScrollBar"));
  auto* style =
      m_scrollArea ? dynamic_cast<engine::ui::Text*>(m_scrollArea->getChildByName("DefaultFontStyle")) : nullptr;
  if (!m_scrollArea || !m_scrollBar || !style) {
    // Every layout of a text view has all three; without them the view stays empty.
    TARVO_CHECK_LOG();
    // Both are reset even if one was found, because the other methods take a set scroll area as
    // proof of a complete layout.
    m_scrollArea = nullptr;
    m_scrollBar = nullptr;
    return;
  }
  m_scrollArea->setAnchorPoint(Vec2::ZERO);
  const Size area = m_scrollArea->getContentSize();

  m_verticalAlign = static_cast<int>(style->getTextVerticalAlignment());
  m_parser = std::make_unique<ScrollViewTextParser>(static_cast<int>(style->getFontSize()),
                                                    engine::Color3B(style->getTextColor()),
                                                    style->getTextHorizontalAlignment());
  // Removing the template may free it, so its font, colour and alignments are read above.
  style->removeFromParent();
  // Rows live in one holder inside the scroll area: shifting every row is then one move of the holder,
  // and appending below never touches the rows already there.
  m_rowHolder = Node::create();
  m_rowHolder->setCascadeColorEnabled(true);
  m_rowHolder->setCascadeOpacityEnabled(true);
  m_scrollArea->addChild(m_rowHolder);

  m_scrollBar->setAnchorPoint(Vec2::ZERO);
  // The bar's width is added because resize() takes it off again, which leaves the area at its
  // layout width. The parser must exist by now, since resize() hands it the wrap width.
  resize(Size(area.width + m_scrollBar->getContentSize().width, area.height));
}

float TextScrollViewNode::textAreaWidth() const { return m_scrollArea ? m_scrollArea->getContentSize().width : 0.0f; }

void TextScrollViewNode::resize(const Size& size) {
  if (!m_scrollArea) return;
  const float width = size.width - m_scrollBar->getContentSize().width;
  m_scrollArea->setContentSize(Size(width, size.height));
  m_scrollArea->setPosition(Vec2::ZERO);
  adjustScrollBarSize();
  setContentSize(size);
  // Applies to texts parsed from now on; rows already in the holder keep their line breaks.
  m_parser->setWidth(width);
}

void TextScrollViewNode::adjustScrollBarSize() {
  if (!m_scrollArea) return;
  const float h = m_scrollArea->getContentSize().height;
  const float inner = m_scrollArea->getInnerContainerSize().height;
  // The bar is to the view as the view is to the content: a view of 200 over 800 gives 200 * 200 /
  // 800 = 50.
  float length = h < inner ? h * h / inner : h;
  // The length never drops below twice the top cap inset, however long the text grows.
  length = std::max(length, 2.0f * m_scrollBar->getCapInsets().origin.y);
  m_scrollBar->setVisible(h > length);
  m_scrollBar->setContentSize(Size(m_scrollBar->getContentSize().width, length));
  m_scrollBar->setPosition(Vec2(textAreaWidth(), h - length));
}

void TextScrollViewNode::updateScrollBarPosition() {
  if (!m_scrollArea) return;
  const float h = m_scrollArea->getContentSize().height;
  const float inner = m_scrollArea->getInnerContainerSize().height;
  // Nothing can scroll here, and equal heights would make the division below divide by zero.
  if (inner <= h) {
    m_scrollBar->setPosition(Vec2(textAreaWidth(), 0.0f));
    return;
  }
  const float y = m_scrollArea->getInnerContainerPosition().y;
  const float length = m_scrollBar->getContentSize().height;
  // With view 200, inner 800 and bar 50, y = -300 gives 300 / 600 * 150 = 75, half way; y = -600
  // gives 150, the top.
  m_scrollBar->setPosition(Vec2(textAreaWidth(), std::fabs(y) / (inner - h) * (h - length)));
}

void TextScrollViewNode::adjustInnerContent() {
  const float h = m_scrollArea->getContentSize().height;
  // The container is at least as high as the view, so short content is placed by the offset below
  // and not by scrolling. For 80 of content in a view of 200, top alignment lifts the rows by 120
  // and centre by 60.
  m_scrollArea->setInnerContainerSize(Size(textAreaWidth(), std::max(m_contentHeight, h)));
  float offset = 0.0f;
  if (m_contentHeight < h) {
    const float free = h - m_contentHeight;
    if (m_verticalAlign == kVAlignTop) offset = free;
    if (m_verticalAlign == kVAlignCenter) offset = free * 0.5f;
  }
  setContentOffset(offset);
}

void TextScrollViewNode::setContentOffset(float y) {
  if (y == m_contentOffset) return;
  // Only the difference is applied, because the holder's y also carries the height of all rows
  // added at the back. The holder's y plus m_rowsBottom equals m_contentOffset before and after
  // each added text.
  shiftInnerNode(y - m_contentOffset);
  m_contentOffset = y;
}

void TextScrollViewNode::shiftInnerNode(float dy) { m_rowHolder->setPositionY(m_rowHolder->getPositionY() + dy); }

const std::vector<Node*>& TextScrollViewNode::getRows() const {
  // Gives callers a valid reference to an empty list when the layout did not load.
  static const std::vector<Node*> kNone;
  return m_rowHolder ? m_rowHolder->getChildren() : kNone;
}

// Parses one text and hooks up its pictures, which are themselves rows. The rows are autoreleased,
// so the caller has to add them to the holder straight away.
std::vector<Node*> TextScrollViewNode::parseRows(std::string& text, bool plain) {
  if (text.empty()) text = " ";
  std::vector<Node*> rows = plain ? m_parser->parseSimple(text) : m_parser->parse(text);
  // Only this text's pictures are new; the earlier ones keep their listeners.
  const ScrollViewTextParser::ImageDataMap& parsed = m_parser->getImageDataMap();
  ScrollViewTextParser::ImageDataMap added;
  for (Node* row : rows) {
    auto it = parsed.find(row);
    if (it != parsed.end()) added.insert(*it);
  }
  for (const auto& entry : added) m_imageDataMap[entry.first] = entry.second;
  setClickImageEventListener(added);
  return rows;
}

void TextScrollViewNode::addTextToBack(std::string text, bool plain) {
  if (!m_scrollArea) return;
  // Read before the container is resized, since it decides below whether the view follows the new
  // text.
  const float y0 = m_scrollArea->getInnerContainerPosition().y;
  setContentOffset(0.0f);
  const std::vector<Node*> rows = parseRows(text, plain);
  // The new rows stack below the bottom row; the rows already there move up by their height.
  float added = 0.0f;
  for (Node* row : rows) {
    const float height = row->getContentSize().height;
    // Rows go downwards into negative y: two rows of 20 land at -20 and -40, and the shift of 40
    // after the loop puts them at 20 and 0 in the container.
    m_rowsBottom -= height;
    row->setPositionY(m_rowsBottom);
    m_rowHolder->addChild(row);
    m_contentHeight += height;
    added += height;
  }
  shiftInnerNode(added);
  // The old rows moved up by the added height, so the container goes down by as much and the
  // reader's place stays put: -50 with 30 added becomes -80.
  const float target = y0 - added;
  adjustInnerContent();
  adjustScrollBarSize();
  // The end was showing, or everything fitted, so the view follows the new text as a log does.
  if (y0 >= 0.0f) {
    tail();
  } else {
    scrollAt(target);
  }
}

void TextScrollViewNode::addTextToFront(std::string text, bool plain) {
  if (!m_scrollArea) return;
  const float h = m_scrollArea->getContentSize().height;
  const float inner = m_scrollArea->getInnerContainerSize().height;
  const float y = m_scrollArea->getInnerContainerPosition().y;
  setContentOffset(0.0f);
  const std::vector<Node*> rows = parseRows(text, plain);
  // Rows come top first, so they are stacked from the last one upwards, starting at the top edge
  // of the present content.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    (*it)->setPositionY(m_rowsBottom + m_contentHeight);
    m_rowHolder->addChild(*it);
    m_contentHeight += (*it)->getContentSize().height;
  }
  adjustInnerContent();
  adjustScrollBarSize();
  // True when the start of the text was showing: view 100, inner 300, y = -200 gives 100 <= 100.
  // Otherwise the old y still fits, because rows added above do not move those below.
  if (inner + y <= h) {
    head();
  } else {
    scrollAt(y);
  }
  updateScrollBarPosition();
}

void TextScrollViewNode::clear() {
  if (!m_scrollArea) return;
  m_contentHeight = 0.0f;
  m_contentOffset = 0.0f;
  m_rowsBottom = 0.0f;
  // The keys are plain pointers to rows, so they are dropped before the holder lets the rows go.
  // The container's size and scroll position stay as they are until the next text is added.
  m_imageDataMap.clear();
  m_rowHolder->removeAllChildren();
  m_rowHolder->setPositionY(0.0f);
  m_parser->clearFont();
  m_parser->clearImageDataMap();
}

void TextScrollViewNode::head() {
  if (!m_scrollArea) return;
  m_scrollArea->jumpToTop();
  updateScrollBarPosition();
}

void TextScrollViewNode::tail() {
  if (!m_scrollArea) return;
  m_scrollArea->jumpToBottom();
  updateScrollBarPosition();
}

void TextScrollViewNode::scrollAt(float y) {
  if (!m_scrollArea) return;
  m_scrollArea->setInnerContainerPosition(Vec2(m_scrollArea->getInnerContainerPosition().x, y));
  updateScrollBarPosition();
}

void TextScrollViewNode::setClickImageEventListener(const ScrollViewTextParser::ImageDataMap& pictures) {
  for (const auto& entry : pictures) {
    auto* picture = dynamic_cast<engine::ui::Widget*>(entry.first);
    if (!picture) continue;
    picture->setTouchEnabled(true);
    // Named for the desktop host's scripted player.
    if (picture->getName().empty()) picture->setName("LinkPicture");
    // The scroll area under the picture still gets the touch, so a drag on a picture scrolls.
    picture->setSwallowTouches(false);
    // Copied for the listener, because the map passed in is a local of parseRows() and is gone by
    // the time of a tap.
    const std::string data = entry.second;
    picture->addClickEventListener([this, picture, data](engine::Ref*) {
      if (!m_clickImageCallback) return;
      // The scroll area shares this touch, so a longer move is taken as scrolling; a move of
      // exactly the limit still counts as a tap.
      if (picture->getTouchBeganPosition().distance(picture->getTouchEndPosition()) > CLICK_MOVE_LIMIT) return;
      // Called through a copy, so the callback may set a new one while it runs.
      auto callback = m_clickImageCallback;
      callback(data);
    });
  }
}

std::string TextScrollViewNode::getImageDataFromPosition(const Vec2& point) const {
  for (const auto& entry : m_imageDataMap) {
    // The point is tested in the picture's own space, so scrolling and the holder's shift are
    // already accounted for. Edges count as inside.
    const Vec2 local = entry.first->convertToNodeSpace(point);
    const Size& size = entry.first->getContentSize();
    if (local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height) return entry.second;
  }
  return "";
}

void TextScrollViewNode::activateEngineScrollEvent() {
  if (!m_scrollArea) return;
  // Tells the destructor that there is a listener to remove.
  m_scrollListenerActive = true;
  m_scrollArea->addEventListener([this](engine::Ref*, ScrollView::EventType) { updateScrollBarPosition(); });
}
