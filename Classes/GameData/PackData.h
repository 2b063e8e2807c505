#pragma once

#include <memory>
#include <string>

#include "GameData/TitleData.h"

// A card pack; owns its title.
class PackData {
 public:
  PackData() = default;
  // The title becomes owned by the pack.
  PackData(int packId, TitleData* titleData, int seqNo, const std::string& packName, bool canDecomposition,
           int holdCardCount, int registCardTypeCount, int order, const std::string& graphics);

  int getPackId() const { return packId_; }
  TitleData* getTitleData() const { return titleData_.get(); }
  int getSeqNo() const { return seqNo_; }
  const std::string& getPackName() const { return packName_; }
  const std::string& getGraphics() const { return graphics_; }
  int getOrder() const { return order_; }
  bool canDecomposition() const { return canDecomposition_; }
  int getHoldCardCount() const { return holdCardCount_; }
  int getRegistCardTypeCount() const { return registCardTypeCount_; }

  // Title identifier followed by the two-digit pack number.
  static std::string createPackIdentifier(const std::string& titleIdentifier, int seqNo);
  std::string getPackIdentifier() const;

  // A new copy with a copy of the title; the caller owns it.
  PackData* clone() const;

 private:
  int packId_ = -1;
  std::unique_ptr<TitleData> titleData_;
  int seqNo_ = -1;
  std::string packName_;
  std::string graphics_;
  int order_ = -1;
  bool canDecomposition_ = false;
  int holdCardCount_ = -1;
  int registCardTypeCount_ = -1;
};
