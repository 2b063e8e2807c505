-- lwf/LWF_Common.lua: shared by every animation of a scene; runs once when the scene starts.
-- The common animation loops quietly behind the effects.
commonLoops = 0

function LWF_Common_loopEnd()
  commonLoops = commonLoops + 1
end
