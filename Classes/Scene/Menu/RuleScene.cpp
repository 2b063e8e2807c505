/*
 * Names the contents layout that BaseHelpListScene::init loads for the rules.
 */
#include "Scene/Menu/RuleScene.h"

const char* const RuleScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsRule.csb";
