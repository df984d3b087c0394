<Orvanta>
form size(460, 270), caption("Steps"), pluginID("Stps"), guirefresh(8), author("Identifier channels and plants")

; The instrument moves the lamp and rewrites the label through their identifier channels.
groupbox bounds(10, 10, 440, 180), text("Semitones"), plant("steps") {
vslider bounds(12, 28, 50, 128), channel("step1"), range(0, 12, 0, 1, 1), text("1"), trackercolour(110, 220, 190)
vslider bounds(64, 28, 50, 128), channel("step2"), range(0, 12, 7, 1, 1), text("2"), trackercolour(110, 220, 190)
vslider bounds(116, 28, 50, 128), channel("step3"), range(0, 12, 3, 1, 1), text("3"), trackercolour(110, 220, 190)
vslider bounds(168, 28, 50, 128), channel("step4"), range(0, 12, 10, 1, 1), text("4"), trackercolour(110, 220, 190)
vslider bounds(220, 28, 50, 128), channel("step5"), range(0, 12, 12, 1, 1), text("5"), trackercolour(110, 220, 190)
vslider bounds(272, 28, 50, 128), channel("step6"), range(0, 12, 7, 1, 1), text("6"), trackercolour(110, 220, 190)
vslider bounds(324, 28, 50, 128), channel("step7"), range(0, 12, 5, 1, 1), text("7"), trackercolour(110, 220, 190)
vslider bounds(376, 28, 50, 128), channel("step8"), range(0, 12, 3, 1, 1), text("8"), trackercolour(110, 220, 190)
image bounds(32, 160, 10, 10), shape("ellipse"), colour(110, 220, 190), identchannel("lamp")
}

button bounds(10, 200, 70, 28), channel("run"), text("Start", "Stop"), value(1)
hslider bounds(88, 200, 190, 28), channel("tempo"), range(40, 200, 104, 1, 1), text("Tempo"), trackercolour(110, 220, 190)
label bounds(282, 207, 80, 14), text("104 bpm"), identchannel("readout")
button bounds(370, 200, 80, 28), channel("more"), text("Sound..."), value(0), latched(0)

; This plant has a window of its own, which the instrument opens.
groupbox bounds(0, 0, 180, 115), text("Sound"), plant("Sound"), popup(1), identchannel("window") {
rslider bounds(0.06, 0.27, 0.42, 0.65), channel("bright"), range(0, 1, 0.45), text("Bright"), trackercolour(110, 220, 190)
rslider bounds(0.52, 0.27, 0.42, 0.65), channel("length"), range(0.1, 2, 0.7), text("Length"), trackercolour(110, 220, 190)
}
</Orvanta>
<CsoundSynthesizer>
<CsOptions>
-d -m0
</CsOptions>
<CsInstruments>
ksmps = 32
nchnls = 2
0dbfs = 1

gaNotes init 0

; The clock, and the answers to the panel.
instr 1
  kStep init 0
  kTempo chnget "tempo"

  if metro(kTempo / 30) == 1 && chnget:k("run") == 1 then
    event "i", 2, 0, max:k(chnget:k("length"), 0.1), kStep
    kStep = (kStep + 1) % 8
  endif

  if changed(kTempo) == 1 then
    event "i", 3, 0, 0, kTempo
  endif

  schedkwhen trigger(chnget:k("more"), 0.5, 0), 0, 0, 4, 0, 0
endin

; One step: its lamp and its note.
instr 2
  chnset sprintf("pos(%d, 160)", 32 + 52 * p4), "lamp"

  iPitch = cpsmidinn(57 + chnget:i(sprintf("step%d", p4 + 1)))
  aFade transeg 0, 0.003, 0, 1, p3 - 0.003, -6, 0
  kCutoff transeg iPitch * (2 + 14 * chnget:i("bright")), p3, -8, iPitch
  gaNotes += butterlp(vco2(0.16, iPitch), kCutoff) * aFade
endin

instr 3
  chnset sprintf("text(%d bpm)", p4), "readout"
endin

instr 4
  chnset "show(1)", "window"
endin

instr 5
  aLeft, aRight reverbsc gaNotes, gaNotes, 0.8, 6000
  outs gaNotes + 0.3 * aLeft, gaNotes + 0.3 * aRight
  clear gaNotes
endin
</CsInstruments>
<CsScore>
i1 0 z
i5 0 z
</CsScore>
</CsoundSynthesizer>
