/*
 * Sends the pack list, availability and exchange calls through requestEndpoint. Only the list call
 * passes a filter, which cuts the offers down while UserData says the player is at the pack step
 * of the tutorial; the other two answers are not trimmed here.
 */
#include "GameData/Network/PackApi.h"

#include <algorithm>

#include "GameData/GameDataManager.h"
#include "GameData/GameDataType.h"

PackApi* PackApi::s_instance = nullptr;

PackApi* PackApi::getInstance() { return createInstance(s_instance); }

int PackApi::requestGetList(PackGetListRequestData& data,
                            std::function<void(const PackGetListResponseData&)> callback) {
  return requestEndpoint<PackGetListResponseData>("getlist", data, std::move(callback), &PackApi::filterGetList);
}

int PackApi::requestIsAvailable(PackIsAvailableRequestData& data,
                                std::function<void(const PackIsAvailableResponseData&)> callback) {
  return requestEndpoint<PackIsAvailableResponseData>("is_available", data, std::move(callback));
}

int PackApi::requestExchange(PackExchangeRequestData& data,
                             std::function<void(const PackExchangeResponseData&)> callback) {
  return requestEndpoint<PackExchangeResponseData>("exchange", data, std::move(callback));
}
void PackApi::filterGetList(PackGetListResponseData& data) {
  // At any other step the list stays whole.
  if (GameDataManager::getInstance()->getUserData()->getTutorialStep() != TUTORIAL_STEP_PACK) return;
  // The first draw of the tutorial only offers the tutorial ticket.
  auto& items = data.items;
  // remove_if moves the kept items to the front in their old order, and erase cuts off the
  // leftovers behind them. If nothing matches, the list ends up empty.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [](const PackResponseItemData& item) {
                               // Both values must match for an item to stay: type 2 with another
                               // id is removed, and so is this id under another type.
                               return !(item.consume_type == 2 && item.consume_id == 10000000);
                             }),
              items.end());
}
