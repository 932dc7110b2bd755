#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace saldiro::data {

ProgramLanguage languageOf(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Russian)
            return ProgramLanguage::Russian;
        if (language == QLocale::English)
            return ProgramLanguage::English;
    }
    return ProgramLanguage::Russian;
}

ProgramLanguage chosenLanguage()
{
    // QLocale("C") is English to Qt: a bare C or POSIX locale names no language, and the
    // program stays Russian under it.
    QStringList named;
    for (const QString& name : QLocale::system().uiLanguages()) {
        if (name != u"C" && name != u"POSIX")
            named << name;
    }
    return languageOf(named);
}

namespace {

// Owned by the application object, which deletes it with itself.
bool install(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

ProgramLanguage installProgramTexts()
{
    const ProgramLanguage language = chosenLanguage();
    const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == ProgramLanguage::English) {
        // Qt's own texts are English already.
        if (install(QStringLiteral("saldiro_en"), QStringLiteral(":/i18n")))
            return ProgramLanguage::English;
        return ProgramLanguage::Russian;
    }
    install(QStringLiteral("qtbase_ru"), qtTexts);
    return ProgramLanguage::Russian;
}

QString languageSuffix(ProgramLanguage language)
{
    return language == ProgramLanguage::English ? QStringLiteral("_en") : QString();
}

}  // namespace saldiro::data
