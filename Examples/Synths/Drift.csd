<Orvanta>
form size(400, 330), caption("Drift"), pluginID("Drft"), guirefresh(16), author("Draw a line with the right button")

xypad bounds(10, 10, 290, 280), channel("vowel", "air"), rangex(0, 1, 0.3), rangey(0, 1, 0.35), text("Vowel and air"), colour(190, 140, 255)
rslider bounds(310, 20, 80, 80), channel("note"), range(33, 57, 45, 1, 1), text("Note"), trackercolour(190, 140, 255)
rslider bounds(310, 110, 80, 80), channel("spread"), range(0, 30, 8, 1, 1), text("Spread"), trackercolour(190, 140, 255)
rslider bounds(310, 200, 80, 80), channel("level"), range(0, 1, 0.6), text("Level"), trackercolour(190, 140, 255)
</Orvanta>
<CsoundSynthesizer>
<CsOptions>
-d -m0
</CsOptions>
<CsInstruments>
ksmps = 32
nchnls = 2
0dbfs = 1

; The first two formants of u, o, a, e and i.
giLow ftgen 0, 0, -5, -2, 320, 480, 760, 440, 290
giHigh ftgen 0, 0, -5, -2, 750, 860, 1200, 1900, 2300

instr 1
  kVowel port limit(chnget:k("vowel"), 0, 0.999) * 4, 0.05
  kAir port chnget:k("air"), 0.05
  kPitch port cpsmidinn(chnget:k("note")), 0.08, cpsmidinn(chnget:i("note"))
  kSpread = cent(chnget:k("spread"))

  aChoir = vco2(1, kPitch * kSpread) + vco2(1, kPitch / kSpread) + vco2(0.6, kPitch * 1.5)
  aSource = aChoir * (1 - 0.6 * kAir) + noise:a(2 * kAir, 0)
  aVoice = butterbp(aSource, tablei:k(kVowel, giLow), 110) + butterbp(aSource, tablei:k(kVowel, giHigh), 160)
  aVoice *= 0.3 * port(chnget:k("level"), 0.1)

  aLeft, aRight reverbsc aVoice, aVoice, 0.85, 6000
  outs tanh(aVoice + aLeft * kAir), tanh(aVoice + aRight * kAir)
endin
</CsInstruments>
<CsScore>
i1 0 z
</CsScore>
</CsoundSynthesizer>
