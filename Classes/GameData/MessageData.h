#pragma once

#include <string>

// A present-box message.
class MessageData {
 public:
  enum Status : int {
    STATUS_NEW = 0,
    STATUS_CONFIRMED = 1,
    STATUS_RECEIVED = 2,
    STATUS_DELETED = 3,
  };

  MessageData(int seqNo, const std::string& receiveDate, const std::string& title, const std::string& body,
              int attachType, const std::string& attachId, int attachValue, bool isImportant, Status status)
      : seqNo_(seqNo),
        receiveDate_(receiveDate),
        title_(title),
        body_(body),
        attachType_(attachType),
        attachId_(attachId),
        attachValue_(attachValue),
        isImportant_(isImportant),
        status_(status) {}

  int getSeqNo() const { return seqNo_; }
  const std::string& getReceiveDate() const { return receiveDate_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getBody() const { return body_; }
  int getAttachType() const { return attachType_; }
  const std::string& getAttachId() const { return attachId_; }
  int getAttachValue() const { return attachValue_; }
  bool getIsImportant() const { return isImportant_; }
  Status getStatus() const { return status_; }

  // A new copy; the caller owns it.
  MessageData* clone() const { return new MessageData(*this); }

 private:
  int seqNo_;
  std::string receiveDate_;
  std::string title_;
  std::string body_;
  int attachType_;
  std::string attachId_;
  int attachValue_;
  bool isImportant_;
  Status status_;
};
