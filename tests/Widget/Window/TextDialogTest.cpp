/*
 * Checks the dialogs whose text sits in a scrolling view: that long documents open at the top,
 * that new text replaces or extends the old, and that closing plays the expected sounds. Windows
 * are created from their layouts and added to the running scene, and the text view is then found
 * by its path. Heights and scroll positions of that view serve as the measure, since they show
 * whether text was replaced, added or kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameData/ItemData.h"
#include "UI/Button.h"
#include "UI/ScrollView.h"
#include "UI/Text.h"
#include "Widget/Window/ArticleWindowLayer.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/DuelQuestWindowLayer.h"
#include "Widget/Window/GachaUseTicketWindowLayer.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/Window/LicenseWindowLayer.h"
#include "Widget/Window/MailWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NoticeWindowLayer.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/Window/SalementionWindowLayer.h"
#include "Widget/Window/SoftwareLicenseWindowLayer.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Window/UserPolicyWindowLayer.h"
#include "Widget/WidgetTest.h"

using engine::NodeDriver;

namespace {

std::string lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

}  // namespace

// The dialogs that show their text in a scrolling text view.
class TextDialogTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
  }

  // A failed load is recorded and null is returned without touching the scene; the caller decides
  // whether to stop.
  template <class T>
  T* loadWindow(const std::string& path) {
    T* window = GameCSLoader::createNode<T*>("layer/window/" + path);
    EXPECT_NE(window, nullptr) << path;
    if (window) scene->addChild(window, 1210);
    return window;
  }

  // Gives null both when the node is missing and when it is of another type. scrollY uses the
  // result unchecked, so assert on view first.
  static TextScrollViewNode* view(BaseWindowNode* window) {
    return dynamic_cast<TextScrollViewNode*>(NodeDriver::findNode(window, "Window/TextScrollView"));
  }
  static float scrollY(BaseWindowNode* window) {
    return view(window)->getScrollArea()->getInnerContainer()->getPositionY();
  }
};

TEST_F(TextDialogTest, DocumentsAlwaysOpenAtTheTop) {
  for (const char* path : {"LayerWindowUserPolicy.csb", "LayerWindowSoftwareLicense.csb", "LayerWindowSalemention.csb",
                           "LayerWindowLicense.csb"}) {
    SCOPED_TRACE(path);
    // Drops what the previous pass left behind: each pass ends by opening its window a second
    // time, and that sound would otherwise head the next list.
    takeSounds();
    auto* window = loadWindow<BaseWindowNode>(path);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(view(window), nullptr);
    // The window was loaded through its base type, which is why the casts pick the class whose
    // setText applies.
    if (auto* terms = dynamic_cast<UserPolicyWindowLayer*>(window)) terms->setText(lines(80));
    if (auto* licences = dynamic_cast<SoftwareLicenseWindowLayer*>(window)) licences->setText(lines(80));
    if (auto* sales = dynamic_cast<SalementionWindowLayer*>(window)) sales->setText(lines(80));
    if (auto* rights = dynamic_cast<LicenseWindowLayer*>(window)) rights->setText(lines(80));
    const float height = view(window)->getContentHeight();
    // The text has to be long, or tail would have nothing to scroll and the check after it would
    // fail.
    EXPECT_GT(height, 720.0f);
    window->open();
    step(13);
    const float top = scrollY(window);
    view(window)->tail();  // the user scrolls down
    EXPECT_NE(scrollY(window), top);
    ASSERT_TRUE(NodeDriver::tap(window, "Window/CloseButton/Button"));
    // In order: the window opening, the close button, the window closing.
    EXPECT_EQ(takeSounds(), (Sounds{"se_003", "se_002", "se_004b"}));
    // The closing must finish first, because a window that is not yet closed ignores open.
    step(12);
    window->open();
    // Read with no frame in between, so open itself has to put the view back to the top.
    EXPECT_FLOAT_EQ(scrollY(window), top);
    EXPECT_FLOAT_EQ(view(window)->getContentHeight(), height);  // kept between openings
  }
}

TEST_F(TextDialogTest, TextsAreFilledAnewOrAppended) {
  auto* notice = loadWindow<NoticeWindowLayer>("LayerWindowNotice.csb");
  notice->setText("one");
  const float one = view(notice)->getContentHeight();
  EXPECT_GT(one, 0.0f);
  notice->setText("two");
  // Two single lines have the same height; had setText appended, the view would be taller, as it
  // is after addText below.
  EXPECT_FLOAT_EQ(view(notice)->getContentHeight(), one);
  notice->addText("three");
  EXPECT_GT(view(notice)->getContentHeight(), one);

  auto* mail = loadWindow<MailWindowLayer>("LayerWindowPresent.csb");
  mail->setSubject("Gift");
  mail->setText("A card for you");
  EXPECT_GT(view(mail)->getContentHeight(), 0.0f);
  EXPECT_EQ(static_cast<engine::ui::Text*>(NodeDriver::findNode(mail, "Window/SubjectText"))->getString(), "Gift");
  // A disabled button shows itself by no longer being bright.
  mail->setEnabledButton(false);
  EXPECT_FALSE(
      static_cast<BaseButtonNode*>(NodeDriver::findNode(mail, "Window/RecieveButton"))->getButton()->isBright());

  auto* message = loadWindow<MessageWindowLayer>("LayerWindowMessageLong.csb");
  message->setText(lines(3));
  EXPECT_GT(view(message)->getContentHeight(), 0.0f);

  auto* quest = loadWindow<DuelQuestWindowLayer>("LayerWindowDuelQuest.csb");
  quest->setText("Beat the boss");
  EXPECT_GT(view(quest)->getContentHeight(), 0.0f);

  auto* ticket = loadWindow<GachaUseTicketWindowLayer>("LayerWindowGachaUseTicket.csb");
  // The explanation holds colour markup, so this also runs tagged text through the view.
  ticket->setExplain("Uses <color=red>1</color> ticket");
  EXPECT_GT(view(ticket)->getContentHeight(), 0.0f);

  auto* article = loadWindow<ArticleWindowLayer>("LayerWindowArticleUsePoint.csb");
  article->setItemData(ItemData(5, ITEM_TYPE_1, "", "Ticket", "Draws one pack", "images/item/ticket.png", 1));
  EXPECT_GT(view(article)->getContentHeight(), 0.0f);
  // The price is written with a thousands separator: 1200 becomes 1,200.
  article->setPoint(1200);
  EXPECT_EQ(static_cast<engine::ui::Text*>(NodeDriver::findNode(article, "Window/ExchangeButton/Button/ValueNumber"))
                ->getString(),
            "1,200");

  auto* help = loadWindow<HelpWindowLayer>("LayerWindowHelp.csb");
  ASSERT_NE(help->getPageView(), nullptr);
  help->getPageView()->addPage(engine::Node::create());
  EXPECT_EQ(help->getPageView()->getPageCount(), 1);
  help->open();
  step(13);
  // Discards the opening sound, so only the button and the closing remain, two entries where the
  // document test has three.
  takeSounds();
  ASSERT_TRUE(NodeDriver::tap(help, "Window/CloseButton/Button"));
  EXPECT_EQ(takeSounds(), (Sounds{"se_002", "se_004b"}));
}
