/*
 * Writes player or deck values into named parts of "HeaderSprite". Loading caches that sprite and
 * fills in the player's values; the regulation mark, card counts and cost wait for their own
 * setters. The setters go through getPart(), so a part that the current layout lacks is skipped,
 * which lets one class serve both layouts.
 */
#include "Widget/Layer/HeaderLayer.h"

#include "Core/MoneyString.h"
#include "GameData/GameDataManager.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseSerialNode.h"

const char* const HeaderLayer::CSB_FILE_PATH = "layer/header/LayerHeader.csb";
const char* const HeaderLayer::CONSTRUCT_DECK_CSB_FILE_PATH = "layer/header/LayerHeaderConstructDeck.csb";

void HeaderLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  // Must precede updateValue(), since getPart() finds nothing while this pointer is null.
  m_headerSprite = getChildByName("HeaderSprite");
  updateValue();
}

// Reads the record once per call, so call it again after the record changes.
void HeaderLayer::updateValue() {
  const UserData* user = GameDataManager::getInstance()->getUserData();
  setPlayerName(user->getUserName());
  setPlayerRank(user->getRank());
  setMedalNum(user->getMedal());
  setExpNum(user->getExp());
  setJemNum(user->getGem());
}

engine::Node* HeaderLayer::getPart(const std::string& name) const {
  return m_headerSprite ? m_headerSprite->getChildByName(name) : nullptr;
}

void HeaderLayer::setPartText(const std::string& name, const std::string& text) const {
  // The cast gives null both for a missing part and for one that is no text.
  if (auto* label = dynamic_cast<engine::ui::Text*>(getPart(name))) label->setString(text);
}

void HeaderLayer::setPlayerName(const std::string& name) { setPartText("NameText", name); }

void HeaderLayer::setPlayerRank(int rank) {
  if (auto* serial = dynamic_cast<BaseSerialNode*>(getPart("SerialPlayerRank"))) serial->setNumber(rank);
}

void HeaderLayer::setRegulationMark(bool on) {
  if (auto* serial = dynamic_cast<BaseSerialNode*>(getPart("RegulationSerial"))) serial->setNumber(on ? 1 : 0);
}

void HeaderLayer::setMedalNum(int n) { setPartText("MedalNumber", MoneyString(n).getString()); }
void HeaderLayer::setExpNum(int n) { setPartText("ExpNumber", MoneyString(n).getString()); }
void HeaderLayer::setJemNum(int n) { setPartText("JemNumber", MoneyString(n).getString()); }
void HeaderLayer::setCharacterCardCount(int n) { setPartText("CharaCardNumber", std::to_string(n)); }
void HeaderLayer::setVarkeCardCount(int n) { setPartText("VarkeCardNumber", std::to_string(n)); }

void HeaderLayer::setTotalCost(int n) {
  engine::Node* cost = getPart("CostNumber");
  if (!cost) return;
  setPartText("CostNumber", std::to_string(n));
  // White is set explicitly so that the label recovers from red: 51 shows red, 50 white again.
  cost->setColor(n > MAX_TOTAL_COST ? engine::Color3B::RED : engine::Color3B::WHITE);
}
