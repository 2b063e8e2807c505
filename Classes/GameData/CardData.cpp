/*
 * Holds the data common to all cards, builds card numbers and derives picture file names from
 * them. A card may carry a skill set that has only its levels, together with a pending skill set
 * id. The first access that needs the skills themselves goes through readSkills, which fills the
 * set from the local database and clears the id. Level queries skip that step.
 */
#include "GameData/CardData.h"

#include <cstdio>

#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"

CardData::CardData(int cardId, int subspeciesNo, PackData* packData, Rarity rarity, int seqNo, CardType type, int cost,
                   SkillSetData* skillSetData, int decompositionExp, bool hasCutin, int holdCount, bool isLock,
                   bool isView)
    : cardId_(cardId),
      subspeciesNo_(subspeciesNo),
      packData_(packData),
      rarity_(rarity),
      seqNo_(seqNo),
      type_(type),
      cost_(cost),
      skillSetData_(skillSetData),
      decompositionExp_(decompositionExp),
      hasCutin_(hasCutin),
      holdCount_(holdCount),
      isLock_(isLock),
      isView_(isView) {}

// The pack and skill set are cloned because each card deletes its own. The pending id is copied
// too, so a copy of a card with unread skills reads them into its own set later.
CardData::CardData(const CardData& other)
    : cardId_(other.cardId_),
      subspeciesNo_(other.subspeciesNo_),
      packData_(other.packData_ ? other.packData_->clone() : nullptr),
      rarity_(other.rarity_),
      seqNo_(other.seqNo_),
      type_(other.type_),
      cost_(other.cost_),
      skillSetData_(other.skillSetData_ ? other.skillSetData_->clone() : nullptr),
      skillsToRead_(other.skillsToRead_),
      decompositionExp_(other.decompositionExp_),
      hasCutin_(other.hasCutin_),
      holdCount_(other.holdCount_),
      isLock_(other.isLock_),
      isView_(other.isView_) {}

CardData::~CardData() = default;

Rarity CardData::getConvertRarity() const {
  switch (rarity_) {
    case RARITY_DIGITAL:
      return RARITY_COMMON;
    case RARITY_PROMOTION:
      return RARITY_UNCOMMON;
    case RARITY_SPECIAL:
      return RARITY_SUPER_RARE;
    default:
      return rarity_;
  }
}

// Callable from const getters because the pending id is mutable and the set is changed through its
// pointer. Without a set nothing is read and the id stays pending.
void CardData::readSkills() const {
  if (skillsToRead_ < 0 || !skillSetData_) return;
  const int skillsetId = skillsToRead_;
  // Read once, whatever the outcome: a failed read leaves the levels without skills.
  skillsToRead_ = -1;
  ClientDatabaseManager::getInstance()->readSkills(*skillSetData_, skillsetId);
}

SkillSetData* CardData::getSkillSetData() const {
  readSkills();
  return skillSetData_.get();
}

// The call to getSkillSetData loads pending skills before the set is asked; testing skillSetData_
// alone would miss them.
bool CardData::hasActiveSkill() const { return getSkillSetData() && skillSetData_->hasActiveSkill(); }

// Answers from the set without reading the skills, so showing levels in a list costs no database
// access.
int CardData::getMaxSkillLevel() const { return skillSetData_ ? skillSetData_->getMaxSkillLevel() : -1; }

int CardData::getCurrentSkillLevel() const { return skillSetData_ ? skillSetData_->getCurrentSkillLevel() : -1; }

bool CardData::isMaxSkillLevel() const { return skillSetData_ && skillSetData_->isMaxSkillLevel(); }

std::string CardData::getSkillText() const { return getSkillSetData() ? skillSetData_->getSkillText() : std::string(); }

void CardData::addSkill(SkillData* skill) {
  // Pending skills come in first, so the new one joins the full set.
  readSkills();
  if (!skillSetData_) skillSetData_.reset(new SkillSetData());
  skillSetData_->addSkill(skill);
}

void CardData::removeSkill(SkillData* skill) {
  readSkills();
  if (!skillSetData_) {
    // The skill was handed over to this card, so it is freed even when there is no set to remove
    // it from.
    delete skill;
    return;
  }
  skillSetData_->removeSkill(skill);
  // Resetting an emptied set makes hasSkill() false and the level getters return -1.
  if (skillSetData_->getSkillCount() == 0) skillSetData_.reset();
}

// With pack "X" and number 7, a special card gives "X-007SP", a promotional one "X-P07", a digital
// one "X-D07" and the others "X-007". The rarity is tested first, so those three kinds ignore the
// subspecies number.
std::string CardData::createCardNo(const std::string& packIdentifier, Rarity rarity, int seqNo, int subspeciesNo) {
  char part[32];
  if (rarity == RARITY_SPECIAL) {
    std::snprintf(part, sizeof(part), "%03dSP", seqNo);
  } else if (rarity == RARITY_PROMOTION) {
    std::snprintf(part, sizeof(part), "P%02d", seqNo);
  } else if (rarity == RARITY_DIGITAL) {
    std::snprintf(part, sizeof(part), "D%02d", seqNo);
  } else if (subspeciesNo <= 0) {
    std::snprintf(part, sizeof(part), "%03d", seqNo);
  } else {
    // Subspecies 1 becomes 'A' (64 + 1) and 2 becomes 'B', as in "007B"; only 1 to 26 give capital
    // letters.
    std::snprintf(part, sizeof(part), "%03d%c", seqNo, static_cast<char>(64 + subspeciesNo));
  }
  return packIdentifier + "-" + part;
}

std::string CardData::createCardNo(const std::string& titleIdentifier, int packSeqNo, Rarity rarity, int seqNo,
                                   int subspeciesNo) {
  return createCardNo(PackData::createPackIdentifier(titleIdentifier, packSeqNo), rarity, seqNo, subspeciesNo);
}

std::string CardData::getCardNo() const {
  if (!packData_) return "";
  return createCardNo(packData_->getPackIdentifier(), rarity_, seqNo_, subspeciesNo_);
}

std::string CardData::createResourcePath(const std::string& cardNo, ResourceType type) {
  return ResourceManager::getCardResourceFilePath(createResourceFileName(cardNo, type));
}

// The path depends on the card number, so rarity, sequence number and subspecies together select
// the picture.
std::string CardData::getResourcePath(ResourceType type) const { return createResourcePath(getCardNo(), type); }

std::string CardData::createResourceFileName(const std::string& cardNo, ResourceType type) {
  switch (type) {
    case RESOURCE_TYPE_CARD:
      return cardNo + "_m_f.png";
    case RESOURCE_TYPE_CARD_ZOOM:
      return cardNo + "_e_f.png";
    case RESOURCE_TYPE_CUTIN:
      return cardNo + "_c.png";
    default:
      return "";
  }
}
