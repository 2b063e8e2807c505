/*
 * Shows one picture of a numbered series. onLoaded() reads the series from the sprite's custom
 * property and shows its lowest number; setNumber() then clamps a number into the range, builds
 * the frame name and swaps the sprite's frame.
 */
#include "Widget/Kit/BaseSerialNode.h"

#include <cstdlib>

#include "Base/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"

void BaseSerialNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  engine::Node* sprite = getChildByName("Sprite");
  m_sprite.reset(dynamic_cast<engine::Sprite*>(sprite));
  parseSeries(getCustomProperty(sprite));
  // Must follow parseSeries(), which sets the range. The call is virtual, so an override runs
  // during load.
  setNumber(m_rangeMin);
}

void BaseSerialNode::parseSeries(const std::string& property) {
  m_prefix.clear();
  m_suffix.clear();
  m_rangeMin = m_rangeMax = 0;
  if (property.empty()) return;
  const size_t open = property.find('[');
  const size_t close = open == std::string::npos ? std::string::npos : property.find(']', open);
  // The dash after the first character of the range, so that a negative minimum still reads.
  const size_t dash = close == std::string::npos ? std::string::npos : property.find('-', open + 2);
  // Text that does not parse leaves the range 0 to 0 with empty prefix and suffix.
  if (dash == std::string::npos || dash > close) {
    engine::log("BaseSerialNode: series \"%s\" of %s is not prefix[min-max]suffix", property.c_str(),
                getName().c_str());
    return;
  }
  m_prefix = property.substr(0, open);
  m_suffix = property.substr(close + 1);
  // For "p[-2-3]" the search skips the sign and finds the second dash, giving -2 and 3.
  m_rangeMin = std::atoi(property.substr(open + 1, dash - open - 1).c_str());
  m_rangeMax = std::atoi(property.substr(dash + 1, close - dash - 1).c_str());
}

std::string BaseSerialNode::getFrameName(int number) const { return m_prefix + std::to_string(number) + m_suffix; }

void BaseSerialNode::setNumber(int number) {
  if (number < m_rangeMin) {
    m_number = m_rangeMin;
  } else if (number > m_rangeMax) {
    m_number = m_rangeMax;
  } else {
    m_number = number;
  }
  // The clamped number is already stored, so getNumber() reports it even if no picture changes.
  if (!m_sprite) return;
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getFrameName(m_number));
  if (frame) m_sprite->setSpriteFrame(frame);
}
