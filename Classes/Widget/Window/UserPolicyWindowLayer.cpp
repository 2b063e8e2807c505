/*
 * Names the layout; the document base does the rest.
 */
#include "Widget/Window/UserPolicyWindowLayer.h"

const char* const UserPolicyWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowUserPolicy.csb";
