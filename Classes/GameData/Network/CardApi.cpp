#include "GameData/Network/CardApi.h"

CardApi* CardApi::s_instance = nullptr;

CardApi* CardApi::getInstance() { return createInstance(s_instance); }

int CardApi::requestLock(CardLockRequestData& data, std::function<void(const CardLockResponseData&)> callback) {
  return requestEndpoint<CardLockResponseData>("lock", data, std::move(callback));
}

int CardApi::requestExchangeExp(CardExchangeExpRequestData& data,
                                std::function<void(const CardExchangeExpResponseData&)> callback) {
  return requestEndpoint<CardExchangeExpResponseData>("exchange_exp", data, std::move(callback));
}

int CardApi::requestUpMaxLevelByUnify(CardUpMaxLevelByUnifyRequestData& data,
                                      std::function<void(const CardUpMaxLevelByUnifyResponseData&)> callback) {
  return requestEndpoint<CardUpMaxLevelByUnifyResponseData>("up_max_level_by_unify", data, std::move(callback));
}

int CardApi::requestUpMaxLevelByItem(CardUpMaxLevelByItemRequestData& data,
                                     std::function<void(const CardUpMaxLevelByItemResponseData&)> callback) {
  return requestEndpoint<CardUpMaxLevelByItemResponseData>("up_max_level_by_item", data, std::move(callback));
}

int CardApi::requestLevelUp(CardLevelUpRequestData& data,
                            std::function<void(const CardLevelUpResponseData&)> callback) {
  return requestEndpoint<CardLevelUpResponseData>("level_up", data, std::move(callback));
}

int CardApi::requestUpSkillLevelByItem(CardUpSkillLevelByItemRequestData& data,
                                       std::function<void(const CardUpSkillLevelByItemResponseData&)> callback) {
  return requestEndpoint<CardUpSkillLevelByItemResponseData>("up_skill_level_by_item", data, std::move(callback));
}
