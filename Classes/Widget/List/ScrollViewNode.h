#pragma once

#include <vector>

#include "Engine/CreateFunc.h"
#include "Engine/Geometry.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class ScrollView;
}

// The vertical list of the menu screens: a grid of cells by row and column in a scroll view
// ("ScrollArea"), with margins above and below, a gap between rows, cells stretched to the view
// width and a scroll bar ("ScrollBar") sized and moved here. A cell holds at most one node, tagged
// row * 100 + column, so a grid has at most 100 columns.
class ScrollViewNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(ScrollViewNode);
  ~ScrollViewNode() override;

  static constexpr int MAX_COLUMNS = 100;
  static int getCellTagNo(int row, int column) { return row * MAX_COLUMNS + column; }
  static int getLineByTagNo(int tag) { return tag / MAX_COLUMNS; }
  static int getColumnByTagNo(int tag) { return tag % MAX_COLUMNS; }

  void onLoaded() override;

  void setCellSize(float width, float height);
  void setColumnNum(int columns);
  void setMarginSize(float top, float bottom, float gap);

  void setContent(int row, int column, engine::Node* node);
  void removeContent(int row, int column);
  void removeAllContent();
  std::vector<engine::Node*> getContentList() const;
  // The cell's centre in inner-container coordinates.
  engine::Vec2 getCellPosition(int row, int column) const;

  void jumpToCell(int row, int column);
  void jumpToTop();
  void jumpToBottom();
  void setScrollEnabled(bool enabled);
  // No list row reacts any more (before the scene is left).
  void disabledListButton();

  void updateScrollArea();
  void updateScrollBar();

  int getRowNum() const { return m_rowNum; }
  int getColumnNum() const { return m_columnNum; }
  const engine::Size& getCellSize() const { return m_cellSize; }
  const engine::Size& getCellLayoutSize() const { return m_cellLayoutSize; }
  const engine::Size& getInnerSize() const { return m_innerSize; }
  engine::ui::ScrollView* getScrollArea() const { return m_scrollArea.get(); }
  engine::Node* getScrollBar() const { return m_scrollBar.get(); }

 protected:
  ScrollViewNode() = default;

 private:
  // Every cell at its cell's centre.
  void placeCells();

  RetainedRef<engine::ui::ScrollView> m_scrollArea;
  RetainedRef<engine::Node> m_scrollBar;
  engine::Size m_cellSize;
  engine::Size m_cellLayoutSize;
  engine::Size m_viewSize;
  engine::Size m_innerSize;
  engine::Size m_barSize;
  engine::Size m_barSizeAtLoad;
  int m_rowNum = 0;
  int m_columnNum = 0;
  float m_topMargin = 8.0f;
  float m_bottomMargin = 58.0f;
  float m_rowGap = 10.0f;
};
