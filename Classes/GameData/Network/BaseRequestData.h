#pragma once

#include <msgpack.hpp>
#include <string>

#include "GameData/Record/RecordCodec.h"

// The common fields every request carries ahead of its own keys, in this order.
#define TARVO_COMMON_REQUEST_FIELDS(F) \
  F(std::string, session_id)           \
  F(std::string, platform)             \
  F(std::string, checksum)             \
  F(std::string, app_version)          \
  F(std::string, client_time)

// Base of every request record. NetworkClient::request fills the common fields when it sends.
// Records are values owned by the caller and never deleted through this base.
class BaseRequestData {
 public:
  TARVO_COMMON_REQUEST_FIELDS(TARVO_FIELD_MEMBER)

  virtual void pack(msgpack::packer<msgpack::sbuffer>& pk) = 0;

  template <typename Fn>
  void forEachCommonField(Fn&& f) const {
    TARVO_COMMON_REQUEST_FIELDS(TARVO_FIELD_VISIT)
  }

 protected:
  BaseRequestData() = default;
  BaseRequestData(const BaseRequestData&) = default;
  BaseRequestData& operator=(const BaseRequestData&) = default;
  ~BaseRequestData() = default;
};

// An endpoint's request record: the common fields, then its own keys in list order.
#define TARVO_REQUEST_DATA(Self, FIELDS)                               \
  FIELDS(TARVO_FIELD_MEMBER)                                           \
  static constexpr uint32_t kFieldCount = 5 FIELDS(TARVO_FIELD_COUNT); \
  template <typename Fn>                                               \
  void forEachField(Fn&& f) const {                                    \
    forEachCommonField(f);                                             \
    FIELDS(TARVO_FIELD_VISIT)                                          \
  }                                                                    \
  void pack(msgpack::packer<msgpack::sbuffer>& pk) override {          \
    pk.pack_map(kFieldCount);                                          \
    forEachField([&pk](std::string_view key, const auto& value) {      \
      ::recordcodec::packKey(pk, key);                                 \
      ::recordcodec::packValue(pk, value);                             \
    });                                                                \
  }
