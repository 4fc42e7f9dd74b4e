#pragma once

#include <QSettings>
#include <QString>

// Every load and save of the user's settings store goes through these names, so the store is
// always found at the same place.
namespace SettingsStore {

inline constexpr const char* organizationName = "Kurvomat";
inline constexpr const char* applicationName = "Kurvomat";

// The user's native settings store of the program.
QSettings* create(QObject* parent = nullptr);

} // namespace SettingsStore
