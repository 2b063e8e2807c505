/*
 * Sends the present box requests and adjusts three of the four answers to the tutorial step: the
 * list, receive and delete calls pass a filter to requestEndpoint, while confirm does not. The
 * filters change the answer in place, and outside the steps they test for they leave it as it
 * came.
 */
#include "GameData/Network/MessageApi.h"

#include <algorithm>

#include "GameData/GameDataManager.h"
#include "GameData/GameDataType.h"

MessageApi* MessageApi::s_instance = nullptr;

MessageApi* MessageApi::getInstance() { return createInstance(s_instance); }

int MessageApi::requestGetList(MessageGetListRequestData& data,
                               std::function<void(const MessageGetListResponseData&)> callback) {
  return requestEndpoint<MessageGetListResponseData>("getlist", data, std::move(callback), &MessageApi::filterGetList);
}

int MessageApi::requestConfirm(MessageConfirmRequestData& data,
                               std::function<void(const MessageConfirmResponseData&)> callback) {
  return requestEndpoint<MessageConfirmResponseData>("confirm", data, std::move(callback));
}

int MessageApi::requestReceive(MessageReceiveRequestData& data,
                               std::function<void(const MessageReceiveResponseData&)> callback) {
  return requestEndpoint<MessageReceiveResponseData>("receive", data, std::move(callback), &MessageApi::filterReceive);
}

int MessageApi::requestDelete(MessageDeleteRequestData& data,
                              std::function<void(const MessageDeleteResponseData&)> callback) {
  return requestEndpoint<MessageDeleteResponseData>("delete", data, std::move(callback), &MessageApi::filterDelete);
}
namespace {

// Compared with the whole title of a present, so it has to stay identical to the text the server
// sends.
const char* const kTutorialRewardTitle = "チュートリアルクリア報酬";

// Read afresh on each call, so a filter goes by the step at the time it runs.
int tutorialStep() { return GameDataManager::getInstance()->getUserData()->getTutorialStep(); }

}  // namespace

void MessageApi::filterGetList(MessageGetListResponseData& data) {
  const int step = tutorialStep();
  // In these steps the box looks empty, whatever the server reported.
  if (step == TUTORIAL_STEP_FIRST_DUEL || step == TUTORIAL_STEP_SECOND_DUEL || step == TUTORIAL_STEP_PACK ||
      step == TUTORIAL_STEP_DECK) {
    data.check_count = 0;
    data.total_count = 0;
    data.presents.clear();
  } else if (step == TUTORIAL_STEP_PRESENT) {
    // Keeps the first present with the reward title and stops there. With titles A, reward, reward
    // the list ends up with one entry and both counts at 1; with no match all are empty or 0.
    std::vector<UserMessageRecord> kept;
    for (const auto& present : data.presents) {
      if (present.title == kTutorialRewardTitle) {
        kept.push_back(present);
        break;
      }
    }
    // The counts are taken before kept is moved away below.
    data.check_count = kept.empty() ? 0 : 1;
    data.total_count = data.check_count;
    data.presents = std::move(kept);
  }
}

void MessageApi::filterReceive(MessageReceiveResponseData& data) {
  if (tutorialStep() != TUTORIAL_STEP_PRESENT) return;
  // Just the counts are cleared; seq_no and the received records still reach the caller.
  data.check_count = 0;
  data.total_count = 0;
}

void MessageApi::filterDelete(MessageDeleteResponseData& data) {
  if (tutorialStep() != TUTORIAL_STEP_PRESENT) return;
  data.check_count = 0;
  data.total_count = 0;
}
