#pragma once

#include <memory>
#include <string>

#include "GameData/GameDataType.h"
#include "GameData/PackData.h"
#include "GameData/SkillSetData.h"

// A card of either kind; owns its pack (with its title) and its skill set.
class CardData {
 public:
  enum ResourceType : int {
    RESOURCE_TYPE_CARD = 0,
    RESOURCE_TYPE_CARD_ZOOM = 1,
    RESOURCE_TYPE_CUTIN = 2,
  };

  CardData() = default;
  // The pack and the skill set become owned by the card.
  CardData(int cardId, int subspeciesNo, PackData* packData, Rarity rarity, int seqNo, CardType type, int cost,
           SkillSetData* skillSetData, int decompositionExp, bool hasCutin, int holdCount, bool isLock, bool isView);
  virtual ~CardData();

  CardData& operator=(const CardData&) = delete;

  virtual std::string getCardName() const = 0;

  int getCardId() const { return cardId_; }
  int getSubspeciesNo() const { return subspeciesNo_; }
  PackData* getPackData() const { return packData_.get(); }
  Rarity getRarity() const { return rarity_; }
  // Digital, promotional and special cards fold into the four normal rarities.
  Rarity getConvertRarity() const;
  int getSeqNo() const { return seqNo_; }
  CardType getType() const { return type_; }
  int getCost() const { return cost_; }
  int getDecompositionExp() const { return decompositionExp_; }
  bool hasCutin() const { return hasCutin_; }
  int getHoldCount() const { return holdCount_; }
  void setHoldCount(int count) { holdCount_ = count; }
  bool isLock() const { return isLock_; }
  void setLock(bool lock) { isLock_ = lock; }
  bool isView() const { return isView_; }

  // Skill access; a card without a skill set answers as having none.
  SkillSetData* getSkillSetData() const;
  bool hasSkill() const { return skillSetData_ != nullptr; }
  bool hasActiveSkill() const;
  int getMaxSkillLevel() const;
  int getCurrentSkillLevel() const;
  bool isMaxSkillLevel() const;
  std::string getSkillText() const;
  // Both take ownership of the passed skill; removing the last skill drops the set.
  void addSkill(SkillData* skill);
  void removeSkill(SkillData* skill);

  // A card read for a list holds its skill levels only: the skills of that skill set are read from the
  // local database the first time they are asked for (a detail window, the duel), not while the list is read.
  void setSkillsToRead(int skillsetId) { skillsToRead_ = skillsetId; }
  bool hasSkillsToRead() const { return skillsToRead_ >= 0; }

  static std::string createCardNo(const std::string& packIdentifier, Rarity rarity, int seqNo, int subspeciesNo);
  static std::string createCardNo(const std::string& titleIdentifier, int packSeqNo, Rarity rarity, int seqNo,
                                  int subspeciesNo);
  // "" for a card without a pack.
  std::string getCardNo() const;

  // The picture's file name: the card number and a suffix per resource type ("" for unknown types).
  static std::string createResourceFileName(const std::string& cardNo, ResourceType type);
  // The picture's path below the download root ("" when there is none).
  static std::string createResourcePath(const std::string& cardNo, ResourceType type);
  std::string getResourcePath(ResourceType type) const;

  // A new deep copy; the caller owns it.
  virtual CardData* clone() const = 0;

 protected:
  // Deep copy of the common part.
  CardData(const CardData& other);

  void setType(CardType type) { type_ = type; }

 private:
  void readSkills() const;

  int cardId_ = -1;
  int subspeciesNo_ = -1;
  std::unique_ptr<PackData> packData_;
  Rarity rarity_ = RARITY_NONE;
  int seqNo_ = -1;
  CardType type_ = CARD_TYPE_NONE;
  int cost_ = -1;
  std::unique_ptr<SkillSetData> skillSetData_;
  mutable int skillsToRead_ = -1;
  int decompositionExp_ = -1;
  bool hasCutin_ = false;
  int holdCount_ = -1;
  bool isLock_ = false;
  bool isView_ = false;
};
