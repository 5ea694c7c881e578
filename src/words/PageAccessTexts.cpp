#include "words/PageAccessTexts.h"

namespace korvalen::words {

PressWords PressWordsOf(const TextLanguage& l) {
    PressWords w;
    w.Keys =
        l.Tr("PageAccessTexts",
             "Press and hold L, Enter or Space to label the bed at its middle with its outcrop "
             "width and true thickness; letting go takes the labels away.");
    w.Labelled =
        l.Tr("PageAccessTexts", "The bed is labelled with its outcrop width and true thickness.");
    w.Released = l.Tr("PageAccessTexts", "The labels are taken away.");
    w.NoBed = l.Tr("PageAccessTexts", "The drawing shows no bed to label.");
    return w;
}

}  // namespace korvalen::words
