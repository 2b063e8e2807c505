#pragma once

// One row of a growth table: the exp needed to reach a level.
class ExpData {
 public:
  ExpData(int expId, int level, int totalExp) : expId_(expId), level_(level), totalExp_(totalExp) {}

  int getExpId() const { return expId_; }
  int getLevel() const { return level_; }
  int getTotalExp() const { return totalExp_; }

  // A new copy; the caller owns it.
  ExpData* clone() const { return new ExpData(*this); }

 private:
  int expId_;
  int level_;
  int totalExp_;
};
