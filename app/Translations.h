#pragma once
// The user's language: the program's translation and Qt's own, chosen by locale.

#include <QLocale>

namespace quorvel {

// Installs the translations for locale on the running application, replacing
// any installed before. Chinese locales get the Simplified Chinese texts, the C
// locale keeps the texts as written in the program, every other the English.
// Returns false when no translation of ours was installed.
bool installTranslations(const QLocale& locale);

} // namespace quorvel
