#pragma once
// The user's language: the program's translation and Qt's own, chosen by locale.

#include <QLocale>

namespace quorvel {

// Installs the translations for locale on the running application, replacing
// any installed before. Chinese locales get the Simplified Chinese texts, every
// other, the C locale included, the English. Returns false when no translation
// of ours was installed.
bool installTranslations(const QLocale& locale);

// Back to the texts as written in the program, the sources of the translations.
void removeTranslations();

} // namespace quorvel
