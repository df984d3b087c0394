#pragma once

#include <juce_core/juce_core.h>

/** The names under which a descriptor keeps its properties, and the fixed texts of the GUI language. */
namespace orvanta::OrvantaIDs
{

// Position and size, in pixels
inline const juce::Identifier top { "top" };
inline const juce::Identifier left { "left" };
inline const juce::Identifier width { "width" };
inline const juce::Identifier height { "height" };

// Values and ranges
inline const juce::Identifier min { "min" };
inline const juce::Identifier max { "max" };
inline const juce::Identifier value { "value" };
inline const juce::Identifier range { "range" };
inline const juce::Identifier sliderrange { "sliderrange" };
inline const juce::Identifier decimalplaces { "decimalplaces" };
inline const juce::Identifier sliderskew { "sliderskew" };
inline const juce::Identifier sliderincr { "sliderincr" };
inline const juce::Identifier minx { "minx" };
inline const juce::Identifier maxx { "maxx" };
inline const juce::Identifier miny { "miny" };
inline const juce::Identifier maxy { "maxy" };
inline const juce::Identifier valuex { "valuex" };
inline const juce::Identifier valuey { "valuey" };
inline const juce::Identifier rangex { "rangex" };
inline const juce::Identifier rangey { "rangey" };
inline const juce::Identifier amprange { "amprange" };
inline const juce::Identifier comborange { "comborange" };
inline const juce::Identifier xyautoindex { "xyautoindex" };

// Channels
inline const juce::Identifier channel { "channel" };
inline const juce::Identifier channeltype { "channeltype" };
inline const juce::Identifier xchannel { "xchannel" };
inline const juce::Identifier ychannel { "ychannel" };
inline const juce::Identifier xychannel { "xychannel" };
inline const juce::Identifier identchannel { "identchannel" };
inline const juce::Identifier identchannelmessage { "identchannelmessage" };

// Colours
inline const juce::Identifier colour { "colour" };
inline const juce::Identifier fontcolour { "fontcolour" };
inline const juce::Identifier outlinecolour { "outlinecolour" };
inline const juce::Identifier fillcolour { "fillcolour" };
inline const juce::Identifier textcolour { "textcolour" };
inline const juce::Identifier trackercolour { "trackercolour" };
inline const juce::Identifier tablecolour { "tablecolour" };

// Texts, kinds and files
inline const juce::Identifier text { "text" };
inline const juce::Identifier items { "items" };
inline const juce::Identifier caption { "caption" };
inline const juce::Identifier name { "name" };
inline const juce::Identifier type { "type" };
inline const juce::Identifier basetype { "basetype" };
inline const juce::Identifier kind { "kind" };
inline const juce::Identifier mode { "mode" };
inline const juce::Identifier shape { "shape" };
inline const juce::Identifier align { "align" };
inline const juce::Identifier author { "author" };
inline const juce::Identifier pluginid { "pluginid" };
inline const juce::Identifier plant { "plant" };
inline const juce::Identifier file { "file" };
inline const juce::Identifier filetype { "filetype" };
inline const juce::Identifier workingdir { "workingdir" };
inline const juce::Identifier populate { "populate" };
inline const juce::Identifier include { "include" };
inline const juce::Identifier tabs { "tabs" };
inline const juce::Identifier tabpage { "tabpage" };
inline const juce::Identifier tabbed { "tabbed" };

// Switches and numbers of a widget or of the whole instrument
inline const juce::Identifier textbox { "textbox" };
inline const juce::Identifier wrap { "wrap" };
inline const juce::Identifier line { "line" };
inline const juce::Identifier visible { "visible" };
inline const juce::Identifier show { "show" };
inline const juce::Identifier popup { "popup" };
inline const juce::Identifier child { "child" };
inline const juce::Identifier latched { "latched" };
inline const juce::Identifier readonly { "readonly" };
inline const juce::Identifier stack { "stack" };
inline const juce::Identifier scrollbars { "scrollbars" };
inline const juce::Identifier logger { "logger" };
inline const juce::Identifier guirefresh { "guirefresh" };

// MIDI controller assignment
inline const juce::Identifier midichan { "midichan" };
inline const juce::Identifier midictrl { "midictrl" };

// Function tables and sound files
inline const juce::Identifier tablenumber { "tablenumber" };
inline const juce::Identifier tableconfig { "tableconfig" };
inline const juce::Identifier resizemode { "resizemode" };
inline const juce::Identifier drawmode { "drawmode" };
inline const juce::Identifier scrubberposition { "scrubberposition" };
inline const juce::Identifier startpoint { "startpoint" };
inline const juce::Identifier endpoint { "endpoint" };
inline const juce::Identifier zoom { "zoom" };
inline const juce::Identifier visiblelength { "visiblelength" };
inline const juce::Identifier samplerange { "samplerange" };
inline const juce::Identifier startpos { "startpos" };
inline const juce::Identifier endpos { "endpos" };

// OSC link
inline const juce::Identifier oscport { "oscport" };
inline const juce::Identifier oscaddress { "oscaddress" };

// Bookkeeping
inline const juce::Identifier lineNumber { "linenumber" };
inline const juce::Identifier reltoplant { "reltoplant" };
inline const juce::Identifier scalex { "scalex" };
inline const juce::Identifier scaley { "scaley" };

// Widget keywords
inline const juce::String button { "button" };
inline const juce::String checkbox { "checkbox" };
inline const juce::String combobox { "combobox" };
inline const juce::String csoundoutput { "csoundoutput" };
inline const juce::String directorylist { "directorylist" };
inline const juce::String filebutton { "filebutton" };
inline const juce::String form { "form" };
inline const juce::String gentable { "gentable" };
inline const juce::String groupbox { "groupbox" };
inline const juce::String hslider { "hslider" };
inline const juce::String image { "image" };
inline const juce::String infobutton { "infobutton" };
inline const juce::String keyboard { "keyboard" };
inline const juce::String label { "label" };
inline const juce::String numberbox { "numberbox" };
inline const juce::String oscserver { "oscserver" };
inline const juce::String popupmenu { "popupmenu" };
inline const juce::String recordbutton { "recordbutton" };
inline const juce::String rslider { "rslider" };
inline const juce::String soundfiler { "soundfiler" };
inline const juce::String table { "table" };
inline const juce::String texteditor { "texteditor" };
inline const juce::String vslider { "vslider" };
inline const juce::String xypad { "xypad" };

// The two values of basetype
inline const juce::String interactive { "interactive" };
inline const juce::String layout { "layout" };

// The component property that holds a widget's place in the processor's list
inline const juce::String index { "index" };

// The channeltype, and the kind of channel message, that carries text
inline const juce::String stringchannel { "string" };

// Reserved channels
inline const juce::String hostbpm { "HOST_BPM" };
inline const juce::String timeinseconds { "TIME_IN_SECONDS" };
inline const juce::String isplaying { "IS_PLAYING" };
inline const juce::String isrecording { "IS_RECORDING" };
inline const juce::String hostppqpos { "HOST_PPQ_POS" };
inline const juce::String mousex { "MOUSE_X" };
inline const juce::String mousey { "MOUSE_Y" };
inline const juce::String mousedownleft { "MOUSE_DOWN_LEFT" };
inline const juce::String mousedownright { "MOUSE_DOWN_RIGHT" };
inline const juce::String mousedownlmiddle { "MOUSE_DOWN_MIDDLE" };

} // namespace orvanta::OrvantaIDs
