/*
 * Keeps the installed language in one function-static record: its code and two translators, the
 * program's own and Qt's. The record owns both translators and removes them from the application
 * before installing others. Tr looks each text up under the context "vemlo".
 */
#include "ui/kit/Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace vemlo {

namespace {

struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

QString Tr(const char* text) { return QCoreApplication::translate("vemlo", text); }

QString Tr(const std::string& text) { return Tr(text.c_str()); }

std::string TrText(const char* text) { return Tr(text).toStdString(); }

const std::vector<LanguageRow>& Languages() {
    static const std::vector<LanguageRow> rows = {
        {"en", "&English"}, {"de", "&Deutsch"}, {"es", "Es&pa\u00f1ol"}};
    return rows;
}

// The preference is tried first, then the first two letters of the system language, so "de_AT"
// picks German. An empty preference matches no code in the table.
QString ChosenLanguage(const QString& preference, const QString& systemLanguage) {
    for (const QString& code : {preference, systemLanguage.left(2)})
        for (const LanguageRow& r : Languages())
            if (code == QLatin1String(r.code)) return code;
    return QStringLiteral("en");
}

bool InstallLanguage(const QString& code) {
    Installed& now = Current();
    // The old translators come out first and the code falls back to English. A failed load
    // therefore leaves the program in English, and InstalledLanguage reports "en".
    for (auto* t : {&now.own, &now.qt}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    now.code = QStringLiteral("en");
    if (code == QLatin1String("en")) return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/vemlo_") + code + QStringLiteral(".qm"))) return false;
    QCoreApplication::installTranslator(own.get());
    now.own = std::move(own);
    // Qt's own dialogs (file, print, colour) and standard buttons; absent
    // files leave them in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
    now.code = code;
    return true;
}

QString InstalledLanguage() { return Current().code; }

}  // namespace vemlo
