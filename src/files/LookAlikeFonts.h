#pragma once

#include <QFont>
#include <QString>

namespace korvalen {

// Makes the faces the windows and the drawing ask for by name ("Tahoma", "MS Sans Serif",
// "Times New Roman") resolve: installed faces are used as they are; otherwise free
// look-alikes are registered (Wine's Tahoma and MS Sans Serif, Liberation Serif for Times
// New Roman). Safe to call more than once; needs a QGuiApplication.
void RegisterLookAlikeFonts();

// The face `family` at `pixelSize` pixels, bold or regular. A bold request gets a face that
// really is bold: where the family (or the face standing in for it) has no bold style of
// its own, the bold of Liberation Sans or DejaVu Sans is used instead, since a bitmap face
// cannot be emboldened and a regular outline only darkens a little when it is.
QFont LookAlikeFont(const QString& family, int pixelSize, bool bold);

// True when the face that `font` resolves to has a bold style of its own.
bool HasRealBold(const QFont& font);

}  // namespace korvalen
