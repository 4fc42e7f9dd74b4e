/*
 * Loads the program's translation from compiled-in resources and Qt's from its installation, and
 * picks a matching locale. load() registers the resources itself, so callers need no earlier
 * initResources().
 */
#include "KurvomatTranslations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The resource's init function lives in the global namespace.
static void initTranslationResource()
{
    Q_INIT_RESOURCE(kurvomat_translations);
}

namespace KurvomatTranslations {

void initResources()
{
    // The static's initialiser runs only on the first call; the comma expression gives it a value.
    static const bool done = (initTranslationResource(), true);
    Q_UNUSED(done);
}

bool load(QTranslator& translator, const QString& language)
{
    initResources();
    return translator.load(QStringLiteral("Kurvomat_%1").arg(language),
                           QStringLiteral(":/languages"));
}

bool loadQt(QTranslator& translator, const QString& language)
{
    return translator.load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

QLocale interfaceLocale(const QString& language)
{
    const QLocale wanted(language);
    return QLocale().language() == wanted.language() ? QLocale() : wanted;
}

} // namespace KurvomatTranslations
