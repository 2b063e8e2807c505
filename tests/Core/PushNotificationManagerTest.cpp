/*
 * Drives the native entry points as the platform would and checks what the singleton push manager
 * keeps, hands over or drops. Payloads and device tokens that arrive before a receiver is
 * registered wait inside the manager and are delivered at registration; later ones go straight
 * through. The JavaActivity object supplies the stored registration id and records local
 * notifications, so the outcome can be read back. Manager and activity are both process-wide, so
 * the fixture cleans them up after each test.
 */
#include <gtest/gtest.h>

#include <climits>

#include <ctime>
#include <string>
#include <vector>

#include "App/NativeEntryPoints.h"
#include "Core/PushNotificationManager.h"
#include "Core/PushNotificationManagerNative.h"
#include "Native/JavaActivity.h"

namespace {

using Payload = PushNotificationManager::Payload;

class PushNotificationManagerTest : public ::testing::Test {
 protected:
  // Receivers registered in the tests capture locals by reference, so the manager that holds them
  // has to go before another test sends anything. The activity is restored because tests remove
  // Java methods from it and set a stored id.
  void TearDown() override {
    PushNotificationManager::destroyInstance();
    engine::JavaActivity::getInstance()->restoreDefaults();
  }
};

TEST_F(PushNotificationManagerTest, OneSingletonOfTheNativeKind) {
  PushNotificationManager* base = PushNotificationManager::getInstance();
  ASSERT_NE(base, nullptr);
  // Both accessors must give the same object, or the base and the native side would each have a
  // queue and a token of their own.
  EXPECT_EQ(base, PushNotificationManagerNative::getInstanceNative());
  PushNotificationManager::destroyInstance();
  EXPECT_NE(PushNotificationManagerNative::getInstanceNative(), nullptr);
}

TEST_F(PushNotificationManagerTest, PayloadsWaitAndArriveInOrder) {
  onReceivedPushNotificationCallback(R"({"type":"event","id":"1"})");
  onReceivedPushNotificationCallback(R"({"id":"2","id":"2b"})");  // the last of a repeated key wins
  // Only the string member id is kept; the number, object, boolean and null are dropped, yet the
  // payload itself still counts.
  onReceivedPushNotificationCallback(R"({"id":"3","count":4,"extra":{"a":"b"},"flag":true,"none":null})");
  // Not objects: nothing queued.
  onReceivedPushNotificationCallback(R"(["id","4"])");
  onReceivedPushNotificationCallback("not json");
  onReceivedPushNotificationCallback("");
  PushNotificationManager* m = PushNotificationManager::getInstance();
  EXPECT_EQ(m->pendingPayloadCount(), 3u);

  std::vector<Payload> got;
  // Registration drains the queue before it returns, so the three payloads are already in got on
  // the next line.
  m->registerReceivedPushNotificationCallback([&got](const Payload& p) { got.push_back(p); });
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], (Payload{{"type", "event"}, {"id", "1"}}));
  EXPECT_EQ(got[1], (Payload{{"id", "2b"}}));
  EXPECT_EQ(got[2], (Payload{{"id", "3"}}));  // values that are not strings are skipped
  EXPECT_EQ(m->pendingPayloadCount(), 0u);

  // Once a receiver is there, a payload goes straight to it.
  onReceivedPushNotificationCallback(R"({"id":"5"})");
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[3].at("id"), "5");
  EXPECT_EQ(m->pendingPayloadCount(), 0u);
}

TEST_F(PushNotificationManagerTest, TokenIsDeliveredOnce) {
  onUpdatedDeviceTokenCallback("token-1");
  PushNotificationManager* m = PushNotificationManager::getInstance();
  std::vector<std::string> got;
  m->registerUpdatedDeviceTokenCallback([&got](const std::string& t) { got.push_back(t); });
  EXPECT_EQ(got, std::vector<std::string>{"token-1"});
  EXPECT_EQ(m->pendingDeviceToken(), "");
  // The token was emptied by the first delivery, so this second registration finds nothing to pass
  // on and got stays at one entry.
  m->registerUpdatedDeviceTokenCallback([&got](const std::string& t) { got.push_back(t); });
  EXPECT_EQ(got.size(), 1u);

  onUpdatedDeviceTokenCallback("token-2");
  // One new entry, not two: the second receiver replaced the first. Both append to got, so keeping
  // both would give three entries.
  EXPECT_EQ(got, (std::vector<std::string>{"token-1", "token-2"}));
  onUpdatedDeviceTokenCallback("");  // nothing to hand over
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(PushNotificationManagerTest, StoredTokenComesFromTheActivity) {
  PushNotificationManager* m = PushNotificationManager::getInstance();
  EXPECT_EQ(m->getStoredDeviceToken(), "");
  engine::JavaActivity::getInstance()->setStoredRegistrationId("reg-9");
  EXPECT_EQ(m->getStoredDeviceToken(), "reg-9");
  // With the Java method gone, the result has to be an empty string, not the reg-9 read a moment
  // ago.
  engine::JavaActivity::getInstance()->removeStaticMethod("callGetStoredRegistrationId", "()Ljava/lang/String;");
  EXPECT_EQ(m->getStoredDeviceToken(), "");
}

TEST_F(PushNotificationManagerTest, LocalNotificationGetsSecondsUntilTheDate) {
  // The date is written in UTC, so the manager must read it as UTC as well; otherwise the wait
  // would be off by the local zone's offset.
  const time_t at = std::time(nullptr) + 600;
  std::tm utc{};
  gmtime_r(&at, &utc);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &utc);

  PushNotificationManager::getInstance()->SetLocalNotification(date, "始まります", 3);
  const auto& sent = engine::JavaActivity::getInstance()->localNotifications();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].text, "始まります");
  EXPECT_EQ(sent[0].id, 3);
  // The clock may tick between building the date and the call, so 599 passes as well as 600.
  EXPECT_NEAR(sent[0].seconds, 600, 1);

  // Beyond what an int holds: the longest wait, not a wrapped or negative one.
  PushNotificationManager::getInstance()->SetLocalNotification("2200-01-01 00:00:00", "far", 5);
  ASSERT_EQ(engine::JavaActivity::getInstance()->localNotifications().size(), 2u);
  // The year 2200 is more than five billion seconds away, while a 32-bit int ends at 2147483647,
  // about 68 years.
  EXPECT_EQ(engine::JavaActivity::getInstance()->localNotifications()[1].seconds, INT_MAX);

  engine::JavaActivity::getInstance()->removeStaticMethod("Native_LocalNotificationSet", "(Ljava/lang/String;II)V");
  PushNotificationManager::getInstance()->SetLocalNotification(date, "x", 4);
  EXPECT_EQ(engine::JavaActivity::getInstance()->localNotifications().size(), 2u);
}

TEST_F(PushNotificationManagerTest, JsonHelpers) {
  rapidjson::Document d;
  EXPECT_TRUE(PushNotificationManager::jsonDecode(R"({ "a" : [1, "b"] })", d));
  // The spaces of the input are gone, as encoding writes none.
  EXPECT_EQ(PushNotificationManager::jsonEncode(d), R"({"a":[1,"b"]})");
  EXPECT_FALSE(PushNotificationManager::jsonDecode("{", d));
  EXPECT_FALSE(PushNotificationManager::jsonDecode(nullptr, d));
}

}  // namespace
