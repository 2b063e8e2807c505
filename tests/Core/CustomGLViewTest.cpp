#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/CustomGLView.h"
#include "Engine/EngineTest.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"

namespace {

class CustomGLViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* director = engine::Director::getInstance();
    view = CustomGLView::createWithRect("test", engine::Rect(0, 0, 640, 1136));
    director->setOpenGLView(view);
    auto* scene = engine::Scene::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
      record("began", t);
      return true;
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { record("cancelled", t); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    director->runWithScene(scene);
    step();
  }

  void record(const char* what, engine::Touch* t) {
    const engine::Vec2 p = t->getLocationInView();
    log.push_back(std::string(what) + " " + std::to_string(t->getID()) + " " + std::to_string(int(p.x)) + "," +
                  std::to_string(int(p.y)));
  }

  using Handler = void (CustomGLView::*)(int, intptr_t[], float[], float[]);
  // One batch of pointers, each {id, x, y}.
  void batch(Handler handler, std::vector<std::vector<int>> pointers) {
    std::vector<intptr_t> ids;
    std::vector<float> xs, ys;
    for (auto& p : pointers) {
      ids.push_back(p[0]);
      xs.push_back(static_cast<float>(p[1]));
      ys.push_back(static_cast<float>(p[2]));
    }
    (view->*handler)(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
  }

  CustomGLView* view = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(CustomGLViewTest, OnlyTheFirstOfTwoFingersCounts) {
  batch(&CustomGLView::handleTouchesBegin, {{11, 10, 20}, {12, 30, 40}});
  batch(&CustomGLView::handleTouchesMove, {{11, 15, 25}, {12, 35, 45}});
  batch(&CustomGLView::handleTouchesEnd, {{12, 35, 45}});  // the second finger lifts: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 10,20", "moved 0 15,25"}));

  batch(&CustomGLView::handleTouchesEnd, {{11, 16, 26}});
  batch(&CustomGLView::handleTouchesBegin, {{13, 50, 60}});
  batch(&CustomGLView::handleTouchesCancel, {{13, 51, 61}});
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 10,20", "moved 0 15,25", "ended 0 16,26", "began 0 50,60",
                                           "cancelled 0 51,61"}));
}

TEST_F(CustomGLViewTest, ASecondFingerIsIgnoredForItsWholeLife) {
  batch(&CustomGLView::handleTouchesBegin, {{1, 10, 10}});
  batch(&CustomGLView::handleTouchesBegin, {{2, 20, 20}});
  batch(&CustomGLView::handleTouchesEnd, {{1, 10, 10}});
  // Finger 2 is still down but never entered the map: its moves and its end do nothing.
  batch(&CustomGLView::handleTouchesMove, {{2, 25, 25}});
  batch(&CustomGLView::handleTouchesEnd, {{2, 25, 25}});
  batch(&CustomGLView::handleTouchesCancel, {{2, 25, 25}});
  batch(&CustomGLView::handleTouchesBegin, {{1, 10, 10}, {1, 12, 12}});  // a repeated id within a batch
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 10,10", "ended 0 10,10", "began 0 10,10"}));
}

TEST_F(CustomGLViewTest, PositionsFollowTheViewPort) {
  view->setFrameSize(1280, 2272);
  view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
  batch(&CustomGLView::handleTouchesBegin, {{5, 200, 400}});
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 100,200"}));
}
