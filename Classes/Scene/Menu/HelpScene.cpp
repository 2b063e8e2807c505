/*
 * Names the layout that BaseHelpListScene::init loads for the help topics.
 */
#include "Scene/Menu/HelpScene.h"

const char* const HelpScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsHelp.csb";
