#pragma once

#include <string>

// The character a character card shows.
class CharacterData {
 public:
  CharacterData() = default;
  CharacterData(int characterId, const std::string& characterName)
      : characterId_(characterId), characterName_(characterName) {}

  int getCharacterId() const { return characterId_; }
  const std::string& getCharacterName() const { return characterName_; }

  // A new copy; the caller owns it.
  CharacterData* clone() const { return new CharacterData(*this); }

 private:
  int characterId_ = -1;
  std::string characterName_;
};
