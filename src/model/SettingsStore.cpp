#include "model/SettingsStore.h"

#include "model/IniVariantCheck.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Drops the lines of values that would make Qt's reader abort the program at every start.
void dropUnsafeValues(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray ini = file.readAll();
    file.close();
    QVector<IniVariantCheck::UnsafeValue> removed;
    const QByteArray clean = IniVariantCheck::withoutUnsafeValues(ini, &removed);
    if (removed.isEmpty())
        return;
    for (const IniVariantCheck::UnsafeValue& value : qAsConst(removed))
        qDebug().noquote() << "Settings store" << fileName << ": the value of" << value.key
                           << "is of no kind this program stores; it is dropped";
    QSaveFile cleaned(fileName);
    if (!cleaned.open(QIODevice::WriteOnly) || cleaned.write(clean) != clean.size() ||
        !cleaned.commit())
        qDebug().noquote() << "Settings store" << fileName
                           << "could not be rewritten:" << cleaned.errorString();
}

} // namespace

namespace SettingsStore {

QStringList userFiles()
{
    // Where QSettings keeps the native store of the user on Linux: the application's file and
    // the organisation's, which it reads as well.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/');
    const QString organization = QString::fromLatin1(organizationName);
    return {folder + organization + QLatin1Char('/') + QString::fromLatin1(applicationName) +
                QStringLiteral(".conf"),
            folder + organization + QStringLiteral(".conf")};
}

QSettings* create(QObject* parent)
{
    for (const QString& fileName : userFiles())
        dropUnsafeValues(fileName);
    return new QSettings(QString::fromLatin1(organizationName),
                         QString::fromLatin1(applicationName), parent);
}

} // namespace SettingsStore
