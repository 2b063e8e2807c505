/*
 * Shows a card cut-in for a set duration and then asks for its own removal. The constructor picks
 * the layout by side and puts the card picture in it, getDisplayObject starts the entry animation,
 * and update steps from showing to leaving to done. The steps follow elapsed time and not the
 * animations, so a layout without them still leaves on schedule.
 */
#include "Duel/Element/SkillCutin.h"

#include "Core/EventManager.h"
#include "Core/DeleteScreenElementEvent.h"
#include "Core/GameCSLoader.h"
#include "Core/SystemText.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"
#include "Widget/Card/CardUtil.h"
#include "Widget/Text/LabelUtil.h"

const char* const SkillCutin::CSB_FILE_PATH_HOME = "layer/window/LayerWindowCutInHome.csb";
const char* const SkillCutin::CSB_FILE_PATH_AWAY = "layer/window/LayerWindowCutInAway.csb";
const char* const SkillCutin::ANIMATION_NAME_IN = "CutIn";
const char* const SkillCutin::ANIMATION_NAME_OUT = "CutOut";

SkillCutin::SkillCutin(DuelSide side, CutinType type, CardData* card, float duration) : duration_(duration) {
  const char* path = side == DUEL_SIDE_HOME ? CSB_FILE_PATH_HOME : CSB_FILE_PATH_AWAY;
  engine::Node* node = GameCSLoader::createNode(path);
  if (!node) node = engine::Node::create();
  node_.reset(node);
  node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  node->setPosition(320, 568);
  if (engine::Node* window = node->getChildByName("Window")) {
    const auto kind = type == CUTIN_TYPE_1 ? CardData::RESOURCE_TYPE_CARD_ZOOM : CardData::RESOURCE_TYPE_CUTIN;
    engine::Node* image = window->getChildByName("Image");
    // The picture is created only when there is an Image node to hold it; a layout without one
    // just shows no card.
    if (engine::Sprite* picture = image ? CardUtil::createCardImage(card, kind) : nullptr) {
      picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      picture->setPosition(0, 0);
      image->addChild(picture);
    }
    if (engine::Node* board = window->getChildByName("Board")) {
      setLabelString(board->getChildByName("Text"), SystemText::get("ST_MSG_CUTIN_TEXT"));
    }
  }
  if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path)) {
    timeline_.reset(timeline);
    node->runAction(timeline);
  }
}

SkillCutin::~SkillCutin() = default;

engine::Node* SkillCutin::getDisplayObject() {
  // Every call restarts the entry animation, so this is meant for the moment the element is put on
  // screen, not as a plain getter.
  playAnimation(ANIMATION_NAME_IN);
  return node_.get();
}

void SkillCutin::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

void SkillCutin::playAnimation(const std::string& name) {
  if (timeline_ && timeline_->IsAnimationInfoExists(name)) timeline_->play(name, false);
}

void SkillCutin::update(float dt) {
  if (state_ == STATE_SHOWING) {
    // The exit starts OUT_LEAD_TIME before the end, leaving the exit animation that long to play
    // before removal is requested.
    if (duration_ - OUT_LEAD_TIME <= elapsed_) {
      playAnimation(ANIMATION_NAME_OUT);
      state_ = STATE_LEAVING;
    }
  } else if (state_ == STATE_LEAVING) {
    if (duration_ <= elapsed_) {
      // Removal goes through the event queue, so this object is not deleted inside its own update.
      // A refused event still belongs to the caller and is deleted here.
      auto* event = new DeleteScreenElementEvent(this);
      if (!EventManager::getInstance()->queueEvent(event)) delete event;
      // Set even when the queue refused the event, so the request is made once at most.
      state_ = STATE_DONE;
    }
  }
  // Time is added after the checks, so a frame's dt first counts in the next call. At most one
  // state change happens per call, so even a very long frame passes through leaving before done.
  elapsed_ += dt;
}
