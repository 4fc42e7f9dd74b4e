#pragma once

#include <QString>

// Turns the texts of a lane display into words a listener understands: "012" is 12,
// "00:05:734" is 5,734 seconds, "B..." a best lap, "S1..." a sector time.
namespace SpeechText {

// language: "de" speaks German words, anything else English ones.
QString toWords(const QString& text, const QString& language);

} // namespace SpeechText
