/*
 * Builds packs, their identifiers and their copies. The title pointer may be null, and both
 * getPackIdentifier and clone check for that.
 */
#include "GameData/PackData.h"

#include <cstdio>

// The parameters are in a different order from the members: graphics comes last here but is
// initialised fifth, following the declaration.
PackData::PackData(int packId, TitleData* titleData, int seqNo, const std::string& packName, bool canDecomposition,
                   int holdCardCount, int registCardTypeCount, int order, const std::string& graphics)
    : packId_(packId),
      titleData_(titleData),
      seqNo_(seqNo),
      packName_(packName),
      graphics_(graphics),
      order_(order),
      canDecomposition_(canDecomposition),
      holdCardCount_(holdCardCount),
      registCardTypeCount_(registCardTypeCount) {}

// Two digits are a minimum, not a limit: 3 gives 03, 12 gives 12 and 123 gives 123. The 16 bytes
// hold any 32-bit int with its sign and end mark.
std::string PackData::createPackIdentifier(const std::string& titleIdentifier, int seqNo) {
  char buf[16];
  std::snprintf(buf, sizeof(buf), "%02d", seqNo);
  return titleIdentifier + buf;
}

// Without a title only the number is left, such as 03.
std::string PackData::getPackIdentifier() const {
  return createPackIdentifier(titleData_ ? titleData_->getIdentifier() : std::string(), seqNo_);
}

// The title is cloned because two packs owning one pointer would both delete it.
PackData* PackData::clone() const {
  return new PackData(packId_, titleData_ ? titleData_->clone() : nullptr, seqNo_, packName_, canDecomposition_,
                      holdCardCount_, registCardTypeCount_, order_, graphics_);
}
