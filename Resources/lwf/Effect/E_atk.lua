-- lwf/Effect/E_atk.lua: Attack lines, crosses and whole-side attacks.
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

function setAttackEffect(side, line, typeName)
  keep("setAttackEffect", side, line, typeName)
end

function setAttackCrossEffect(side, column, row, typeName)
  keep("setAttackCrossEffect", side, column, row, typeName)
end

function setAttackScreenEffect(side, typeName)
  keep("setAttackScreenEffect", side, typeName)
end

-- Last frame: the instance this animation was made for is done.
function E_atk_finished(name)
  deleteInstance(name)
end
