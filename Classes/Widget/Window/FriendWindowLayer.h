#pragma once

#include <functional>

#include "Widget/Window/BaseWindowNode.h"

class UserBaseInfoNode;

// A friend's profile with duel proposals and deregistration, each closing the window.
class FriendWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(FriendWindowLayer);

  static const char* const CSB_FILE_PATH;

  // The player shown, "UserInfo"; null when missing.
  UserBaseInfoNode* getFreindUserInfoNode() const;

  void onLoaded() override;
  void setProposeDuelCallback(std::function<void()> fn) { m_proposeDuelCallback = std::move(fn); }
  void setProposeNeoDuelCallback(std::function<void()> fn) { m_proposeNeoDuelCallback = std::move(fn); }
  void setDeregisterCallback(std::function<void()> fn) { m_deregisterCallback = std::move(fn); }

 protected:
  FriendWindowLayer() = default;

 private:
  std::function<void()> m_proposeDuelCallback;
  std::function<void()> m_proposeNeoDuelCallback;
  std::function<void()> m_deregisterCallback;
};
