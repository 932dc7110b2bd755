#pragma once
// The language the program speaks: Russian, its own, unless the user's languages put English
// first. The Russian texts are the sources; English comes from the catalogue compiled into the
// program (translations/saldiro_en.ts).

#include <QLocale>
#include <QStringList>

namespace saldiro::data {

enum class ProgramLanguage { Russian, English };

// The first of `uiLanguages` ("en-GB", "ru_RU", "en") that is Russian or English decides;
// none of them: Russian.
ProgramLanguage languageOf(const QStringList& uiLanguages);
// From the environment: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG (QLocale::system()).
ProgramLanguage chosenLanguage();

// Installs the program's catalogue and Qt's own texts (buttons, the command line's options) for
// the chosen language into the running application; Russian needs no catalogue of the program's.
// Returns the language installed. Needs the application object.
ProgramLanguage installProgramTexts();

// "_en" under English, empty under Russian: the suffix of a file kept in each language
// ("saldiro_en.hlp" beside "saldiro.hlp").
QString languageSuffix(ProgramLanguage language);

}  // namespace saldiro::data
