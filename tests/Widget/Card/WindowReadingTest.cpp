/*
 * Fills card, ticket and filter windows with data, gathers the texts they show and checks that
 * each can be read. collect walks the node tree into a list of ShownText, and expectReadable
 * compares the boxes pairwise, then hides a text, redraws the running scene and samples the pixel
 * at its ground point. World coordinates serve directly as pixel coordinates, so a window has to
 * be in the running scene, with its numbers set, before it is judged. The filter test also
 * measures how each label sits on its check box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Render/Renderer.h"
#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardCollectionWindowLayer.h"
#include "Widget/Card/CardGrowWindowLayer.h"
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/Card/CardResolutionWindowLayer.h"
#include "Widget/Card/CardWindowLayer.h"
#include "Widget/CardViewFixture.h"
#include "Widget/Window/CardFilterSettingWindowLayer.h"
#include "Widget/Window/GachaUseTicketWindowLayer.h"

using engine::Color4B;
using engine::Node;
using engine::Rect;

namespace {

// A text a player reads in a window: where it lies on screen, what colour it is drawn in, and where its
// ground shows once it is taken away for a moment (a button's caption: beside it, on the button).
struct ShownText {
  std::string what;
  Rect box;
  Color4B colour;
  // Holds a bare node pointer for texts of their own, so an entry may be used only while its
  // window is alive. For a button caption it does nothing, which is why the ground of a caption
  // lies beside it.
  std::function<void(bool)> show;
  // Zero stands for "not chosen yet"; collect then puts the middle of the box here.
  engine::Vec2 ground;
};

// The node's displayed colour multiplies the text colour, so the comparison uses what reaches the
// screen: a channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100, rounded down. Alpha
// is passed on unchanged.
Color4B tinted(const Color4B& c, const Node* node) {
  const engine::Color3B& t = node->getDisplayedColor();
  return Color4B(c.r * t.r / 255, c.g * t.g / 255, c.b * t.b / 255, c.a);
}

// Converts two opposite corners and sorts them, so a node mirrored by a negative scale still
// yields a positive width and height.
Rect worldBox(const Node* node, const Rect& local) {
  const engine::Vec2 a = node->convertToWorldSpace(local.origin);
  const engine::Vec2 b = node->convertToWorldSpace(local.origin + engine::Vec2(local.size.width, local.size.height));
  return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void collect(Node* node, std::vector<ShownText>& out) {
  // A hidden node ends the walk for its whole subtree, so texts on closed panels are not compared.
  if (!node->isVisible()) return;
  const Rect own(0, 0, node->getContentSize().width, node->getContentSize().height);
  if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
    if (!text->getString().empty())
      out.push_back({text->getString(), worldBox(node, own), tinted(text->getTextColor(), node),
                     [node](bool on) { node->setVisible(on); }, {}});
  } else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(node)) {
    if (!bitmap->getString().empty())
      out.push_back({bitmap->getString(), worldBox(node, own), tinted(bitmap->getLabel()->getTextColor(), node),
                     [node](bool on) { node->setVisible(on); }, {}});
  } else if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
    const std::string title = button->getTitleText();
    if (!title.empty()) {
      const engine::Size size = button->getTitleRenderer()->getContentSize();
      // The caption is taken to be centred on the button, and only its own size counts, not the
      // button's: a caption 40 wide on a button 100 wide starts at 30.
      const Rect local((own.size.width - size.width) / 2, (own.size.height - size.height) / 2, size.width,
                       size.height);
      const Rect box = worldBox(node, local);
      // The caption cannot be hidden apart from its button here, so the ground is sampled 4 points
      // left of it, at mid height. The title colour has no alpha of its own and is given 255.
      out.push_back({title, box, tinted(Color4B(button->getTitleColor(), 255), node), [](bool) {},
                     engine::Vec2(box.getMinX() - 4, box.getMidY())});
    }
  }
  for (Node* child : node->getChildren()) collect(child, out);
  // Runs over the whole list at each level of the recursion; entries that already have a ground
  // are left as they are.
  for (ShownText& text : out)
    if (text.ground == engine::Vec2::ZERO) text.ground = engine::Vec2(text.box.getMidX(), text.box.getMidY());
}

// Relative luminance as the web accessibility guidelines define it, from 0 for black to 1 for
// white. Channels are made linear first; 10 / 255 still falls in the straight part of the curve,
// 11 / 255 in the power part.
double luminance(const Color4B& c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the colours does not matter. Black against white gives 1.05 / 0.05 = 21, and equal
// colours give 1.
double contrast(const Color4B& a, const Color4B& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Touching edges and a point of a glyph box's padding are not an overlap.
bool overlap(const Rect& a, const Rect& b) {
  // With one box spanning 0 to 10, a neighbour starting at 9 passes (9 + 1 is not below 10), while
  // one starting at 8.5 overlaps. Both axes must intersect.
  return a.getMinX() + 1 < b.getMaxX() && b.getMinX() + 1 < a.getMaxX() && a.getMinY() + 1 < b.getMaxY() &&
         b.getMinY() + 1 < a.getMaxY();
}

}  // namespace

class WindowReadingTest : public CardViewTest {
 protected:
  // Every text shown in the window lies clear of the others and reads on what is drawn under it (a
  // contrast of at least 3 to 1, as large text needs).
  void expectReadable(BaseWindowNode* window) {
    std::vector<ShownText> texts;
    collect(window, texts);
    // Without a text the loops below would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (size_t i = 0; i < texts.size(); ++i) {
      // Starting at i + 1 takes each pair once and never sets a text against itself.
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(overlap(texts[i].box, texts[j].box)) << "\"" << texts[i].what << "\" over \"" << texts[j].what << "\"";
      }
    }
    engine::Renderer picture(640, 1136);
    for (ShownText& text : texts) {
      // Only this one text is missing from the drawing. It is shown again before the check, so the
      // next drawing has it back as part of the scene.
      text.show(false);
      picture.drawScene(engine::Director::getInstance()->getRunningScene());
      text.show(true);
      const Color4B ground = picture.getPixel(static_cast<int>(text.ground.x), static_cast<int>(text.ground.y));
      EXPECT_GE(contrast(text.colour, ground), 3.0)
          << "\"" << text.what << "\" in " << int(text.colour.r) << "," << int(text.colour.g) << ","
          << int(text.colour.b) << " on " << int(ground.r) << "," << int(ground.g) << "," << int(ground.b);
    }
  }

  template <class T>
  T* shownWindow(const std::string& path) {
    T* window = openWindow<T>(path);
    // A window that failed to open is handed back as null for the caller's ASSERT_NE.
    if (window) step(2);
    return window;
  }
};

TEST_F(WindowReadingTest, TicketDrawShowsItsCaptionCostAndHeldApart) {
  auto* window = GameCSLoader::createNode<GachaUseTicketWindowLayer*>("layer/window/LayerWindowGachaUseTicket.csb");
  ASSERT_NE(window, nullptr);
  scene->addChild(window, 1210);
  window->setExplain("第1弾 10枚パックを引きます。");
  window->setItemConsumeNum(30);
  window->setItemNum(50);
  window->open();
  step(15);
  expectReadable(window);
}

TEST_F(WindowReadingTest, GrowthAndExchangeButtonsShowTheirNumbersBesideTheirCaptions) {
  auto card = makeChara();
  auto* grow = shownWindow<CardGrowWindowLayer>("layer/window/LayerWindowCardGrowChara.csb");
  ASSERT_NE(grow, nullptr);
  grow->getCharaCardInfoNode()->build(card.get());
  grow->setMaxUpNum(6);
  grow->setMaxUpUseItemNum(5);
  grow->setLevelUpNum(400);
  grow->setExp(100);
  grow->setSkillLevelUpUseItemNum(3);
  expectReadable(grow);
  // expectReadable draws the whole scene, so a window left open could supply the ground pixels for
  // the next one.
  grow->removeFromParent();

  auto* exchange = shownWindow<CardResolutionWindowLayer>("layer/window/LayerWindowCardResolutionChara.csb");
  ASSERT_NE(exchange, nullptr);
  exchange->getCharaCardInfoNode()->build(card.get());
  exchange->setExp(10);
  expectReadable(exchange);
}

TEST_F(WindowReadingTest, CardWindowsShowTheCardsStatsReadably) {
  auto chara = makeChara();
  auto varke = makeVarke();
  for (const char* path : {"layer/window/LayerWindowCardChara.csb", "layer/window/LayerWindowCardHolderChara.csb",
                           "layer/window/LayerWindowCardCollectionChara.csb"}) {
    SCOPED_TRACE(path);
    auto* window = shownWindow<CardWindowLayer>(path);
    ASSERT_NE(window, nullptr);
    window->getCharaCardInfoNode()->build(chara.get());
    expectReadable(window);
    window->removeFromParent();
  }
  for (const char* path : {"layer/window/LayerWindowCardVarke.csb", "layer/window/LayerWindowCardHolderVarke.csb"}) {
    SCOPED_TRACE(path);
    auto* window = shownWindow<CardWindowLayer>(path);
    ASSERT_NE(window, nullptr);
    window->getVarkeCardInfoNode()->build(varke.get());
    expectReadable(window);
    window->removeFromParent();
  }
}

TEST_F(WindowReadingTest, FilterNumbersAndNamesSitInsideTheirBoxes) {
  auto* window = shownWindow<CardFilterSettingWindowLayer>("layer/window/LayerWindowCardFilterSettingChara.csb");
  ASSERT_NE(window, nullptr);
  expectReadable(window);
  // Every switch of the three groups is named, its name over the middle of its box.
  int named = 0;
  for (const char* group : {"SwitchSetCost", "SwitchSetColor", "SwitchSetRange"}) {
    Node* set = engine::NodeDriver::findNode(window, std::string("Window/") + group);
    ASSERT_NE(set, nullptr) << group;
    for (Node* child : set->getChildren()) {
      Node* box = child->getChildByName("CheckBox");
      // Children without a check box are passed over silently; the count at the end notices if too
      // many are.
      if (!box) continue;
      SCOPED_TRACE(child->getName());
      auto* label = dynamic_cast<engine::ui::Text*>(child->getChildByName("Label"));
      ASSERT_NE(label, nullptr);
      const Rect boxArea = worldBox(box, Rect(0, 0, box->getContentSize().width, box->getContentSize().height));
      const Rect text = worldBox(label, Rect(0, 0, label->getContentSize().width, label->getContentSize().height));
      // Centres are compared in world space, with 2 points of tolerance on each axis, so label and
      // box may have different sizes and anchors.
      EXPECT_NEAR(text.getMidX(), boxArea.getMidX(), 2);
      EXPECT_NEAR(text.getMidY(), boxArea.getMidY(), 2);
      ++named;
    }
  }
  // Guards against a layout whose switches have vanished, for which the loops would find nothing
  // to fail on: 8 + 4 + 3 = 15.
  EXPECT_EQ(named, 15);  // costs 1 to 8+, four colours, three rows
}
