/*
 * Shows a side's single Varke card as a blank back or as its real picture, depending on open_.
 * Opening or closing swaps the whole sprite, so code that changes the state must fetch getSprite()
 * again afterwards. Both the constructor and applyState set the status before making the skill
 * icon, and settle the icon's visibility last through enableInput.
 */
#include "Duel/Card/InDuelVarkeCard.h"

#include "Engine/Sprite.h"
#include "GameData/Record/FieldInfo.h"
#include "Widget/Card/CardUtil.h"

const char* const InDuelVarkeCard::BLANK_FRAME_NAME = "images/parts/card/p_blank_varke.png";

InDuelVarkeCard::InDuelVarkeCard(FieldInfo& record) : InDuelVarkeCard(record, VarkeCardData::deserialize(record)) {}

// Takes ownership of cardData. open_ is set in the initializer list because createCardSprite()
// reads it; any is_open above zero counts as open.
InDuelVarkeCard::InDuelVarkeCard(FieldInfo& record, VarkeCardData* cardData)
    : InDuelCard(record), cardData_(cardData), open_(record.is_open > 0) {
  setActiveSkillStatus(initialSkillStatus(*cardData_, record));
  setSprite(createCardSprite());
  getSprite()->setPosition(getFixedPosition(getSide()));
  if (getSide() == DUEL_SIDE_HOME && getActiveSkillStatus() != ACTIVE_SKILL_STATUS_NONE) replaceSkillIcon(true);
  enableInput(isInputEnabled());
}

InDuelVarkeCard::~InDuelVarkeCard() = default;

void InDuelVarkeCard::applyState(const FieldInfo& record) {
  InDuelCard::applyState(record);
  // Runs before the position and skill icon are set, since it may put a new sprite in place and
  // both belong on that one.
  setOpen(record.is_open > 0);
  getSprite()->setPosition(getFixedPosition(getSide()));
  setActiveSkillStatus(initialSkillStatus(*cardData_, record));
  if (getSide() == DUEL_SIDE_HOME && getActiveSkillStatus() != ACTIVE_SKILL_STATUS_NONE) replaceSkillIcon(true);
  enableInput(false);
}

engine::Vec2 InDuelVarkeCard::getFixedPosition(DuelSide side) {
  return side == DUEL_SIDE_HOME ? engine::Vec2(558, 722) : engine::Vec2(558, 958);
}

engine::Sprite* InDuelVarkeCard::createCardSprite() const {
  if (open_) return CardUtil::createCardImage(cardData_.get(), CardData::RESOURCE_TYPE_CARD);
  return engine::Sprite::createWithSpriteFrameName(BLANK_FRAME_NAME);
}

void InDuelVarkeCard::enableInput(bool enable) {
  setInputEnabled(enable);
  if (getSkillIcon()) getSkillIcon()->setVisible(enable);
}

engine::Sprite* InDuelVarkeCard::createSkillSprite(ActiveSkillStatus status) const {
  return createSkillSpriteAt(status, engine::Vec2(-6, 55));
}

// open_ changes before createCardSprite() is called, which picks the picture by it.
void InDuelVarkeCard::setOpen(bool open) {
  if (open == open_) return;
  open_ = open;
  engine::Sprite* old = getSprite();
  if (!old) return;
  engine::Node* parent = old->getParent();
  const engine::Vec2 position = old->getPosition();
  // The press marker is a child of the old sprite, so it is removed while that sprite is still the
  // card's own.
  setPress(false);
  // The new sprite takes over the old one's place, and the old one stays alive until it is off.
  RetainedRef<engine::Sprite> keep;
  keep.reset(old);
  setSprite(createCardSprite());
  engine::Sprite* sprite = getSprite();
  sprite->setPosition(position);
  moveSkillIconTo(sprite);
  // A card not yet added to the board has no parent; then only the sprite is swapped, and whoever
  // adds it later uses the new one.
  if (parent) {
    old->removeFromParent();
    parent->addChild(sprite, getZOrder());
  }
}
