#pragma once

#include "Engine/Node.h"

namespace engine {

// Shows its children only where the stencil node covers (or, inverted, does not cover). The stencil
// is held, not a child.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  ~ClippingNode() override;

  Node* getStencil() const { return stencil_; }
  void setStencil(Node* stencil);
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

 protected:
  ClippingNode() = default;

 private:
  Node* stencil_ = nullptr;  // retained
  bool inverted_ = false;
  float alphaThreshold_ = 1.0f;
};

}  // namespace engine
