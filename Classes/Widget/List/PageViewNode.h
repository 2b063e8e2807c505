#pragma once

#include <functional>

#include "Engine/CreateFunc.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class Layout;
class PageView;
}  // namespace engine::ui

// A paged view ("PageArea") with optional "PrevButton" and "NextButton" buttons, a "PageNumber"
// ("2/5") and a callback after each turn. With wrap-around on the pages form a ring.
class PageViewNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(PageViewNode);
  ~PageViewNode() override;

  // Far more than any turn takes, so a turn ends at once.
  static constexpr float JUMP_TIME = 10000.0f;

  void onLoaded() override;

  // The node is centred in a page of the view's size.
  void addPage(engine::Node* node);
  void insertPage(engine::Node* node, int index);
  void removePage(int index);
  void removeAllPages();

  void gotoIndex(int index);
  void gotoFirst();
  void gotoEnd();
  void gotoNext();
  void gotoPrev();
  // Turns to the page and completes the turn at once.
  void jumpIndex(int index);

  int getCurrentPageIndex() const;
  int getPageCount() const;
  void setLoopable(bool loop);
  bool isLoopable() const;
  void setTurningCallback(std::function<void(int)> fn) { m_turningCallback = std::move(fn); }

  engine::ui::PageView* getPageArea() const { return m_pageArea.get(); }

 protected:
  PageViewNode() = default;

  engine::ui::Layout* createLayout(engine::Node* node);
  void adjustPageState();

 private:
  RetainedRef<engine::ui::PageView> m_pageArea;
  std::function<void(int)> m_turningCallback;
};
