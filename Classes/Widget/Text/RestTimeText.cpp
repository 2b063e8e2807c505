/*
 * Turns an end date into a short text by trying days first, then hours, then a fixed text. The key
 * sets share this logic and differ in the system texts they name.
 */
#include "Widget/Text/RestTimeText.h"

#include "Core/SystemText.h"
#include "Core/TimeUtil.h"

const RestTimeText::Keys RestTimeText::RANK_BATTLE = {
    "ST_MSG_INFO_RANK_BATTLE_DATE_REST", "ST_MSG_INFO_RANK_BATTLE_HOUR_REST", "ST_MSG_INFO_RANK_BATTLE_SOON"};
const RestTimeText::Keys RestTimeText::EVENT_BATTLE_ENTRY = {"ST_MSG_INFO_EVENT_BATTLE_ENTRY_DATE_REST",
                                                             "ST_MSG_INFO_EVENT_BATTLE_ENTRY_HOUR_REST",
                                                             "ST_MSG_INFO_EVENT_BATTLE_ENTRY_SOON"};
const RestTimeText::Keys RestTimeText::EVENT_BATTLE = {
    "ST_MSG_INFO_EVENT_BATTLE_DATE_REST", "ST_MSG_INFO_EVENT_BATTLE_HOUR_REST", "ST_MSG_INFO_EVENT_BATTLE_SOON"};
const RestTimeText::Keys RestTimeText::PLAIN = {"ST_MSG_INFO_DATE_REST", "ST_MSG_INFO_HOUR_REST", "ST_MSG_INFO_SOON"};

bool RestTimeText::make(const std::string& date, const Keys& keys, std::string& text) {
  const int days = TimeUtil::getTimeLeftDay(date);
  // 366 days left gives false, 365 gives the days text, and 0 days with 5 hours left gives the
  // hours text. Below one hour the fixed text is used, which takes no number.
  if (days >= NO_END_DAYS) return false;
  if (days >= 1) {
    text = SystemText::getWithFormat(keys.days, days);
    return true;
  }
  const int hours = TimeUtil::getTimeLeftHour(date);
  text = hours >= 1 ? SystemText::getWithFormat(keys.hours, hours) : SystemText::get(keys.soon);
  return true;
}
