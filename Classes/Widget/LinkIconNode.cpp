/*
 * Shows the cached sprite frame whose file name is made from the links and colours.
 */
#include "Widget/LinkIconNode.h"

#include "Widget/CardUtil.h"
#include "Widget/SpriteFrameUtil.h"

void LinkIconNode::setLink(unsigned colours, unsigned links) {
  // The helper takes links before colours, the reverse of this method's own order.
  showCachedSpriteFrame(this, CardUtil::createLinkIconFileName(links, colours));
}
