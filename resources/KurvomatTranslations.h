#pragma once

#include <QString>

class QTranslator;

// The program's compiled translations, under :/languages/Kurvomat_<language>.qm.
namespace KurvomatTranslations {

// Registers the translations' resources; safe to call more than once.
void initResources();

// Loads the translation of `language` ("de", "en") into `translator`; false if there is none.
bool load(QTranslator& translator, const QString& language);

} // namespace KurvomatTranslations
