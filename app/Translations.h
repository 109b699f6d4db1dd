#pragma once
// The user's language: the program's translation and Qt's own, chosen by locale.

#include <QLocale>

namespace quorvel {

// Installs the translations for locale on the running application, replacing
// any installed before. English locales get the English texts, Chinese ones the
// Simplified Chinese; any other (the C locale among them) keeps the texts as
// written in the program. Returns false when no translation of ours applies.
bool installTranslations(const QLocale& locale);

} // namespace quorvel
