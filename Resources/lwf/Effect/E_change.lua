-- lwf/Effect/E_change.lua: Value changes on cards.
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

function setChangeEffect(side, kind, column, row, value, typeName)
  keep("setChangeEffect", side, kind, column, row, value, typeName)
end

-- Last frame: the instance this animation was made for is done.
function E_change_finished(name)
  deleteInstance(name)
end
