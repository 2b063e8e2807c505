-- lwf/Effect/UI_match_telop.lua: turn, result and cut-in texts, and the skill-point change.
-- A telop set by "setTelop" runs for one loop of the animation; then "finishTelop" tells the game.
telop = nil
telopValue = -1
spEffect = nil

function setTelop(name, value)
  telop = name
  telopValue = value
end

function setSpEffect(side, before, after)
  spEffect = {side, before, after}
end

function UI_match_telop_loopEnd()
  if telop ~= nil then
    telop = nil
    telopValue = -1
    finishTelop()
  end
  spEffect = nil
end
