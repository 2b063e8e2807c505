#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine {
class Sprite;
}

// A picture chosen by number from a series of sprite frames. The custom property of "Sprite" names
// the series as prefix "[" min "-" max "]" suffix: "rank_[1-4].png" gives rank_1.png to rank_4.png.
class BaseSerialNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(BaseSerialNode);

  void onLoaded() override;
  // Kept within the range; a frame missing from the cache keeps the picture.
  virtual void setNumber(int number);
  virtual int getNumber() const { return m_number; }

  int getRangeMin() const { return m_rangeMin; }
  int getRangeMax() const { return m_rangeMax; }
  std::string getFrameName(int number) const;

 protected:
  BaseSerialNode() = default;

 private:
  void parseSeries(const std::string& property);

  RetainedRef<engine::Sprite> m_sprite;
  int m_number = 0;
  int m_rangeMin = 0;
  int m_rangeMax = 0;
  // The frame name is prefix + number + suffix, put together as text: layout data never
  // becomes a format string.
  std::string m_prefix;
  std::string m_suffix;
};
