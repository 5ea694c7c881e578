#pragma once

namespace korvalen {

// Makes the faces the windows and the drawing ask for by name ("Tahoma", "MS Sans Serif",
// "Times New Roman") resolve: installed faces are used as they are; otherwise free
// look-alikes are registered (Wine's Tahoma and MS Sans Serif, Liberation Serif for Times
// New Roman). Safe to call more than once; needs a QGuiApplication.
void RegisterLookAlikeFonts();

}  // namespace korvalen
