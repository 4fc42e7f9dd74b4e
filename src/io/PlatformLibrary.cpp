/*
 * Tries a library's base name in a list of places, in order, and stops at the first that loads. An
 * empty entry in the list stands for the plain name.
 */
#include "io/PlatformLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace PlatformLibrary {

namespace {

bool tryLoad(QLibrary& library, const QString& fileName)
{
    library.setFileName(fileName);
    return library.load();
}

QStringList folders()
{
    QStringList result;
    const QString variable = qEnvironmentVariable(searchPathVariable);
    // Empty parts are skipped because an empty entry would put the system's loader ahead of the
    // folders that follow.
    for (const QString& folder : variable.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        result << folder;
    result << QString(); // the system's loader
    // The program's folder is only known once an application object exists.
    if (QCoreApplication::instance())
        result << QCoreApplication::applicationDirPath();
#ifdef KURVOMAT_PLATFORM_LIBRARY_DIR
    result << QStringLiteral(KURVOMAT_PLATFORM_LIBRARY_DIR);
#endif
    return result;
}

} // namespace

bool load(QLibrary& library, const QString& baseName)
{
    for (const QString& folder : folders()) {
        // Folder "/opt/fake" and base name "iowkit" give "/opt/fake/iowkit"; QLibrary tries the
        // platform's prefix and suffix itself.
        const QString fileName = folder.isEmpty() ? baseName : QDir(folder).filePath(baseName);
        if (tryLoad(library, fileName))
            return true;
    }
    return false;
}

} // namespace PlatformLibrary
