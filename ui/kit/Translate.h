#pragma once
/// The languages the program speaks and the texts in the user's language.
/// Forms translate their own texts with tr(); free functions and the texts
/// the engine hands over (marked VEMLO_TEXT there) go through Tr, whose
/// texts the translation files keep under the context "vemlo".

#include <QString>
#include <string>
#include <vector>

namespace vemlo {

/// The text in the user's language (the text itself when there is no
/// translation of it).
QString Tr(const char* text);
QString Tr(const std::string& text);
/// The same as a std::string, for the engine's TextFn.
std::string TrText(const char* text);

/// One language the program offers: its code and its own name for itself
/// (with the mnemonic of its item in the Language menu).
struct LanguageRow {
    const char* code;
    const char* name;
};
/// English, German and Spanish, in the order of the Language menu.
const std::vector<LanguageRow>& Languages();

/// The language a preference asks for: the preference's code when the
/// program has that language, else the system's language when it has that,
/// else English ("en"). An empty preference means the system's.
QString ChosenLanguage(const QString& preference, const QString& systemLanguage);

/// Installs the translations of the language (the program's own from its
/// resources and Qt's for its standard dialogs) in place of any installed
/// before. English needs none. Returns false when the program's own
/// translation file of a language other than English does not load.
bool InstallLanguage(const QString& code);

/// The language installed last ("en" before any).
QString InstalledLanguage();

}  // namespace vemlo
