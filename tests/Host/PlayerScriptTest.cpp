/*
 * Gives text to PlayerScript::parse and files to PlayerScript::load, then checks the steps they
 * produce or the error they report. A parsed script holds two separate lists: the blocks opened by
 * "on", each with its own steps, and the top-level steps in file order. Both calls return whether
 * they succeeded and fill the script and error objects passed in, so a failed assertion can print
 * the parser's reason.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "Host/PlayerScript.h"

using engine::PlayerScript;
using Kind = PlayerScript::Step::Kind;

namespace {

TEST(PlayerScriptTest, ReadsStepsAndBlocks) {
  // Besides the step forms, the sample covers a full-line and a trailing comment, an empty line,
  // indented steps, doubled spaces and a final line ending in \r\n.
  const std::string text =
      "# a player\n"
      "on scene TitleScene\n"
      "  keep tapping StartText   # until it hides\n"
      "end\n"
      "on window InputTextWindowLayer\n"
      "  type Window/TextField  ニック ネーム\n"
      "  tap OkButton\n"
      "end\n"
      "\n"
      "wait 1.5s\n"
      "wait 2\n"
      "tap\n"
      "picture home\n"
      "drag LayerBgCommonList 0 -450.5\n"
      "wait window NoticeWindowLayer\n"
      "wait scene MainScene\r\n";
  PlayerScript script;
  std::string error;
  ASSERT_TRUE(PlayerScript::parse(text, script, error)) << error;

  ASSERT_EQ(script.getBlocks().size(), 2u);
  const auto& title = script.getBlocks()[0];
  // False for a block opened with "on scene", true for one opened with "on window".
  EXPECT_FALSE(title.window);
  EXPECT_EQ(title.name, "TitleScene");
  ASSERT_EQ(title.steps.size(), 1u);
  EXPECT_EQ(title.steps[0].kind, Kind::KEEP_TAPPING);
  // The name stops before the trailing comment.
  EXPECT_EQ(title.steps[0].name, "StartText");
  const auto& input = script.getBlocks()[1];
  EXPECT_TRUE(input.window);
  ASSERT_EQ(input.steps.size(), 2u);
  EXPECT_EQ(input.steps[0].kind, Kind::TYPE);
  EXPECT_EQ(input.steps[0].name, "Window/TextField");
  EXPECT_EQ(input.steps[0].text, "ニック ネーム");  // the rest of the line, inner spaces kept
  // Lines count from 1 and include comments: "# a player" is 1, the first block takes 2 to 4, "on
  // window" is 5.
  EXPECT_EQ(input.steps[0].line, 6);

  const auto& steps = script.getSteps();
  // Steps inside the two blocks are not counted here.
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[0].kind, Kind::WAIT_SECONDS);
  EXPECT_FLOAT_EQ(steps[0].seconds, 1.5f);
  // The "s" after the number is optional.
  EXPECT_FLOAT_EQ(steps[1].seconds, 2.0f);
  EXPECT_EQ(steps[2].kind, Kind::TAP);
  // A tap without a path is valid and leaves the name empty.
  EXPECT_TRUE(steps[2].name.empty());
  EXPECT_EQ(steps[3].kind, Kind::PICTURE);
  EXPECT_EQ(steps[4].kind, Kind::DRAG);
  EXPECT_EQ(steps[4].name, "LayerBgCommonList");
  EXPECT_FLOAT_EQ(steps[4].dx, 0.0f);
  EXPECT_FLOAT_EQ(steps[4].dy, -450.5f);
  EXPECT_EQ(steps[5].kind, Kind::WAIT_WINDOW);
  EXPECT_EQ(steps[6].kind, Kind::WAIT_SCENE);
  // The carriage return that ended this line is not part of the name.
  EXPECT_EQ(steps[6].name, "MainScene");
}

TEST(PlayerScriptTest, NamesTheLineOfABadStep) {
  // Each pair is a script and a piece of the message it must give. The line named is that of the
  // faulty step; for a block never closed it is the line of its "on", not the end of the text. NaN
  // needs a case of its own because it compares false with any bound, so a check like "less than
  // zero" would let it pass.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wait scene\n", "line 1: wait scene needs one name"},
      {"tap A\nwait forever\n", "line 2: wait needs"},
      {"wait -1\n", "line 1: wait needs"},
      {"wait nan\n", "line 1: wait needs"},
      {"tap A B\n", "line 1: tap takes one node path"},
      {"type Field\n", "line 1: type needs a node path and a text"},
      {"keep Field\n", "line 1: keep tapping needs"},
      {"jump\n", "line 1: unknown step \"jump\""},
      {"drag List 0\n", "line 1: drag needs"},
      {"drag List 0 up\n", "line 1: drag needs"},
      {"drag List 0 5000\n", "line 1: drag needs"},
      {"on scene A\ntap B\n", "line 1: \"on\" block without \"end\""},
      {"on scene A\non window B\n", "line 2: \"on\" inside"},
      {"end\n", "line 1: \"end\" without \"on\""},
      {"on menu A\nend\n", "line 1: on needs"},
      {"tap every A/B\n", "line 1: tap every needs one node name"},
      {"tap every\n", "line 1: tap every needs one node name"},
      {"checkpoint now\n", "line 1: checkpoint takes nothing"},
      {"drag Card0 to\n", "line 1: drag needs"},
      {"drag Card0 to Card4 Card5\n", "line 1: drag needs"},
      {"tap if Close\n", "line 1: tap if shown needs one node path"},
      {"tap if shown\n", "line 1: tap if shown needs one node path"},
      {"tap if shown A B\n", "line 1: tap if shown needs one node path"},
  };
  for (const auto& [text, message] : cases) {
    PlayerScript script;
    std::string error;
    EXPECT_FALSE(PlayerScript::parse(text, script, error)) << text;
    // Searching for a part lets the parser word the rest of its message freely.
    EXPECT_NE(error.find(message), std::string::npos) << text << " gave: " << error;
  }
  PlayerScript script;
  std::string error;
  EXPECT_FALSE(PlayerScript::load("/nonexistent/script.txt", script, error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(PlayerScriptTest, TheShippedDefaultPlayerParses) {
  PlayerScript script;
  std::string error;
  // A step the parser refuses in the resource file fails here, with its line in the output.
  ASSERT_TRUE(PlayerScript::load(std::string(TARVO_RESOURCES_DIR) + "/scripts/default_player.txt", script, error))
      << error;
  const auto& steps = script.getSteps();
  // Its first checkpoint is the first home, where a run with --until MainScene ends.
  const auto checkpoint = std::find_if(steps.begin(), steps.end(),
                                       [](const PlayerScript::Step& s) { return s.kind == Kind::CHECKPOINT; });
  ASSERT_NE(checkpoint, steps.end());
  // The step before the checkpoint is read next, so the checkpoint must be neither the end
  // iterator nor the first step.
  ASSERT_NE(checkpoint, steps.begin());
  EXPECT_EQ((checkpoint - 1)->kind, Kind::WAIT_SCENE);
  EXPECT_EQ((checkpoint - 1)->name, "MainScene");
  // It ends back home after its duel.
  EXPECT_EQ(steps.back().kind, Kind::WAIT_SCENE);
  // The list cannot be empty here, since a checkpoint was found in it.
  EXPECT_EQ(steps.back().name, "MainScene");
}

}  // namespace

TEST(PlayerScriptTest, ADragNamesWhereItTakesAndWhereItLetsGo) {
  PlayerScript script;
  std::string error;
  ASSERT_TRUE(PlayerScript::parse("drag DeckEditCard0 to Board/DeckEditCard4\n", script, error)) << error;
  ASSERT_EQ(script.getSteps().size(), 1u);
  // The word "to" selects this kind instead of the one with offsets; the node taken goes into name
  // and the node to drop on into text.
  EXPECT_EQ(script.getSteps()[0].kind, Kind::DRAG_TO);
  EXPECT_EQ(script.getSteps()[0].name, "DeckEditCard0");
  EXPECT_EQ(script.getSteps()[0].text, "Board/DeckEditCard4");
}

TEST(PlayerScriptTest, ATapIfShownNamesItsNode) {
  PlayerScript script;
  std::string error;
  ASSERT_TRUE(PlayerScript::parse("tap if shown Window/CloseButton/Button\n", script, error)) << error;
  ASSERT_EQ(script.getSteps().size(), 1u);
  EXPECT_EQ(script.getSteps()[0].kind, Kind::TAP_IF_SHOWN);
  // The words "if shown" belong to the step, and the path keeps its slashes as one name.
  EXPECT_EQ(script.getSteps()[0].name, "Window/CloseButton/Button");
}
