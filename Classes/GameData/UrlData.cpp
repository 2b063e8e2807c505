/*
 * Fills the two base URLs from the project settings when an object is constructed, passing the
 * loopback defaults below as fallback arguments.
 */
#include "GameData/UrlData.h"

#include "Base/Settings.h"

const char* const UrlData::DEFAULT_API_END_POINT = "http://127.0.0.1:8080/api/";
const char* const UrlData::DEFAULT_DATA_SERVER_URL = "http://127.0.0.1:8080/";

UrlData::UrlData()
    : apiEndPoint_(engine::Settings::getInstance()->getString("api_end_point", DEFAULT_API_END_POINT)),
      dataServerUrl_(engine::Settings::getInstance()->getString("data_server_url", DEFAULT_DATA_SERVER_URL)) {}
