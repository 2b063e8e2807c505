/*
 * Builds the text's node on the first getDisplayObject call, then counts time in update and queues
 * a request for its own removal.
 */
#include "Duel/Element/SkillText.h"

#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Engine/Node.h"
#include "Widget/Text/LabelUtil.h"

const char* const SkillText::CSB_FILE_PATH = "layer/display/LayerDisplayEffectLog.csb";

SkillText::SkillText(std::string text, float duration) : text_(std::move(text)), duration_(duration) {}

SkillText::~SkillText() = default;

engine::Node* SkillText::getDisplayObject() {
  if (node_) return node_.get();
  engine::Node* node = GameCSLoader::createNode(CSB_FILE_PATH);
  // A layout that fails to load is replaced by an empty node, so the calls below have something to
  // work on.
  if (!node) node = engine::Node::create();
  node_.reset(node);
  node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  node->setPosition(320, 568);
  if (engine::Node* frame = node->getChildByName("Frame")) setLabelString(frame->getChildByName("LabelText"), text_);
  return node;
}

void SkillText::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_ && node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

void SkillText::update(float dt) {
  // Tested before dt is added: with duration 1.0 and steps of 0.5, the third update sends the
  // request. done_ prevents a second one.
  if (node_ && !done_ && elapsed_ >= duration_) {
    done_ = true;
    auto* event = new DeleteScreenElementEvent(this);
    // A refused event still belongs to this method.
    if (!EventManager::getInstance()->queueEvent(event)) delete event;
  }
  elapsed_ += dt;
}
