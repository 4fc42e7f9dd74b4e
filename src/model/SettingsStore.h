#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// Every load and save of the user's settings store goes through these names, so the store is
// always found at the same place.
namespace SettingsStore {

inline constexpr const char* organizationName = "Kurvomat";
inline constexpr const char* applicationName = "Kurvomat";

// The user's native settings store of the program. Values of a kind the program never stores,
// which Qt's reader could not survive, are dropped from the store's files first.
QSettings* create(QObject* parent = nullptr);
// The files of the user's store that create() checks.
QStringList userFiles();

} // namespace SettingsStore
