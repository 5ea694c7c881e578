#pragma once

#include "richtext/RtfLimits.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The document's font and colour tables: filled from their destinations, looked up by the
// number that character formatting refers to.
namespace korvalen::rtf {

class FontTable {
  public:
    // A new table starts; its first entry is font 0 unless it says otherwise.
    void Begin();
    // \fN inside the table: the entry read so far is complete and entry N starts.
    void StartEntry(int number);
    // One character of the current entry's name; ';' ends the entry.
    void AddCharacter(char32_t ch);
    // Stores the current entry's name, if it has one. The last entry may lack its semicolon.
    void CommitEntry();

    void SetDefaultFont(int number) { defaultFont_ = number; }
    // The family of font `number` (-1: the default font). A number missing from the table falls
    // back to the default font; without that either, the text keeps the viewer's own font.
    const QString* Family(int number) const;

  private:
    QHash<int, QString> families_;
    int defaultFont_ = 0;
    int number_ = 0;
    QString name_;
};

class ColorTable {
  public:
    void Begin() { ResetComponents(); }
    void SetRed(int value) { SetComponent(red_, value); }
    void SetGreen(int value) { SetComponent(green_, value); }
    void SetBlue(int value) { SetComponent(blue_, value); }
    // ';' ends an entry. An entry without colour components is the automatic colour (the
    // viewer's text colour).
    void AddCharacter(char32_t ch);

    // Entry `index`, or nothing for the automatic colour and numbers past the table.
    std::optional<QColor> Color(int index) const;

  private:
    void ResetComponents();
    void SetComponent(int& component, int value);

    std::vector<std::optional<QColor>> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool hasComponent_ = false;
};

}  // namespace korvalen::rtf
