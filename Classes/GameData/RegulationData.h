#pragma once

struct MatchModeInfo;

// Deck limits of a match mode; -1 means no limit.
class RegulationData {
 public:
  RegulationData(int allowDifferentTitle, int titleId, int costFrom, int costTo, int rangeFrom, int rangeTo,
                 int rarityFrom, int rarityTo);
  // Only the title flag, with the cost limited to 50.
  explicit RegulationData(int allowDifferentTitle);
  // The regulation fields of a match mode; null gives RegulationData(0).
  explicit RegulationData(const MatchModeInfo* matchMode);

  int getAllowDifferentTitle() const { return allowDifferentTitle_; }
  int getTitleId() const { return titleId_; }
  int getCostFrom() const { return costFrom_; }
  int getCostTo() const { return costTo_; }
  // Set bounds are clamped to the ranges 1..3 and the folded rarities 1..4.
  int getRangeFrom() const { return clampLimit(rangeFrom_, 1, 3); }
  int getRangeTo() const { return clampLimit(rangeTo_, 1, 3); }
  int getRarityFrom() const { return clampLimit(rarityFrom_, 1, 4); }
  int getRarityTo() const { return clampLimit(rarityTo_, 1, 4); }

  static const int DEFAULT_COST_TO = 50;

 private:
  static int clampLimit(int value, int low, int high);

  int allowDifferentTitle_;
  int titleId_;
  int costFrom_;
  int costTo_;
  int rangeFrom_;
  int rangeTo_;
  int rarityFrom_;
  int rarityTo_;
};
