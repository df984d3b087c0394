<Orvanta>
form size(620, 365), caption("Bell Loop"), pluginID("BlLp"), guirefresh(32), author("A looper with a sound of its own")

groupbox bounds(10, 10, 600, 230), text("Drag to choose the loop"), plant("sound") {
soundfiler bounds(12, 28, 576, 190), tablenumber(1), channel("start", "length"), colour(120, 200, 255), identchannel("view")
}

rslider bounds(170, 250, 70, 70), channel("pitch"), range(-12, 12, 0, 1, 1), text("Pitch"), trackercolour(120, 200, 255)
rslider bounds(275, 250, 70, 70), channel("space"), range(0, 1, 0.35), text("Space"), trackercolour(120, 200, 255)
rslider bounds(380, 250, 70, 70), channel("level"), range(0, 1, 0.5), text("Level"), trackercolour(120, 200, 255)
</Orvanta>
<CsoundSynthesizer>
<CsOptions>
-d -m0
</CsOptions>
<CsInstruments>
ksmps = 32
nchnls = 2
0dbfs = 1

; The sound is worked out here: six bell strokes. A GEN01 table would serve as well.
giSound ftgen 1, 0, 131072, -2, 0
iNotes[] fillarray 69, 76, 72, 81, 79, 74
iStroke = ftlen(giSound) / lenarray(iNotes)
iIndex = 0

while iIndex < ftlen(giSound) do
  iAge = (iIndex % iStroke) / iStroke
  iPhase = 2 * $M_PI * cpsmidinn(iNotes[int(iIndex / iStroke)]) * iAge * iStroke / sr
  iLevel = min:i(iAge * 200, 1) * exp(-3 * iAge) * (1 - iAge)
  tableiw iLevel * sin(iPhase + 1.5 * iLevel * sin(3.5 * iPhase)), iIndex, giSound
  iIndex += 1
od

instr 1
  ; The selection arrives in samples. A click selects nothing, and the loop then runs to the end.
  kStart chnget "start"
  kLength chnget "length"
  kLength = max:k(kLength > 0 ? kLength : ftlen(giSound) - kStart, 256)

  aPhase phasor semitone(chnget:k("pitch")) * sr / kLength
  aFade = limit:a(min:a(aPhase, 1 - aPhase) * kLength / 100, 0, 1)
  aPosition = kStart + aPhase * kLength
  aDry = tablei:a(aPosition, giSound) * aFade * 0.6 * port:k(chnget:k("level"), 0.02)

  aLeft, aRight reverbsc aDry, aDry, 0.85, 8000
  kSpace port chnget:k("space"), 0.02
  outs aDry + kSpace * aLeft, aDry + kSpace * aRight

  if metro(30) == 1 then
    chnset sprintfk("scrubberposition(%d)", k(aPosition)), "view"
  endif
endin
</CsInstruments>
<CsScore>
i1 0 z
</CsScore>
</CsoundSynthesizer>
