-- lwf/Effect/E_card.lua: Card flashes and link flashes.
-- The effect's settings arrive through its setters before the animation starts; the list is kept
-- in "effects" (setter name first, then its arguments) for the frames that draw them.
instanceName = nil
effects = {}

function setInstanceName(name)
  instanceName = name
  effects = {}
end

local function keep(setter, ...)
  effects[#effects + 1] = {setter, ...}
end

function setCardEffect(side, kind, column, row, typeName)
  keep("setCardEffect", side, kind, column, row, typeName)
end

function setLinkEffect(side, lowerIndex, upperIndex)
  keep("setLinkEffect", side, lowerIndex, upperIndex)
end

-- Last frame: the instance this animation was made for is done.
function E_card_finished(name)
  deleteInstance(name)
end
