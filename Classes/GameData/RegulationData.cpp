#include "GameData/RegulationData.h"

#include "GameData/Record/MatchModeInfo.h"

RegulationData::RegulationData(int allowDifferentTitle, int titleId, int costFrom, int costTo, int rangeFrom,
                               int rangeTo, int rarityFrom, int rarityTo)
    : allowDifferentTitle_(allowDifferentTitle),
      titleId_(titleId),
      costFrom_(costFrom),
      costTo_(costTo),
      rangeFrom_(rangeFrom),
      rangeTo_(rangeTo),
      rarityFrom_(rarityFrom),
      rarityTo_(rarityTo) {}

RegulationData::RegulationData(int allowDifferentTitle)
    : RegulationData(allowDifferentTitle, -1, -1, DEFAULT_COST_TO, -1, -1, -1, -1) {}

int RegulationData::clampLimit(int value, int low, int high) {
  if (value == -1) return -1;
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

RegulationData::RegulationData(const MatchModeInfo* m)
    : RegulationData(m ? RegulationData(m->allow_different_title, m->title_id, m->cost_from, m->cost_to, m->range_from,
                                        m->range_to, m->rarity_from, m->rarity_to)
                       : RegulationData(0)) {}
