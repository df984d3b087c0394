<Orvanta>
form size(860, 500), caption("Crate"), pluginID("Crat"), guirefresh(8), author("The directory list")

label bounds(15, 10, 810, 14), align("left"), text("Click some WAV files and then Update Tables. Until you do the keys play a built-in bell.")
directorylist bounds(10, 28, 840, 270), populate("*.wav")

numberbox bounds(20, 322, 90, 44), channel("table"), range(50, 199, 50, 1, 1), text("Table"), colour(110, 190, 250)
rslider bounds(130, 306, 64, 64), channel("start"), range(0, 0.95, 0), text("Start"), trackercolour(110, 190, 250)
rslider bounds(204, 306, 64, 64), channel("release"), range(0.02, 2, 0.6), text("Release"), trackercolour(110, 190, 250)
rslider bounds(278, 306, 64, 64), channel("level"), range(0, 1, 0.5), text("Level"), trackercolour(110, 190, 250)
keyboard bounds(10, 378, 840, 80), value(24)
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

; The bell, which the first bank's first file replaces.
giBell ftgen 50, 0, 131072, -2, 0
iSample = 0

while iSample < ftlen(giBell) do
  iTime = iSample / sr
  iTurn = 2 * $M_PI * 261.63 * iTime
  tableiw exp(-3 * iTime) * sin(iTurn + 2 * exp(-4 * iTime) * sin(3.5 * iTurn)), iSample, giBell
  iSample += 1
od

; Plays the chosen table once, at its own pitch on middle C.
instr 1
  iTable = round(chnget:i("table"))

  if ftexists(iTable) == 1 then
    iRate = iTable == giBell && ftlen(iTable) == 131072 ? sr : ftsr(iTable)
    iStart = chnget:i("start")
    aPosition line iStart, ftlen(iTable) / (iRate * cpsmidi() / 261.63), iStart + 1

    ; tableikt looks its table up afresh, so the table may be replaced while a note sounds.
    kTable init iTable
    aSound tableikt aPosition, kTable, 1
    aFade linsegr 0, 0.002, ampmidi(0.7), max:i(chnget:i("release"), 0.02), 0
    aSound *= aFade * chnget:k("level") * (k(aPosition) < 1 ? 1 : 0)
    outs aSound, aSound
  endif
endin
</CsInstruments>
<CsScore>
f0 z
</CsScore>
</CsoundSynthesizer>
