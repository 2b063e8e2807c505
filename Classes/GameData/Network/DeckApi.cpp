#include "GameData/Network/DeckApi.h"

DeckApi* DeckApi::s_instance = nullptr;

DeckApi* DeckApi::getInstance() { return createInstance(s_instance); }

int DeckApi::requestSave(DeckSaveRequestData& data, std::function<void(const DeckSaveResponseData&)> callback) {
  return requestEndpoint<DeckSaveResponseData>("save", data, std::move(callback));
}
