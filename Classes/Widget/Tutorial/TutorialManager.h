#pragma once

#include <functional>

#include "Widget/Kit/RetainedRef.h"

class HelpWindowLayer;
namespace engine {
class Scene;
}

// The help pages shown the first time the player enters a screen. A help counts as seen once the
// server has confirmed it and its state is in the local database.
class TutorialManager {
 public:
  enum TutorialId {
    TUTORIAL_ID_PRESENT_BOX = 10000004,
    TUTORIAL_ID_FRIEND = 10000005,
    TUTORIAL_ID_MISSION = 10000006,
    TUTORIAL_ID_CARD_MENU = 10000007,
    TUTORIAL_ID_DECK_EDIT = 10000008,
    TUTORIAL_ID_CARD_HOLDER_LIST = 10000009,
    TUTORIAL_ID_CARD_GROWTH_LIST = 10000010,
    TUTORIAL_ID_CARD_EXCHANGE_LIST = 10000011,
    TUTORIAL_ID_CARD_COLLECTION_LIST = 10000012,
    TUTORIAL_ID_GACHA = 10000013,
    TUTORIAL_ID_SHOP = 10000014,
    TUTORIAL_ID_ETC = 10000015,
    TUTORIAL_ID_INFORMATION = 10000016,
    TUTORIAL_ID_HOME = 30000001,
    TUTORIAL_ID_DUEL_MODE_SELECT = 30000002,
    TUTORIAL_ID_DUEL_INPUT = 30000003,
  };

  static TutorialManager* getInstance();
  static void destroyInstance();
  virtual ~TutorialManager();

  bool isSeenTutorial(int id) const;
  // onFinish(true): seen before, nothing shown; onFinish(false): shown and closed by the player.
  void open(int id, engine::Scene* scene, std::function<void(bool)> onFinish, int z);
  void open(int id, engine::Scene* scene, int z);
  // Runs the stored callback at most once.
  void callOnFinish(bool seen);
  // Reports the help as seen; the server's answer updates the local help state.
  void callApiHelpChack(int id, engine::Scene* scene);

  HelpWindowLayer* getHelpWindow() const { return m_helpWindow.get(); }

 protected:
  TutorialManager() = default;

 private:
  RetainedRef<HelpWindowLayer> m_helpWindow;
  std::function<void(bool)> m_onFinish;
};
