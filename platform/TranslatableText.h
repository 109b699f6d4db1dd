#pragma once
// A text constant that is looked up in the installed translation each time it
// is used, so constants made before the translator is installed still follow
// the user's language. QtCore only: the widget-free libraries use it too.

#include <QCoreApplication>
#include <QString>

namespace quorvel {

struct TranslatableText {
    const char* context;
    const char* source;   // UTF-8, exactly as the program shows it untranslated

    QString toString() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return toString(); }
};

} // namespace quorvel
