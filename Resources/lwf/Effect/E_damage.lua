-- lwf/Effect/E_damage.lua: Damage numbers.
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

function setDamageEffect(side, kind, column, row, damage, critical)
  keep("setDamageEffect", side, kind, column, row, damage, critical)
end

-- Last frame: the instance this animation was made for is done.
function E_damage_finished(name)
  deleteInstance(name)
end
