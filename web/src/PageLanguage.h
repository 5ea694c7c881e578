#pragma once

#include "words/TextLanguage.h"

// The language the page speaks, chosen once as it starts (kv_use_language): the teaching
// texts are written in it, and a scene made afterwards takes its words.
namespace korvalen::web {

const words::TextLanguage& PageTextLanguage();

}  // namespace korvalen::web
