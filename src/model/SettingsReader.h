#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTime>

// Reads the values of a settings store, each with its load default. A value that is there but
// cannot be read as the kind of its default (a word for a number, "25:99:99" for a time) gives
// the default as well, and its key with its groups ("Training/trainingTime") is added to the
// list of unreadable keys, if one is given: files from elsewhere are edited by hand.
class SettingsReader
{
public:
    SettingsReader(QSettings& settings, QStringList* unreadable)
        : m_settings(settings), m_unreadable(unreadable)
    {}

    int integer(const QString& key, int fallback);
    unsigned int unsignedInteger(const QString& key, unsigned int fallback);
    double number(const QString& key, double fallback);
    bool flag(const QString& key, bool fallback);
    QTime time(const QString& key, const QTime& fallback);

private:
    // The value of key, or an invalid one when it is absent.
    QVariant value(const QString& key) const;
    void noteUnreadable(const QString& key);

    QSettings& m_settings;
    QStringList* m_unreadable;
};
