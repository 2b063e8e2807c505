#include "Widget/FriendSearchResultWindowLayer.h"

const char* const FriendSearchResultWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowFriendSearchResult.csb";
