#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Qt's INI reader turns every "@Variant(...)" and "@DateTime(...)" value into a QVariant read
// from a data stream, and a value made up to claim a list of billions of elements makes it
// allocate until the program aborts. Files from outside (race-settings files, the settings
// store) are checked with these functions before Qt reads them.
namespace IniVariantCheck {

// A streamed value of another type or size than our own files write (times, dates and local
// date-times): the physical lines (0-based) of its logical line and the text before its "=".
struct UnsafeValue
{
    int line = -1;
    int lastLine = -1;
    QString key;
};

// Every streamed value of the INI text that is not of our own kinds. The text is decoded the way
// Qt decodes values, so a value spelled with escapes is found as well; a line that only looks
// like one (a comment, say) may be reported too.
QVector<UnsafeValue> unsafeValues(const QByteArray& ini);

// The text without the lines of its unsafe values, and the values removed.
QByteArray withoutUnsafeValues(const QByteArray& ini, QVector<UnsafeValue>* removed = nullptr);

// Keys for a message: at most ten of them, and the number of the others.
QString namedKeys(const QStringList& keys);
QString namedKeys(const QVector<UnsafeValue>& values);

} // namespace IniVariantCheck
