<Orvanta>
form size(430, 200), caption("Tape Echo"), pluginID("TpEc"), guirefresh(16), colour(24, 18, 16), author("Plays what comes in")

groupbox bounds(10, 10, 410, 150), text("Tape Echo"), plant("echo"), colour(60, 44, 36), fontcolour(240, 200, 160) {
rslider bounds(10, 32, 78, 78), channel("time"), range(30, 1200, 380, 0.6, 1), text("Time"), trackercolour(240, 130, 70)
rslider bounds(88, 32, 78, 78), channel("repeats"), range(0, 1, 0.45), text("Repeats"), trackercolour(240, 130, 70)
rslider bounds(166, 32, 78, 78), channel("tone"), range(500, 9000, 3200, 0.5, 1), text("Tone"), trackercolour(240, 130, 70)
rslider bounds(244, 32, 78, 78), channel("wow"), range(0, 1, 0.25), text("Wow"), trackercolour(240, 130, 70)
rslider bounds(322, 32, 78, 78), channel("mix"), range(0, 1, 0.35), text("Mix"), trackercolour(240, 130, 70)
checkbox bounds(18, 120, 140, 16), channel("cross"), text("Ping-pong"), value(1), colour(240, 130, 70)
button bounds(310, 115, 88, 26), channel("test"), text("Test tone"), value(0), latched(0)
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

gaTest init 0

; What comes off the tape: later, duller, and softly limited.
opcode Tape, a, aa
  aIn, aTime xin
  aLate vdelay3 aIn, aTime, 1400
  xout tanh(butterlp(dcblock2(aLate), max:k(chnget:k("tone"), 500)))
endop

instr 1
  gaTest += poscil:a(transeg:a(0.3, p3, -8, 0), 660)
endin

instr 2
  schedkwhen trigger(chnget:k("test"), 0.5, 0), 0, 0, 1, 0, 0.3

  aInLeft, aInRight ins
  aInLeft += gaTest
  aInRight += gaTest
  clear gaTest

  aTime = a(port(chnget:k("time"), 0.15, chnget:i("time"))) + poscil:a(chnget:k("wow") * 2.5, 0.7)
  kRepeats port chnget:k("repeats"), 0.02
  kCross port chnget:k("cross"), 0.02, chnget:i("cross")
  kMix port chnget:k("mix"), 0.02

  aLeft init 0
  aRight init 0
  aToLeft = ntrpol(aInLeft + aLeft * kRepeats, (aInLeft + aInRight) / 2 + aRight * kRepeats, kCross)
  aToRight = ntrpol(aInRight + aRight * kRepeats, aLeft * kRepeats, kCross)
  aLeft Tape aToLeft, aTime
  aRight Tape aToRight, aTime

  outs ntrpol(aInLeft, aLeft, kMix), ntrpol(aInRight, aRight, kMix)
endin
</CsInstruments>
<CsScore>
i2 0 z
</CsScore>
</CsoundSynthesizer>
