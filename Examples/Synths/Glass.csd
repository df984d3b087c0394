<Orvanta>
form size(460, 270), caption("Glass"), pluginID("Glas"), guirefresh(16), colour(12, 20, 34), author("Bells by frequency modulation")

image bounds(10, 10, 440, 120), colour(22, 36, 58), plant("controls") {
label bounds(14, 14, 100, 24), text("Glass"), align("left"), fontcolour(150, 210, 255)
recordbutton bounds(10, 76, 116, 28)
rslider bounds(136, 24, 74, 74), channel("ratio"), range(1, 8, 3.5, 1, 0.25), text("Ratio"), trackercolour(150, 210, 255)
rslider bounds(210, 24, 74, 74), channel("shine"), range(0, 8, 2.5), text("Shine"), trackercolour(150, 210, 255)
rslider bounds(284, 24, 74, 74), channel("ring"), range(0.3, 8, 3.5), text("Ring"), trackercolour(150, 210, 255)
rslider bounds(358, 24, 74, 74), channel("space"), range(0, 1, 0.45), text("Space"), trackercolour(150, 210, 255)
}

keyboard bounds(10, 140, 440, 90), value(48)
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
gaLeft init 0
gaRight init 0

; A key only strikes the bell, which then rings for as long as it likes.
instr 1
  schedule 2, 0, max(chnget:i("ring"), 0.3), cpsmidi(), ampmidi(1)
endin

instr 2
  aFade transeg 0, 0.002, 0, 1, p3 - 0.002, -7, 0
  kIndex transeg chnget:i("shine") * p5, p3, -9, 0
  aBell foscili 0.06 + 0.12 * p5, p4, 1, chnget:i("ratio"), kIndex
  aLeft, aRight pan2 aBell * aFade, limit(0.5 + log2(p4 / 440) / 6, 0.1, 0.9)
  gaLeft += aLeft
  gaRight += aRight
endin

instr 3
  kSpace port chnget:k("space"), 0.05
  aLeft, aRight reverbsc gaLeft, gaRight, 0.88, 9000
  outs tanh(gaLeft + aLeft * kSpace), tanh(gaRight + aRight * kSpace)
  clear gaLeft, gaRight
endin
</CsInstruments>
<CsScore>
i3 0 z
</CsScore>
</CsoundSynthesizer>
