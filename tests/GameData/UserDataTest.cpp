/*
 * Checks the user's points and notice counters, and the manager that holds user, config and URL
 * data. GameDataManager is one instance per process, so the tests that use it destroy it at the
 * end and leave no state to the next.
 */
#include <gtest/gtest.h>

#include "Core/SoundManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/UserData.h"

namespace {

TEST(UserDataTest, PointsByTypeIgnoreUnknownTypes) {
  UserData user;
  user.setGem(40);
  user.setMedal(7);
  user.setExp(9);
  EXPECT_EQ(user.getPoint(POINT_TYPE_GEM), 40);
  EXPECT_EQ(user.getPoint(static_cast<PointType>(5)), 0);
  // Writing an unknown type must not spill into a real counter: the 100 shows up in none of the
  // three.
  user.setPoint(static_cast<PointType>(5), 100);
  EXPECT_EQ(user.getMedal(), 7);
  EXPECT_EQ(user.getExp(), 9);
  EXPECT_EQ(user.getGem(), 40);
  user.setPoint(POINT_TYPE_EXP, 12);
  EXPECT_EQ(user.getExp(), 12);
}

TEST(UserDataTest, NoticeCountersClampAtZero) {
  UserData user;
  user.setMessageCheckNum(-3);
  EXPECT_EQ(user.getMessageCheckNum(), 0);
  user.setMessageCheckNum(2);
  // The notice number is the sum of both counters, 2 + 5.
  user.setFriendCheckNum(5);
  EXPECT_EQ(user.getNoticeNum(), 7);
}

TEST(UserDataTest, ManagerStartsWithDefaults) {
  // An instance left by an earlier test would carry its values into the checks of the defaults.
  GameDataManager::destroyInstance();
  GameDataManager* manager = GameDataManager::getInstance();
  EXPECT_EQ(manager->getUserData()->getUserId(), "");
  EXPECT_EQ(manager->getUserData()->getTutorialStep(), TUTORIAL_STEP_NOT_REGISTERED);
  EXPECT_EQ(manager->getUserData()->getRank(), -1);
  EXPECT_FLOAT_EQ(manager->getConfigData()->getDuelSpeed(), 1.0f);
  EXPECT_EQ(manager->getUrlData()->getApiEndPoint().back(), '/');
  EXPECT_EQ(manager->getUrlData()->getDataServerUrl().back(), '/');
  GameDataManager::destroyInstance();
}

TEST(UserDataTest, ReflectConfigDataSetsVolumes) {
  GameDataManager* manager = GameDataManager::getInstance();
  // The two flags are opposite in both rounds, so a mix-up of music and effect volume would fail.
  // Volumes change only when reflectConfigData runs.
  manager->getConfigData()->enablePlayBgm(false);
  manager->getConfigData()->enablePlaySe(true);
  manager->reflectConfigData();
  EXPECT_FLOAT_EQ(SoundManager::getInstance()->getBgmVolume(), 0.0f);
  EXPECT_FLOAT_EQ(SoundManager::getInstance()->getSeVolume(), 1.0f);
  manager->getConfigData()->enablePlayBgm(true);
  manager->getConfigData()->enablePlaySe(false);
  manager->reflectConfigData();
  EXPECT_FLOAT_EQ(SoundManager::getInstance()->getBgmVolume(), 1.0f);
  EXPECT_FLOAT_EQ(SoundManager::getInstance()->getSeVolume(), 0.0f);
  GameDataManager::destroyInstance();
}

}  // namespace
