#pragma once

// A node of a layout file that binds its parts once the loader has built its subtree.
class ILoadedNode {
 public:
  virtual ~ILoadedNode() = default;
  virtual void onLoaded() = 0;
};
