#pragma once

#include <functional>

#include "Widget/Window/BaseWindowNode.h"

class UserBaseInfoNode;

// A friend request to approve or refuse, each closing the window.
class ApprovalWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(ApprovalWindowLayer);

  static const char* const CSB_FILE_PATH;

  // The player shown, "UserInfo"; null when missing.
  UserBaseInfoNode* getFreindUserInfoNode() const;

  void onLoaded() override;
  void setApproveCallback(std::function<void()> fn) { m_approveCallback = std::move(fn); }
  void setDisapproveCallback(std::function<void()> fn) { m_disapproveCallback = std::move(fn); }

 protected:
  ApprovalWindowLayer() = default;

 private:
  std::function<void()> m_approveCallback;
  std::function<void()> m_disapproveCallback;
};
