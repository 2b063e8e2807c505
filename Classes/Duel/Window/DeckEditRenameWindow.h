#pragma once

#include <string>

#include "Duel/Window/DeckEditWindowElement.h"

// The deck name input; OK queues a ChangeDeckNameEvent with the text entered.
class DeckEditRenameWindow : public DeckEditWindowElement {
 public:
  static constexpr int MAX_NAME_LENGTH = 12;

  explicit DeckEditRenameWindow(std::string name) : name_(std::move(name)) {}

 protected:
  BaseWindowNode* build() override;

 private:
  std::string name_;
};
