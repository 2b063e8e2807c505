/*
 * Maps a point type to the path of its icon image.
 */
#include "GameData/PointData.h"

std::string PointData::getIconPath() const {
  switch (type_) {
    case POINT_TYPE_MEDAL:
      return "images/parts/display/icon_item_medal.png";
    case POINT_TYPE_EXP:
      return "images/parts/display/icon_item_exp.png";
    case POINT_TYPE_GEM:
      return "images/parts/display/icon_varkegem.png";
    default:
      // Types without an icon give an empty string, so callers should check for it before loading
      // an image.
      return "";
  }
}
