#pragma once

namespace engine {
class Scene;
}
class ConnectWindowLayer;

// The one connecting window over the running scene while a server call or a download runs. The window
// follows the scene: shown in a scene it no longer belongs to, it is replaced by a new one.
class NetworkIndicator {
 public:
  static const char* const CSB_FILE_PATH;
  static constexpr int WINDOW_Z_ORDER = 1300;

  static NetworkIndicator* getInstance();
  static void destroyInstance();

  bool isVisible() const { return m_visible; }
  // Showing needs a scene; hiding closes whatever window there is.
  void setVisible(bool visible, engine::Scene* scene);

  ConnectWindowLayer* getWindow() const { return m_window; }

 protected:
  NetworkIndicator() = default;
  virtual ~NetworkIndicator();
  NetworkIndicator(const NetworkIndicator&) = delete;
  NetworkIndicator& operator=(const NetworkIndicator&) = delete;

 private:
  void releaseWindow();

  bool m_visible = false;
  ConnectWindowLayer* m_window = nullptr;  // retained
};
