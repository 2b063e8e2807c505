#include <gtest/gtest.h>

#include <string>

#include "Scene/Home/PresentBoxScene.h"

// A reward's name is the server's text: whatever it holds is shown as it is, and the amount goes where
// the format "%s × %d" puts it.
TEST(PresentRewardTextTest, TheNameIsPutInAsItStands) {
  struct Case {
    std::string name;
    int amount;
    std::string line;
  } cases[] = {
      {"Pack", 3, "Pack × 3"},
      {"Pack %d off", 3, "Pack %d off × 3"},
      {"%s", 10, "%s × 10"},
      {"", 1, " × 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PresentBoxScene::createRewardTag("images/item/x.png", c.name, c.amount),
              "\n<image=images/item/x.png data=data1:data2>" + c.line + "\n")
        << c.name;
  }
}
