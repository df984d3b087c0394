/*
 * Decides whether an identifier from Csound code is a reserved word. The words stand in a constant
 * array that only this source file can see, and the one function below turns it into a hash index
 * on its first call and answers every call from that index. Nothing changes the array or the index
 * afterwards, so calls may come in any order. A new word needs only an entry in the array, within
 * the length limit stated there. The entries are sorted by character code, capitals first, which
 * helps a reader find one but has no effect on the lookup.
 */
#include "Editor/CsoundTokeniser.h"

#include <unordered_set>

namespace orvanta
{
namespace
{

/** Opcodes, statements and widgets. None is longer than CsoundTokeniser::longestKeyword. */
// clang-format off
constexpr std::string_view keywords[] = {
    "FLbox", "FLbutBank", "FLbutton", "FLcolor", "FLcolor2", "FLcount", "FLgetsnap", "FLgroup", "FLgroupEnd",
    "FLhide", "FLjoy", "FLkeyb", "FLknob", "FLlabel", "FLloadsnap", "FLpack", "FLpackEnd", "FLpanel", "FLpanelEnd",
    "FLpanel_end", "FLprintk", "FLprintk2", "FLroller", "FLrun", "FLsavesnap", "FLscroll", "FLscrollEnd",
    "FLscroll_end", "FLsetAlign", "FLsetBox", "FLsetColor", "FLsetColor2", "FLsetFont", "FLsetPosition",
    "FLsetSize", "FLsetText", "FLsetTextColor", "FLsetTextSize", "FLsetTextType", "FLsetVal", "FLsetVal_i",
    "FLsetsnap", "FLshow", "FLslidBnk", "FLslider", "FLtabs", "FLtabsEnd", "FLtabs_end", "FLtext", "FLupdate",
    "FLvalue", "MixerClear", "MixerGetLevel", "MixerReceive", "MixerSend", "MixerSetLevel", "OSCinit", "OSClisten",
    "OSCsend", "abetarand", "abexprnd", "abs", "acauchy", "active", "adsr", "adsyn", "adsynt", "adsynt2",
    "aexprand", "aftouch", "agauss", "agogobel", "alinrand", "alpass", "ampdb", "ampdbfs", "ampmidi", "apcauchy",
    "apoisson", "apow", "areson", "aresonk", "atone", "atonek", "atonex", "atrirand", "aunirand", "aweibull",
    "babo", "balance", "bamboo", "bbcutm", "bbcuts", "betarand", "bexprnd", "bformdec", "bformenc", "biquad",
    "biquada", "birnd", "bqrez", "butbp", "butbr", "buthp", "butlp", "butterbp", "butterbr", "butterhp", "butterlp",
    "button", "buzz", "cabasa", "cauchy", "ceil", "cent", "cggoto", "chanctrl", "changed", "chani", "chano",
    "checkbox", "chn", "chnclear", "chnexport", "chnget", "chnmix", "chnparams", "chnset", "cigoto", "ckgoto",
    "clear", "clfilt", "clip", "clock", "clockoff", "clockon", "cngoto", "comb", "combobox", "control", "convle",
    "convolve", "cos", "cosh", "cosinv", "cps2pch", "cpsmidi", "cpsmidib", "cpsoct", "cpspch", "cpstmid", "cpstun",
    "cpstuni", "cpsxpch", "cpuprc", "cross2", "crunch", "csoundoutput", "ctrl14", "ctrl21", "ctrl7", "ctrlinit",
    "cuserrnd", "dam", "db", "dbamp", "dbfsamp", "dcblock", "dconv", "delay", "delay1", "delayk", "delayr",
    "delayw", "deltap", "deltap3", "deltapi", "deltapn", "deltapx", "deltapxw", "denorm", "diff", "diskin",
    "diskin2", "dispfft", "display", "distort1", "divz", "do", "downsamp", "dripwater", "dssiactivate", "dssiaudio",
    "dssictls", "dssiinit", "dssilist", "dumpk", "dumpk2", "dumpk3", "dumpk4", "duserrnd", "else", "elseif",
    "endif", "endin", "endop", "enduntil", "envlpx", "envlpxr", "event", "event_i", "exitnow", "exp", "expon",
    "exprand", "expseg", "expsega", "expsegr", "filebutton", "filelen", "filenchnls", "filepeak", "filesr",
    "filter2", "fin", "fini", "fink", "fiopen", "flanger", "flashtxt", "flooper", "floor", "fluidAllOut",
    "fluidCCi", "fluidCCk", "fluidControl", "fluidEngine", "fluidLoad", "fluidNote", "fluidOut", "fmb3", "fmbell",
    "fmmetal", "fmpercfl", "fmrhode", "fmvoice", "fmwurlie", "fof", "fof2", "fofilter", "fog", "fold", "follow",
    "follow2", "form", "foscil", "foscili", "fout", "fouti", "foutir", "foutk", "fprintks", "fprints", "frac",
    "freeverb", "ftchnls", "ftconv", "ftfree", "ftgen", "ftgentmp", "ftlen", "ftload", "ftloadk", "ftlptim",
    "ftmorf", "ftsave", "ftsavek", "ftsr", "gain", "gauss", "gbuzz", "gogobel", "goto", "grain", "grain2", "grain3",
    "granule", "groupbox", "guiro", "harmon", "hilbert", "hrtfer", "hsboscil", "hslider", "ibetarand", "ibexprnd",
    "icauchy", "ictrl14", "ictrl21", "ictrl7", "iexprand", "if", "igauss", "igoto", "ihold", "ilinrand", "image",
    "imidic14", "imidic21", "imidic7", "in", "in32", "inch", "infobutton", "inh", "init", "initc14", "initc21",
    "initc7", "ink", "ino", "inq", "ins", "instimek", "instimes", "instr", "int", "integ", "interp", "invalue",
    "inx", "inz", "ioff", "ion", "iondur", "iondur2", "ioutat", "ioutc", "ioutc14", "ioutpat", "ioutpb", "ioutpc",
    "ipcauchy", "ipoisson", "ipow", "is16b14", "is32b14", "islider16", "islider32", "islider64", "islider8",
    "itablecopy", "itablegpw", "itablemix", "itablew", "itrirand", "iunirand", "iweibull", "jitter", "jitter2",
    "jspline", "kbetarand", "kbexprnd", "kcauchy", "kdump", "kdump2", "kdump3", "kdump4", "kexprand", "kfilter2",
    "kgauss", "kgoto", "klinrand", "kon", "koutat", "koutc", "koutc14", "koutpat", "koutpb", "koutpc", "kpcauchy",
    "kpoisson", "kpow", "kr", "kread", "kread2", "kread3", "kread4", "ksmps", "ktableseg", "ktrirand", "kunirand",
    "kweibull", "lfo", "limit", "line", "linen", "linenr", "lineto", "linrand", "linseg", "linsegr", "locsend",
    "locsig", "log", "log10", "logbtwo", "loop", "loopseg", "loopsegp", "lorenz", "lorismorph", "lorisplay",
    "lorisread", "loscil", "loscil3", "lowpass2", "lowres", "lowresx", "lpf18", "lpfreson", "lphasor", "lpinterp",
    "lposcil", "lposcil3", "lpread", "lpreson", "lpshold", "lpsholdp", "lpslot", "mac", "maca", "madsr", "mandel",
    "mandol", "marimba", "massign", "max_k", "maxalloc", "mclock", "mdelay", "metro", "midic14", "midic21",
    "midic7", "midichn", "midictrl", "mididefault", "midiin", "midinoteoff", "midinoteoncps", "midinoteonkey",
    "midinoteonoct", "midinoteonpch", "midion", "midion2", "midiout", "midipitchbend", "miditempo", "mirror",
    "moog", "moogladder", "moogvcf", "moscil", "mpulse", "mrtmsg", "multitap", "mute", "mxadsr", "nchnls",
    "nestedap", "nlfilt", "noise", "noteoff", "noteon", "noteondur", "noteondur2", "notnum", "nreverb", "nrpn",
    "nsamp", "nstrnum", "ntrpol", "octave", "octcps", "octmidi", "octpch", "opcode", "oscbnk", "oscil", "oscil1",
    "oscil1i", "oscil3", "oscili", "oscilikt", "osciliktp", "oscilikts", "osciln", "oscils", "oscilx", "out",
    "out32", "outc", "outch", "outh", "outiat", "outic", "outic14", "outipat", "outipb", "outipc", "outk", "outkat",
    "outkc", "outkc14", "outkpat", "outkpb", "outkpc", "outo", "outq", "outq1", "outq2", "outq3", "outq4", "outs",
    "outs1", "outs2", "outvalue", "outx", "outz", "pan", "pareq", "partials", "pcauchy", "pchbend", "pchmidi",
    "pchoct", "pconvolve", "peak", "peakk", "pgmassign", "phaser1", "phaser2", "phasor", "phasorbnk", "pinkish",
    "pitch", "pitchamdf", "planet", "plant", "pluck", "poisson", "polyaft", "popupmenu", "port", "portk", "poscil",
    "poscil3", "pow", "powoftwo", "prealloc", "print", "printf", "printk", "printk2", "printks", "prints",
    "product", "pset", "puts", "pvadd", "pvbufread", "pvcross", "pvinterp", "pvoc", "pvread", "pvsadsyn", "pvsanal",
    "pvsarp", "pvsblur", "pvscale", "pvscent", "pvscross", "pvsdemix", "pvsfilter", "pvsfread", "pvsftr", "pvsftw",
    "pvshift", "pvsifd", "pvsinfo", "pvsinit", "pvsmaska", "pvsmix", "pvstencil", "pvsvoc", "pvsynth", "pycall",
    "rand", "randh", "randi", "random", "randomh", "randomi", "rbjeq", "readclock", "readk", "readk2", "readk3",
    "readk4", "reinit", "release", "repluck", "reson", "resonk", "resonr", "resonx", "resonxk", "resony", "resonz",
    "reverb", "reverb2", "reverbsc", "rezzy", "rigoto", "rireturn", "rms", "rnd", "rnd31", "rslider", "rspline",
    "rtclock", "s16b14", "s32b14", "samphold", "sandpaper", "scanhammer", "scans", "scantable", "scanu",
    "schedkwhen", "schedkwhennamed", "schedule", "schedwhen", "seed", "sekere", "semitone", "sense", "sensekey",
    "seqtime", "seqtime2", "setctrl", "setksmps", "sfilist", "sfinstr", "sfinstr3", "sfinstr3m", "sfinstrm",
    "sfload", "sfpassign", "sfplay", "sfplay3", "sfplay3m", "sfplaym", "sfplist", "sfpreset", "shaker", "sin",
    "sinh", "sininv", "sinsyn", "sleighbells", "slider16", "slider16f", "slider32", "slider32f", "slider64",
    "slider64f", "slider8", "slider8f", "sndloop", "sndwarp", "sndwarpst", "soundfiler", "soundin", "soundout",
    "soundouts", "space", "spat3d", "spat3di", "spat3dt", "spdist", "specaddm", "specdiff", "specdisp", "specfilt",
    "spechist", "specptrk", "specscal", "specsum", "spectrum", "splitrig", "sprintf", "sprintfk", "spsend", "sqrt",
    "sr", "statevar", "stix", "strcat", "strcmp", "strcmpk", "strcpy", "strcpyk", "streson", "strget", "strset",
    "strtod", "strtodk", "strtol", "strtolk", "subinstr", "subinstrinit", "sum", "svfilter", "syncgrain", "tab",
    "table", "table3", "tablecopy", "tablegpw", "tablei", "tableicopy", "tableigpw", "tableikt", "tableimix",
    "tableiw", "tablekt", "tablemix", "tableng", "tablera", "tableseg", "tablew", "tablewa", "tablewkt", "tablexkt",
    "tablexseg", "tabrec", "tambourine", "tan", "tanh", "taninv", "taninv2", "tb", "tb10_init", "tb11_init",
    "tb12_init", "tb13_init", "tb14_init", "tb15_init", "tb3_init", "tb4_init", "tb5_init", "tb6_init", "tb7_init",
    "tb8_init", "tb9_init", "tbvcf", "tempest", "tempo", "tempoval", "tigoto", "timedseq", "timeinstk", "timeinsts",
    "timek", "times", "timout", "tival", "tlineto", "tone", "tonek", "tonex", "tradsyn", "transeg", "trigger",
    "trigseq", "trirand", "turnoff", "turnoff2", "turnon", "unirand", "until", "upsamp", "urd", "vadd", "vaddv",
    "valpass", "vbap16", "vbap16move", "vbap4", "vbap4move", "vbap8", "vbap8move", "vbaplsinit", "vbapz",
    "vbapzmove", "vcella", "vco", "vco2", "vco2ft", "vco2ift", "vco2init", "vcomb", "vcopy", "vcopy_i", "vdelay",
    "vdelay3", "vdelayk", "vdelayx", "vdelayxq", "vdelayxs", "vdelayxw", "vdelayxwq", "vdelayxws", "vdivv",
    "vecdelay", "veloc", "vexp", "vexpseg", "vexpv", "vibes", "vibr", "vibrato", "vincr", "vlimit", "vlinseg",
    "vlowres", "vmap", "vmirror", "vmult", "vmultv", "voice", "vport", "vpow", "vpowv", "vpvoc", "vrandh", "vrandi",
    "vslider", "vstaudio", "vstaudiog", "vstbankload", "vstedit", "vstinfo", "vstinit", "vstmidiout", "vstnote",
    "vstparamget", "vstparamset", "vstprogset", "vsubv", "vtaba", "vtabi", "vtabk", "vtablea", "vtablei", "vtablek",
    "vtablewa", "vtablewi", "vtablewk", "vtabwa", "vtabwi", "vtabwk", "vwrap", "waveset", "weibull", "wgbow",
    "wgbowedbar", "wgbrass", "wgclar", "wgflute", "wgpluck", "wgpluck2", "wguide1", "wguide2", "wrap", "wterrain",
    "xadsr", "xin", "xout", "xscanmap", "xscans", "xscansmap", "xscanu", "xtratim", "xyin", "xypad", "zacl",
    "zakinit", "zamod", "zar", "zarg", "zaw", "zawm", "zfilter2", "zir", "ziw", "ziwm", "zkcl", "zkmod", "zkr",
    "zkw",
};
// clang-format on

} // namespace

// Compares the whole identifier, and case counts: "oscil" and "oscil3" are found, while "Oscil",
// "osc" and "oscil2" are not. An empty identifier gives false, since the array has no empty entry,
// and so does an opcode that the user has defined under a name not listed. The view is read only
// during the call, so it may point into a temporary buffer and needs no terminating null.
bool CsoundTokeniser::isReservedKeyword (std::string_view identifier)
{
    // Being static, the index is built once, at the first call, and kept until the program ends;
    // without that, the whole list would be hashed again for each identifier. C++ lets only one
    // thread do the building while others wait. The set holds views, not copies of the words,
    // which is sound because they point at string literals that live as long as the program. It
    // takes its extent from the array itself, so there is no count to keep in step, and a word
    // listed twice is simply stored once.
    static const std::unordered_set<std::string_view> index (std::begin (keywords), std::end (keywords));
    // Hashes and compares the characters, not the addresses, so an identifier cut out of a
    // document matches a literal in the list. The set's key is a view too, so no string has to be
    // allocated for a lookup, and on average the time does not grow with the number of words. The
    // contains() of a set needs C++20.
    return index.contains (identifier);
}

} // namespace orvanta
