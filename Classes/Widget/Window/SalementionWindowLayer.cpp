/*
 * Names the layout; the document base does the rest.
 */
#include "Widget/Window/SalementionWindowLayer.h"

const char* const SalementionWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowSalemention.csb";
