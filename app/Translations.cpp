#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace quorvel {

namespace {

// Ours first, Qt's second: a later installed translator is asked first, so
// ours wins where both know a text.
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// The first English or Chinese of the user's languages (LANGUAGE=de:zh gets
// Chinese); any other language reads English sooner than the Chinese boxes of
// the untranslated texts. The C locale (C.UTF-8, the default of servers and
// containers) reads English too: the texts as written carry slips that only
// the English translation mends.
QString ourLanguage(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("en");
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Chinese)
            return QStringLiteral("zh_CN");
        if (language == QLocale::English)
            return QStringLiteral("en");
    }
    return QStringLiteral("en");
}

void install(std::unique_ptr<QTranslator> t)
{
    QCoreApplication::installTranslator(t.get());
    installed().push_back(std::move(t));
}

} // namespace

void removeTranslations()
{
    for (auto& t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
}

bool installTranslations(const QLocale& locale)
{
    removeTranslations();
    const QString language = ourLanguage(locale);

    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/i18n/quorvel_") + language))
        return false;
    install(std::move(ours));
    return true;
}

} // namespace quorvel
