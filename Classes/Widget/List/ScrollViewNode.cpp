/*
 * Lays out a grid of nodes in a scroll view and keeps a hand-made scroll bar in step with it.
 * Changes to the cells, columns or margins go through updateScrollArea(), which works out the
 * content and bar sizes and leaves the placing of cells to the container's placer callback.
 * Scrolling, by finger or by a jump method, ends in updateScrollBar(). The methods share the sizes
 * held in the members, so a size must be updated before cell positions are worked out from it.
 */
#include "Widget/List/ScrollViewNode.h"

#include <algorithm>

#include "Base/Log.h"
#include "UI/ScrollView.h"
#include "Widget/List/ListItemButtonNode.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::ui::ScrollView;

// Both callbacks capture this, and the scroll area is reference counted and may outlive this node,
// so they are taken off first.
ScrollViewNode::~ScrollViewNode() {
  if (!m_scrollArea) return;
  m_scrollArea->addEventListener(nullptr);
  m_scrollArea->getInnerContainer()->setChildPlacer(nullptr);
}

void ScrollViewNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_scrollArea.reset(dynamic_cast<ScrollView*>(getChildByName("ScrollArea")));
  m_scrollBar.reset(getChildByName("ScrollBar"));
  if (!m_scrollArea || !m_scrollBar) {
    TARVO_CHECK_LOG();
    // Both parts are dropped together, because the other methods test the scroll area alone and
    // then use the bar as well.
    m_scrollArea.reset();
    m_scrollBar.reset();
    return;
  }
  m_viewSize = m_scrollArea->getContentSize();
  m_innerSize = m_scrollArea->getInnerContainerSize();
  // The size from the layout is kept apart, as it is the least height the bar may shrink to.
  m_barSize = m_barSizeAtLoad = m_scrollBar->getContentSize();
  m_scrollArea->addEventListener([this](engine::Ref*, ScrollView::EventType) { updateScrollBar(); });
  // Growing moves every cell; they are placed once, when a position is next wanted, not per added row.
  m_scrollArea->getInnerContainer()->setChildPlacer([this] { placeCells(); });
  m_scrollBar->setVisible(false);
}

void ScrollViewNode::setCellSize(float width, float height) {
  if (m_cellSize.width == width && m_cellSize.height == height) return;
  m_cellSize = Size(width, height);
  updateScrollArea();
}

void ScrollViewNode::setColumnNum(int columns) {
  columns = std::clamp(columns, 0, MAX_COLUMNS);
  if (m_columnNum == columns) return;
  m_columnNum = columns;
  updateScrollArea();
}

void ScrollViewNode::setMarginSize(float top, float bottom, float gap) {
  if (m_topMargin == top && m_bottomMargin == bottom && m_rowGap == gap) return;
  if (m_scrollArea) m_scrollArea->getInnerContainer()->placeChildren();  // at the margins they were laid out with
  m_topMargin = top;
  m_bottomMargin = bottom;
  m_rowGap = gap;
  updateScrollArea();
}

void ScrollViewNode::updateScrollArea() {
  if (!m_scrollArea) return;
  if (m_rowNum > 0 && m_columnNum > 0 && m_cellSize.width > 0.0f && m_cellSize.height > 0.0f) {
    const auto rows = static_cast<float>(m_rowNum);
    const auto columns = static_cast<float>(m_columnNum);
    // Cells widen to fill the view but do not shrink: a 640 wide view with 3 columns gives 213.3
    // for a cell width of 200, while a cell width of 300 stays 300 and the content becomes 900
    // wide.
    m_cellLayoutSize = Size(std::max(m_cellSize.width, m_viewSize.width / columns), m_cellSize.height);
    // With 3 rows of 100, margins of 8 and 58 and a gap of 10, the height is 300 + 66 + 20 = 386;
    // the gap counts between rows, hence rows - 1.
    m_innerSize =
        Size(std::max(columns * m_cellLayoutSize.width, m_viewSize.width),
             std::max(rows * m_cellLayoutSize.height + m_topMargin + m_bottomMargin + (rows - 1.0f) * m_rowGap,
                      m_viewSize.height));
    m_scrollArea->setInnerContainerSize(m_innerSize);

    m_barSize = m_barSizeAtLoad;
    if (m_viewSize.height < m_innerSize.height) {
      // The bar takes the share of its track that the view takes of the content: a view of 400
      // over content of 1600 gives 400 * 400 / 1600 = 100, unless the loaded height is larger.
      m_barSize.height = std::max(m_viewSize.height * m_viewSize.height / m_innerSize.height, m_barSizeAtLoad.height);
      m_scrollBar->setContentSize(m_barSize);
      m_scrollBar->setVisible(true);
    } else {
      m_scrollBar->setVisible(false);
    }

    m_scrollArea->getInnerContainer()->deferChildPlacement();
    updateScrollBar();
    return;
  }
  // The cells stay where the last layout put them.
  m_scrollArea->getInnerContainer()->placeChildren();
  // Changed after the placing above, since getCellPosition() measures down from this height.
  m_innerSize = m_viewSize;
  m_scrollArea->setInnerContainerSize(m_viewSize);
  m_barSize = Size::ZERO;
  m_scrollBar->setContentSize(m_barSize);
}

void ScrollViewNode::placeCells() {
  for (Node* node : m_scrollArea->getChildren()) {
    const int tag = node->getTag();
    node->setPosition(getCellPosition(getLineByTagNo(tag), getColumnByTagNo(tag)));
  }
}

Vec2 ScrollViewNode::getCellPosition(int row, int column) const {
  const auto r = static_cast<float>(row);
  // Rows count from the top while y grows upwards. With an inner height of 386, row height 100,
  // gap 10 and top margin 8, row 1 is centred at 386 - 150 - 18 = 218.
  return Vec2((static_cast<float>(column) + 0.5f) * m_cellLayoutSize.width,
              m_innerSize.height - (r + 0.5f) * m_cellLayoutSize.height - (r * m_rowGap + m_topMargin));
}

void ScrollViewNode::setContent(int row, int column, Node* node) {
  if (!m_scrollArea || !node || row < 0 || column < 0 || column >= MAX_COLUMNS) {
    TARVO_CHECK_LOG();
    return;
  }
  bool grew = false;
  if (row >= m_rowNum) {
    m_rowNum = row + 1;
    grew = true;
  }
  if (column >= m_columnNum) {
    m_columnNum = column + 1;
    grew = true;
  }
  // The grid grows before the node is added, so a position taken below already uses the new
  // content size.
  if (grew) updateScrollArea();
  const int tag = getCellTagNo(row, column);
  if (Node* old = m_scrollArea->getChildByTag(tag)) {
    // Setting the same node again must not reach the removal below, which would clean up the node
    // being set.
    if (old == node) return;
    m_scrollArea->removeChild(old, true);
  }
  m_scrollArea->addChild(node, 1, tag);
  // A placing still to come puts the new cell in its place with the others.
  if (!m_scrollArea->getInnerContainer()->isChildPlacementPending()) node->setPosition(getCellPosition(row, column));
}

void ScrollViewNode::removeContent(int row, int column) {
  if (!m_scrollArea || row < 0 || column < 0 || column >= MAX_COLUMNS) return;
  Node* node = m_scrollArea->getChildByTag(getCellTagNo(row, column));
  if (!node) return;
  m_scrollArea->removeChild(node, true);
  // The grid shrinks to the highest row and column still in use: if the last cell of row 4 goes
  // and row 2 is the highest left, 3 rows remain. Empty rows in between are kept.
  int rows = 0;
  int columns = 0;
  for (const Node* cell : m_scrollArea->getChildren()) {
    const int tag = cell->getTag();
    if (tag < 0) continue;
    const int r = getLineByTagNo(tag);
    const int c = getColumnByTagNo(tag);
    // setColumnNum() can leave nodes in columns beyond the count; they must not widen the grid
    // again here.
    if (r >= m_rowNum || c >= m_columnNum) continue;
    rows = std::max(rows, r + 1);
    columns = std::max(columns, c + 1);
  }
  if (rows < m_rowNum || columns < m_columnNum) {
    m_rowNum = rows;
    m_columnNum = columns;
    updateScrollArea();
  }
}

void ScrollViewNode::removeAllContent() {
  if (!m_scrollArea) return;
  m_scrollArea->removeAllChildren();
  m_rowNum = 0;
  m_columnNum = 0;
  updateScrollArea();
}

std::vector<Node*> ScrollViewNode::getContentList() const {
  if (!m_scrollArea) return {};
  return m_scrollArea->getChildren();
}

void ScrollViewNode::jumpToCell(int row, int column) {
  if (!m_scrollArea || row < 0 || row >= m_rowNum || column < 0 || column >= m_columnNum) return;
  const Vec2 p = getCellPosition(row, column);
  if (m_innerSize.width > m_viewSize.width) m_scrollArea->jumpToPercentHorizontal(p.x / m_innerSize.width * 100.0f);
  if (m_innerSize.height > m_viewSize.height) {
    // The cell's centre goes to the middle of the view as far as the content allows.
    const float range = m_innerSize.height - m_viewSize.height;
    // The wanted distance from the content's top to the view's top. For content of 1000, a view of
    // 400 and a cell centre at y 300 it is 1000 - 300 - 200 = 500, which is 83.3 percent of the
    // range of 600.
    const float f = m_innerSize.height - p.y - m_viewSize.height * 0.5f;
    m_scrollArea->jumpToPercentVertical(f < range ? f / range * 100.0f : 100.0f);
  }
  updateScrollBar();
}

void ScrollViewNode::jumpToTop() {
  if (!m_scrollArea) return;
  m_scrollArea->jumpToTop();
  updateScrollBar();
}

void ScrollViewNode::jumpToBottom() {
  if (!m_scrollArea) return;
  m_scrollArea->jumpToBottom();
  updateScrollBar();
}

void ScrollViewNode::setScrollEnabled(bool enabled) {
  if (m_scrollArea) m_scrollArea->setTouchEnabled(enabled);
}

void ScrollViewNode::disabledListButton() {
  for (Node* node : getContentList()) {
    if (auto* button = dynamic_cast<ListItemButtonNode*>(node)) button->setEnabledTouch(false);
  }
}

void ScrollViewNode::updateScrollBar() {
  if (!m_scrollArea) return;
  const float c = m_innerSize.height - m_viewSize.height;
  const float y = m_scrollArea->getInnerContainerPosition().y;
  // The inner container's y runs from -c at the top to 0 at the bottom, so f runs from 0 to 1.
  // With c = 600 and y = -450, f is 0.25, and a bar of 100 in a view of 400 sits 75 below its top
  // position.
  const float f = c > 0.0f ? 1.0f - (-y / c) : 0.0f;
  m_scrollBar->setPositionY((m_scrollArea->getPositionY() + m_viewSize.height * 0.5f) -
                            (m_viewSize.height - m_barSize.height) * f);
}
