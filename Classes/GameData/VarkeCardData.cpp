#include "GameData/VarkeCardData.h"

VarkeCardData::VarkeCardData() { setType(CARD_TYPE_VARKE); }

VarkeCardData::VarkeCardData(int cardId, int subspeciesNo, PackData* packData, Rarity rarity, int seqNo,
                             const std::string& name, int cost, SkillSetData* skillSetData, int decompositionExp,
                             bool hasCutin, int holdCount, bool isLock, bool isView)
    : CardData(cardId, subspeciesNo, packData, rarity, seqNo, CARD_TYPE_VARKE, cost, skillSetData, decompositionExp,
               hasCutin, holdCount, isLock, isView),
      name_(name) {}

VarkeCardData::~VarkeCardData() = default;

VarkeCardData* VarkeCardData::clone() const { return new VarkeCardData(*this); }
