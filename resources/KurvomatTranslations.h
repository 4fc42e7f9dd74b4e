#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The program's compiled translations, under :/languages/Kurvomat_<language>.qm.
namespace KurvomatTranslations {

// Registers the translations' resources; safe to call more than once.
void initResources();

// Loads the translation of `language` ("de", "en") into `translator`; false if there is none.
bool load(QTranslator& translator, const QString& language);

// Loads Qt's own translation of `language` ("de", "de_DE") into `translator`: the texts of Qt's
// message box buttons and file dialogs, from the Qt installation. False where there is none
// (English needs none).
bool loadQt(QTranslator& translator, const QString& language);

// The locale of the interface language ("de", "en_US"): the default locale where it speaks that
// language already (so "de_AT" keeps its own forms), else the language's own.
QLocale interfaceLocale(const QString& language);

} // namespace KurvomatTranslations
