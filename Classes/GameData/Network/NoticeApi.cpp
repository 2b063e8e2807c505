/*
 * Sends the two notice calls and bends their answers to the player's tutorial step. Each request
 * passes its endpoint name, record, callback and a filter to requestEndpoint, and the filters edit
 * the answer in place. filterStatus also writes the step into the shared UserData; filterConfirm
 * only reads it there, so a status answer decides how later confirm answers are trimmed.
 */
#include "GameData/Network/NoticeApi.h"

#include "GameData/GameDataManager.h"
#include "GameData/GameDataType.h"

NoticeApi* NoticeApi::s_instance = nullptr;

NoticeApi* NoticeApi::getInstance() { return createInstance(s_instance); }

int NoticeApi::requestStatus(NoticeStatusRequestData& data,
                             std::function<void(const NoticeStatusResponseData&)> callback) {
  return requestEndpoint<NoticeStatusResponseData>("status", data, std::move(callback), &NoticeApi::filterStatus);
}

int NoticeApi::requestConfirm(NoticeConfirmRequestData& data,
                              std::function<void(const NoticeConfirmResponseData&)> callback) {
  return requestEndpoint<NoticeConfirmResponseData>("confirm", data, std::move(callback), &NoticeApi::filterConfirm);
}
namespace {

// Compared with the whole notice body, so a text that differs by one character is not recognised
// as the reward notice.
const char* const kTutorialRewardNotice =
    "チュートリアルクリア報酬がプレゼントボックスに送られました。プレゼントボックスを確認してみてください。";

}  // namespace

void NoticeApi::filterStatus(NoticeStatusResponseData& data) {
  UserData* user = GameDataManager::getInstance()->getUserData();
  // A failed answer carries no step of the player's; storing its default 0 would send a
  // finished player back to registration.
  if (data.code == NetworkClient::CODE_SUCCESS) user->setTutorialStep(data.tutorial_step);
  // Read back from UserData and not from data, so a failed answer is trimmed by the step stored
  // last.
  const int step = user->getTutorialStep();
  if (step == TUTORIAL_STEP_FIRST_DUEL || step == TUTORIAL_STEP_SECOND_DUEL || step == TUTORIAL_STEP_PACK ||
      step == TUTORIAL_STEP_DECK) {
    data.message_check_count = 0;
    data.friend_check_count = 0;
  } else if (step == TUTORIAL_STEP_PRESENT) {
    data.friend_check_count = 0;
    // Ends up with the first reward notice or nothing; the loop stops at a match, so duplicates
    // are dropped.
    std::vector<NoticeMessageData> kept;
    for (const auto& notice : data.notices) {
      if (notice.body == kTutorialRewardNotice) {
        kept.push_back(notice);
        break;
      }
    }
    // Worked out before kept is moved away: a list without the reward notice gives 1 and no
    // notices, a list of three with it gives 0 and one notice.
    data.message_check_count = kept.empty() ? 1 : 0;
    data.notices = std::move(kept);
  }
}

void NoticeApi::filterConfirm(NoticeConfirmResponseData& data) {
  const int step = GameDataManager::getInstance()->getUserData()->getTutorialStep();
  // Caps the count during the present step: 3 becomes 1, while 0 stays 0.
  if (step == TUTORIAL_STEP_PRESENT && data.message_check_count > 0) data.message_check_count = 1;
}
