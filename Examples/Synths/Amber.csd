<Orvanta>
form size(640, 330), caption("Amber"), pluginID("Ambr"), guirefresh(16), author("Two oscillators and a ladder filter")

label bounds(14, 10, 120, 24), text("Amber"), align("left"), fontcolour(255, 180, 70)
combobox bounds(410, 12, 150, 22), channel("snapshot"), populate("Amber*.snaps"), value(0)
filebutton bounds(568, 10, 62, 26), text("Save"), mode("snapshot"), populate("Amber*.snaps")

groupbox bounds(10, 44, 160, 150), text("Oscillators"), plant("oscillators") {
combobox bounds(12, 32, 136, 22), channel("wave"), items("Sawtooth", "Square", "Triangle")
rslider bounds(8, 68, 70, 70), channel("detune"), range(0, 40, 9, 1, 1), text("Detune"), trackercolour(255, 180, 70)
rslider bounds(82, 68, 70, 70), channel("sub"), range(0, 1, 0.35), text("Sub"), trackercolour(255, 180, 70)
}

groupbox bounds(178, 44, 226, 150), text("Filter"), plant("filter") {
checkbox bounds(14, 35, 150, 16), channel("track"), text("Follow the keys"), value(1), colour(255, 180, 70)
rslider bounds(6, 68, 70, 70), channel("cutoff"), range(60, 12000, 900, 0.3, 1), text("Cutoff"), midictrl(1, 74), trackercolour(255, 180, 70)
rslider bounds(78, 68, 70, 70), channel("peak"), range(0, 0.9, 0.25), text("Peak"), midictrl(1, 71), trackercolour(255, 180, 70)
rslider bounds(150, 68, 70, 70), channel("sweep"), range(0, 5, 2.5), text("Sweep"), trackercolour(255, 180, 70)
}

groupbox bounds(412, 44, 218, 150), text("Envelope and level"), plant("envelope") {
hslider bounds(10, 30, 198, 26), channel("attack"), range(0.002, 3, 0.01, 0.3), text("Attack"), trackercolour(255, 180, 70)
hslider bounds(10, 58, 198, 26), channel("decay"), range(0.02, 4, 0.6, 0.4), text("Decay"), trackercolour(255, 180, 70)
hslider bounds(10, 86, 198, 26), channel("release"), range(0.02, 4, 0.4, 0.4), text("Fade"), trackercolour(255, 180, 70)
hslider bounds(10, 114, 198, 26), channel("level"), range(0, 1, 0.7), text("Level"), midictrl(1, 7), trackercolour(255, 180, 70)
}

keyboard bounds(10, 204, 620, 86), value(36)
</Orvanta>
<CsoundSynthesizer>
<CsOptions>
-d -m0 -M0
</CsOptions>
<CsInstruments>
ksmps = 32
nchnls = 2
0dbfs = 1

massign 0, 1
giModes[] fillarray 0, 10, 12 ; vco2's numbers for the three waves
gaVoices init 0

; One note.
instr 1
  iPitch cpsmidi
  iForce ampmidi 1
  iMode = giModes[limit(chnget:i("wave"), 1, 3) - 1]
  iAttack = max(chnget:i("attack"), 0.002)
  iDecay = max(chnget:i("decay"), 0.02)
  iRelease = max(chnget:i("release"), 0.02)

  kDetune = cent(chnget:k("detune"))
  aMix = vco2(1, iPitch * kDetune, iMode) + vco2(1, iPitch / kDetune, iMode)
  aMix += poscil:a(chnget:k("sub") * 1.5, iPitch / 2)

  kShape madsr iAttack, iDecay, 0.15, iRelease
  kCutoff = port(chnget:k("cutoff"), 0.02, chnget:i("cutoff")) * octave(kShape * chnget:k("sweep"))
  kCutoff *= chnget:k("track") == 1 ? sqrt(iPitch / 262) : 1
  aFiltered moogladder aMix * 0.5, limit(kCutoff, 30, 16000), chnget:k("peak")

  aEnvelope madsr iAttack, iDecay, 0.7, iRelease
  gaVoices += aFiltered * aEnvelope * (0.15 + 0.35 * iForce)
endin

; A little room around all notes.
instr 2
  aDry = gaVoices * port(chnget:k("level"), 0.02)
  aLeft, aRight reverbsc aDry, aDry, 0.75, 7000
  outs tanh(aDry + 0.25 * aLeft), tanh(aDry + 0.25 * aRight)
  clear gaVoices
endin
</CsInstruments>
<CsScore>
i2 0 z
</CsScore>
</CsoundSynthesizer>
