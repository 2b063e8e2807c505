-- lwf/Effect/E_qv.lua: Card flashes of the featured characters.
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

-- Last frame: the instance this animation was made for is done.
function E_qv_finished(name)
  deleteInstance(name)
end
