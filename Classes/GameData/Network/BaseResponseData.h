#pragma once

#include <msgpack.hpp>
#include <string>

#include "GameData/Network/NetworkClient.h"
#include "GameData/Record/RecordCodec.h"

// The envelope every answer carries ahead of its own keys.
#define TARVO_ENVELOPE_FIELDS(F) \
  F(NetworkClient::Code, code)   \
  F(std::string, message)        \
  F(std::string, session_id)

// Base of every response record: the envelope with its defaults. Records live only during the
// callback and are never deleted through this base.
class BaseResponseData {
 public:
  NetworkClient::Code code = NetworkClient::CODE_NOT_SET;
  std::string message;
  std::string session_id;

  // Reads the envelope and the record's own keys by name; throws msgpack::type_error when the
  // object does not fit.
  virtual void unpack(const msgpack::object& o) = 0;

 protected:
  BaseResponseData() = default;
  BaseResponseData(const BaseResponseData&) = default;
  BaseResponseData& operator=(const BaseResponseData&) = default;
  ~BaseResponseData() = default;
};

// An endpoint's response record: the envelope, then its own keys.
#define TARVO_RESPONSE_DATA(Self, FIELDS)                                                               \
  FIELDS(TARVO_FIELD_MEMBER)                                                                            \
  using RecordSelf = Self;                                                                              \
  template <typename Fn>                                                                                \
  void forEachField(Fn&& f) const {                                                                     \
    TARVO_ENVELOPE_FIELDS(TARVO_FIELD_VISIT)                                                            \
    FIELDS(TARVO_FIELD_VISIT)                                                                           \
  }                                                                                                     \
  void unpack(const msgpack::object& o) override {                                                      \
    static const ::recordcodec::Field<RecordSelf> kFields[] = {TARVO_ENVELOPE_FIELDS(TARVO_FIELD_ENTRY) \
                                                                   FIELDS(TARVO_FIELD_ENTRY)};          \
    ::recordcodec::readMap(o, *this, kFields);                                                          \
  }

// The envelope alone: what the client reads from every answer before the API class does.
class BaseResponseUnpackData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(BaseResponseUnpackData, TARVO_NO_FIELDS)
};
