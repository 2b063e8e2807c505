/*
 * Shows a card's link icon, swapping the arguments into the links-first order CardUtil expects.
 */
#include "Widget/Card/LinkIconNode.h"

#include "Widget/Card/CardUtil.h"
#include "Widget/Kit/SpriteFrameUtil.h"

void LinkIconNode::setLink(unsigned colours, unsigned links) {
  showCachedSpriteFrame(this, CardUtil::createLinkIconFileName(links, colours));
}
