/*
 * Names the layout; the document base does the rest.
 */
#include "Widget/Window/SoftwareLicenseWindowLayer.h"

const char* const SoftwareLicenseWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowSoftwareLicense.csb";
