#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/InDeckCard.h"
#include "GameData/Record/UserDeckCardRecord.h"
#include "GameData/Record/UserDeckRecord.h"

#define TARVO_DECK_SAVE_REQUEST_DATA_FIELDS(F) \
  F(int, deck_id)                              \
  F(std::string, name)                         \
  F(std::vector<InDeckCard>, card)

class DeckSaveRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(DeckSaveRequestData, TARVO_DECK_SAVE_REQUEST_DATA_FIELDS)
};

#define TARVO_DECK_SAVE_RESPONSE_DATA_FIELDS(F) \
  F(UserDeckRecord, user_deck)                  \
  F(std::vector<UserDeckCardRecord>, user_deck_card)

class DeckSaveResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(DeckSaveResponseData, TARVO_DECK_SAVE_RESPONSE_DATA_FIELDS)
};

// Saving a deck. Domain "deck".
class DeckApi : public BaseApi {
 public:
  static DeckApi* getInstance();

  explicit DeckApi(NetworkClient* client) : BaseApi(client, "deck") {}

  int requestSave(DeckSaveRequestData& data, std::function<void(const DeckSaveResponseData&)> callback);

 private:
  static DeckApi* s_instance;
};
