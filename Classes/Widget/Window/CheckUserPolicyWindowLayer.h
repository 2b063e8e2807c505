#pragma once

#include <functional>

#include "Widget/Window/BaseWindowNode.h"

// The terms consent: read the terms, agree or disagree. No button closes the window; its owner does.
class CheckUserPolicyWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(CheckUserPolicyWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setUserPolicyCallback(std::function<void()> fn) { m_userPolicyCallback = std::move(fn); }
  void setAgreeCallback(std::function<void()> fn) { m_agreeCallback = std::move(fn); }
  void setDisagreeCallback(std::function<void()> fn) { m_disagreeCallback = std::move(fn); }

 protected:
  CheckUserPolicyWindowLayer() = default;

 private:
  std::function<void()> m_userPolicyCallback;
  std::function<void()> m_agreeCallback;
  std::function<void()> m_disagreeCallback;
};
