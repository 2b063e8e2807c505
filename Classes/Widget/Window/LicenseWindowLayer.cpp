/*
 * Names the layout; the document base does the rest.
 */
#include "Widget/Window/LicenseWindowLayer.h"

const char* const LicenseWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowLicense.csb";
