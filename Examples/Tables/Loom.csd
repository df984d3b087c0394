<Orvanta>
form size(616, 440), caption("Loom"), pluginID("Loom"), guirefresh(8), author("The table widget")

table bounds(10, 10, 596, 180), caption("Waveform - right-click it to edit"), tablenumber(1), tablecolour("orange"), amprange(-1, 1)

; Draw mode 5 makes rows of on/off cells. The instrument moves the lamp along under them.
table bounds(10, 196, 596, 130), caption("Pattern - click the cells"), tablenumber(2, 3, 4), drawmode(5, 5, 5), stack(1), amprange(0, 1), tablecolour("khaki", "orange", "tomato")
image bounds(20, 329, 35, 4), shape("sharp"), colour("orange"), identchannel("lamp")

rslider bounds(20, 340, 64, 64), channel("tempo"), range(50, 180, 108, 1, 1), text("Tempo"), trackercolour("orange")
rslider bounds(94, 340, 64, 64), channel("decay"), range(0.1, 1.5, 0.5), text("Decay"), trackercolour("orange")
rslider bounds(168, 340, 64, 64), channel("tone"), range(0, 1, 0.55), text("Tone"), trackercolour("orange")
button bounds(520, 352, 80, 30), channel("run"), text("Start", "Stop"), value(1)
</Orvanta>
<CsoundSynthesizer>
<CsOptions>
-d -m0
</CsOptions>
<CsInstruments>
ksmps = 32
nchnls = 2
0dbfs = 1

giNotes[] fillarray 69, 64, 45
gaNotes init 0

; The clock: each row that is on at this step plays its note.
instr 1
  kStep init 0

  if metro(chnget:k("tempo") / 15) == 1 && chnget:k("run") == 1 then
    event "i", 2, 0, 0, kStep
    kRow = 0

    while kRow < 3 do
      if tablekt:k(kStep, 2 + kRow) > 0.5 then
        event "i", 3, 0, max:k(chnget:k("decay"), 0.1), giNotes[kRow]
      endif
      kRow += 1
    od

    kStep = (kStep + 1) % 16
  endif
endin

instr 2
  chnset sprintf("pos(%d, 329)", 20 + 36 * p4), "lamp"
endin

; One note of the waveform in table 1.
instr 3
  iPitch = cpsmidinn(p4)
  aFade transeg 0, 0.004, 0, 0.16, p3 - 0.004, -5, 0
  gaNotes += butterlp(poscil:a(aFade, iPitch, 1), iPitch * (1.5 + 14 * chnget:i("tone")))
endin

instr 4
  aDry dcblock2 gaNotes
  aLeft, aRight reverbsc aDry, aDry, 0.8, 7000
  outs aDry + 0.25 * aLeft, aDry + 0.25 * aRight
  clear gaNotes
endin
</CsInstruments>
<CsScore>
; "Replace existing table", in a table's right-click menu, rewrites its line here.
f1 0 2048 10 1 0.5 0.35 0 0.2 0 0.1
f2 0 16 -2 0 0 1 0 0 0 0 1 0 0 1 0 0 1 0 0
f3 0 16 -2 0 1 0 0 1 0 0 0 0 1 0 0 1 0 0 1
f4 0 16 -2 1 0 0 1 0 0 1 0 1 0 0 1 0 0 1 0
i1 0 z
i4 0 z
</CsScore>
</CsoundSynthesizer>
