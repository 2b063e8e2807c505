// Battle-log texts line by line (slots, links, field cards), then the whole input as one packed action.
#include <memory>
#include <msgpack.hpp>
#include <string>

#include "Core/CustomStringUtil.h"
#include "Core/IEventData.h"
#include "Duel/BattleLogDecoder.h"
#include "Duel/LinkPosition.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/Record/FieldInfo.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : CustomStringUtil::split(text, "\n")) {
    BattleLogDecoder::convertCardPos(line);
    // The returned position is owned here and deleted after each line.
    std::unique_ptr<LinkPosition> link(BattleLogDecoder::convertLinkPos(line));
    BattleLogDecoder::convertCharacterCardInfo(CustomStringUtil::split(line, "|"));
  }
  try {
    // Sizes are capped at the input length and nesting at 64. A five-byte array header can claim
    // four billion elements; with the cap it is refused by an exception, which the handler below
    // ends quietly, as it does for a value that does not fit ActionInfo.
    msgpack::unpack_limit limit(size, size, size, size, size, 64);
    msgpack::object_handle handle = msgpack::unpack(text.data(), size, nullptr, nullptr, limit);
    ActionInfo action;
    handle.get().convert(action);
    std::unique_ptr<IEventData> event(BattleLogDecoder::createEvent(action));
  } catch (const std::exception&) {
  }
  return 0;
}
