/*
 * Fills a result layout entirely in the constructor and then waits for OK, which opens the main
 * scene. The window type picks the layout, and parts are looked up by name. A missing panel, frame
 * or button is skipped, so both layouts go through the same code.
 */
#include "Duel/Window/DuelResultWindow.h"

#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "Duel/Element/DuelUserPanel.h"
#include "Engine/Node.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Text/LabelUtil.h"

const char* const DuelResultWindow::RANK_CSB_FILE_PATH = "layer/window/LayerWindowResultRank.csb";
const char* const DuelResultWindow::FREE_CSB_FILE_PATH = "layer/window/LayerWindowResultFree.csb";

DuelResultWindow::DuelResultWindow(WindowType type, Winner winner, UserDataLite* home, UserDataLite* away, int,
                                   std::string scoreName, int score) {
  setWindowNode(GameCSLoader::createNode(type == WINDOW_TYPE_RANK ? RANK_CSB_FILE_PATH : FREE_CSB_FILE_PATH),
                "DuelResultWindow");
  // Each side is compared with the winner separately, so under WINNER_NONE neither panel is marked
  // as won and both get serial number 2.
  setUserData(getWindowPart("HomeUser"), home, winner == WINNER_HOME);
  setUserData(getWindowPart("AwayUser"), away, winner == WINNER_AWAY);
  // Depends on the frame being found, not on the window type; the score is ignored where the
  // layout has no such frame.
  if (engine::Node* frame = getWindowPart("RankFrame")) {
    setLabelString(frame->getChildByName("LabelText"), scoreName);
    setLabelString(frame->getChildByName("RankPointText"), formatScore(score));
  }
  okButton_ = dynamic_cast<BaseButtonNode*>(getWindowPart("OkButton"));
  if (okButton_) okButton_->setClickCallback([this](BaseButtonNode*) { onOk(); });
}

DuelResultWindow::~DuelResultWindow() = default;

std::string DuelResultWindow::formatScore(int score) {
  // Only the plus has to be added, since to_string() writes the minus itself: 15 gives "+15", 0
  // gives "+0" and -8 gives "-8".
  return score >= 0 ? "+" + std::to_string(score) : std::to_string(score);
}

void DuelResultWindow::setUserData(engine::Node* panel, UserDataLite* user, bool won) {
  if (!panel || !user) return;
  DuelUserPanel::fill(panel, user);
  if (auto* result = dynamic_cast<BaseSerialNode*>(panel->getChildByName("ResultSerial"))) {
    result->setNumber(won ? 1 : 2);
  }
}

void DuelResultWindow::onOk() {
  // A second click before the scene has changed would otherwise request the main scene again.
  if (okDone_) return;
  okDone_ = true;
  SceneRouter::open(SceneId::Main);
}

void DuelResultWindow::setEnable(bool enable) {
  // Affects the OK button alone, and may be called even if the layout has none.
  if (okButton_) okButton_->setEnabled(enable);
}
