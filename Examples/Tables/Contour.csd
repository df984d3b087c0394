<Orvanta>
form size(620, 470), caption("Contour"), pluginID("Cntr"), guirefresh(16), author("A sequencer that you draw")

; Each gentable is edited in the way of its table's GEN routine: see the score.
groupbox bounds(10, 10, 600, 210), text("Pitches and beats"), plant("pattern") {
gentable bounds(12, 28, 576, 132), tablenumber(1), amprange(0, 10, 1, 1), tablecolour("turquoise"), zoom(-1), identchannel("pitches")
gentable bounds(12, 166, 576, 34), tablenumber(2), amprange(0, 1, 2, 1), tablecolour("turquoise"), zoom(-1), identchannel("beats")
}

groupbox bounds(10, 228, 296, 158), text("Wave"), plant("wave") {
gentable bounds(12, 28, 272, 120), tablenumber(3), amprange(-1, 1, 3, 0.02), tablecolour("orange"), zoom(-1)
}

groupbox bounds(314, 228, 296, 158), text("Envelope"), plant("envelope") {
gentable bounds(12, 28, 272, 120), tablenumber(4), amprange(0, 1, 4), tablecolour("hotpink"), zoom(-1)
}

button bounds(10, 396, 70, 28), channel("run"), text("Start", "Stop"), value(1)
hslider bounds(90, 396, 255, 28), channel("tempo"), range(40, 180, 96, 1, 1), text("Tempo"), trackercolour(64, 224, 208)
hslider bounds(355, 396, 255, 28), channel("length"), range(0.1, 2, 0.6), text("Length"), trackercolour(255, 105, 180)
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

; The clock.
instr 1
  kStep init 0

  if metro(chnget:k("tempo") / 15) == 1 && chnget:k("run") == 1 then
    event "i", 2, 0, 0, kStep
    kStep = (kStep + 1) % 16
  endif
endin

; One step: it moves the markers, and plays if its cell is on.
instr 2
  chnset sprintf("scrubberposition(%d, 1)", p4), "pitches"
  chnset sprintf("scrubberposition(%d, 2)", p4), "beats"

  if table:i(p4, 2) > 0.5 then
    schedule 3, 0, max:i(chnget:i("length"), 0.1), table:i(table:i(p4, 1), 5)
  endif
endin

instr 3
  aLevel tablei line:a(0, p3, 1), 4, 1
  aTone poscil 0.2 * aLevel * linseg:a(1, p3 - 0.02, 1, 0.02, 0), cpsmidinn(p4), 3
  gaNotes += butterlp(aTone, 5000)
endin

instr 4
  aDry dcblock2 gaNotes
  aLeft, aRight reverbsc aDry, aDry, 0.82, 7000
  outs aDry + 0.3 * aLeft, aDry + 0.3 * aRight
  clear gaNotes
endin
</CsInstruments>
<CsScore>
f1 0 16 -2 1 3 5 6 8 6 5 3 2 4 7 9 10 7 5 4              ; bars: steps of the scale
f2 0 16 -2 1 0 1 1 1 0 1 0 1 1 0 1 1 0 1 1               ; cells
f3 0 1024 -7 0 128 0.9 256 0.1 256 0.4 256 -0.9 128 0    ; straight lines
f4 0 1024 -5 0.05 24 0.95 300 0.3 700 0.01               ; exponential curves
f5 0 16 -2 45 48 50 52 55 57 60 62 64 67 69              ; the scale
i1 0 z
i4 0 z
</CsScore>
</CsoundSynthesizer>
