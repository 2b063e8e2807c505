#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/CardExchangeExpRequestCardData.h"
#include "GameData/Record/CardExchangeExpResponseCardData.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserItemRecord.h"

#define TARVO_CARD_LOCK_REQUEST_DATA_FIELDS(F) \
  F(int, card_id)                              \
  F(int, subspecies_no)                        \
  F(int, lock)

class CardLockRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(CardLockRequestData, TARVO_CARD_LOCK_REQUEST_DATA_FIELDS)
};

#define TARVO_CARD_LOCK_RESPONSE_DATA_FIELDS(F) \
  F(int, card_id)                               \
  F(int, subspecies_no)                         \
  F(int, lock)                                  \
  F(std::vector<UserCardStateRecord>, user_card_state)

class CardLockResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(CardLockResponseData, TARVO_CARD_LOCK_RESPONSE_DATA_FIELDS)
};

#define TARVO_CARD_EXCHANGE_EXP_REQUEST_DATA_FIELDS(F) F(std::vector<CardExchangeExpRequestCardData>, cards)

class CardExchangeExpRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(CardExchangeExpRequestData, TARVO_CARD_EXCHANGE_EXP_REQUEST_DATA_FIELDS)
};

#define TARVO_CARD_EXCHANGE_EXP_RESPONSE_DATA_FIELDS(F)   \
  F(int, exp)                                             \
  F(std::vector<CardExchangeExpResponseCardData>, result) \
  F(std::vector<UserCardStateRecord>, user_card_state)    \
  F(std::vector<UserItemRecord>, user_item)

class CardExchangeExpResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(CardExchangeExpResponseData, TARVO_CARD_EXCHANGE_EXP_RESPONSE_DATA_FIELDS)
};

#define TARVO_CARD_UP_MAX_LEVEL_BY_UNIFY_REQUEST_DATA_FIELDS(F) \
  F(int, card_id)                                               \
  F(int, subspecies_no)

class CardUpMaxLevelByUnifyRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(CardUpMaxLevelByUnifyRequestData, TARVO_CARD_UP_MAX_LEVEL_BY_UNIFY_REQUEST_DATA_FIELDS)
};

#define TARVO_CARD_UP_MAX_LEVEL_BY_UNIFY_RESPONSE_DATA_FIELDS(F) \
  F(int, card_id)                                                \
  F(int, subspecies_no)                                          \
  F(int, max_level)                                              \
  F(int, count)                                                  \
  F(std::vector<UserCardGrowthRecord>, user_card_growth)         \
  F(std::vector<UserCardStateRecord>, user_card_state)           \
  F(std::vector<UserItemRecord>, user_item)

class CardUpMaxLevelByUnifyResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(CardUpMaxLevelByUnifyResponseData, TARVO_CARD_UP_MAX_LEVEL_BY_UNIFY_RESPONSE_DATA_FIELDS)
};

#define TARVO_CARD_UP_MAX_LEVEL_BY_ITEM_REQUEST_DATA_FIELDS(F) \
  F(int, card_id)                                              \
  F(int, subspecies_no)

class CardUpMaxLevelByItemRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(CardUpMaxLevelByItemRequestData, TARVO_CARD_UP_MAX_LEVEL_BY_ITEM_REQUEST_DATA_FIELDS)
};

#define TARVO_CARD_UP_MAX_LEVEL_BY_ITEM_RESPONSE_DATA_FIELDS(F) \
  F(int, card_id)                                               \
  F(int, subspecies_no)                                         \
  F(int, max_level)                                             \
  F(int, count)                                                 \
  F(std::vector<UserCardGrowthRecord>, user_card_growth)        \
  F(std::vector<UserItemRecord>, user_item)

class CardUpMaxLevelByItemResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(CardUpMaxLevelByItemResponseData, TARVO_CARD_UP_MAX_LEVEL_BY_ITEM_RESPONSE_DATA_FIELDS)
};

#define TARVO_CARD_LEVEL_UP_REQUEST_DATA_FIELDS(F) \
  F(int, card_id)                                  \
  F(int, subspecies_no)

class CardLevelUpRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(CardLevelUpRequestData, TARVO_CARD_LEVEL_UP_REQUEST_DATA_FIELDS)
};

#define TARVO_CARD_LEVEL_UP_RESPONSE_DATA_FIELDS(F)      \
  F(int, card_id)                                        \
  F(int, subspecies_no)                                  \
  F(int, level)                                          \
  F(int, exp)                                            \
  F(std::vector<UserCardGrowthRecord>, user_card_growth) \
  F(std::vector<UserItemRecord>, user_item)

class CardLevelUpResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(CardLevelUpResponseData, TARVO_CARD_LEVEL_UP_RESPONSE_DATA_FIELDS)
};

#define TARVO_CARD_UP_SKILL_LEVEL_BY_ITEM_REQUEST_DATA_FIELDS(F) \
  F(int, card_id)                                                \
  F(int, subspecies_no)

class CardUpSkillLevelByItemRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(CardUpSkillLevelByItemRequestData, TARVO_CARD_UP_SKILL_LEVEL_BY_ITEM_REQUEST_DATA_FIELDS)
};

#define TARVO_CARD_UP_SKILL_LEVEL_BY_ITEM_RESPONSE_DATA_FIELDS(F) \
  F(int, card_id)                                                 \
  F(int, subspecies_no)                                           \
  F(std::vector<UserCardGrowthRecord>, user_card_growth)          \
  F(std::vector<UserItemRecord>, user_item)

class CardUpSkillLevelByItemResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(CardUpSkillLevelByItemResponseData, TARVO_CARD_UP_SKILL_LEVEL_BY_ITEM_RESPONSE_DATA_FIELDS)
};

// Changes to the player's cards. Domain "card".
class CardApi : public BaseApi {
 public:
  static CardApi* getInstance();

  explicit CardApi(NetworkClient* client) : BaseApi(client, "card") {}

  int requestLock(CardLockRequestData& data, std::function<void(const CardLockResponseData&)> callback);
  int requestExchangeExp(CardExchangeExpRequestData& data,
                         std::function<void(const CardExchangeExpResponseData&)> callback);
  int requestUpMaxLevelByUnify(CardUpMaxLevelByUnifyRequestData& data,
                               std::function<void(const CardUpMaxLevelByUnifyResponseData&)> callback);
  int requestUpMaxLevelByItem(CardUpMaxLevelByItemRequestData& data,
                              std::function<void(const CardUpMaxLevelByItemResponseData&)> callback);
  int requestLevelUp(CardLevelUpRequestData& data, std::function<void(const CardLevelUpResponseData&)> callback);
  int requestUpSkillLevelByItem(CardUpSkillLevelByItemRequestData& data,
                                std::function<void(const CardUpSkillLevelByItemResponseData&)> callback);

 private:
  static CardApi* s_instance;
};
