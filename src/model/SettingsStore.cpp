#include "model/SettingsStore.h"

namespace SettingsStore {

QSettings* create(QObject* parent)
{
    return new QSettings(QString::fromLatin1(organizationName),
                         QString::fromLatin1(applicationName), parent);
}

} // namespace SettingsStore
