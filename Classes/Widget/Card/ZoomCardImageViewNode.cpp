/*
 * Puts a blank in place of the enlarged card, upright only if the view is taller than wide, so a
 * square gets the wide one.
 */
#include "Widget/Card/ZoomCardImageViewNode.h"

#include "UI/ImageView.h"
#include "Widget/Card/CardUtil.h"

void ZoomCardImageViewNode::clearCardImage() {
  cancelPendingLoad();
  engine::ui::ImageView* image = getImage();
  if (!image) return;
  const engine::Size size = image->getContentSize();
  image->loadTexture(size.height > size.width ? CardUtil::BLANK_ZOOM_FILE : CardUtil::BLANK_ZOOM_WIDE_FILE);
}
