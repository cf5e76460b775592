// The German and Spanish translations: the files load, every text of the
// translation files is translated with the placeholders and mnemonics of its
// source, and a walk through every form and menu of the program in each
// language finds no text left in English. The language is always set here,
// never taken from the machine.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include "app/Forms.h"
#include "app/TMainMenu1.h"
#include "app/Forms.h"
#include "engine/Modes.h"
#include "ui/kit/Screen.h"
#include "ui/forms/Preferences.h"
#include "ui/kit/ScreenReader.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {
namespace {

struct Message {
    QString context, source, translation;
    bool finished = false;
};

// The text of a <source> or <translation>; a character XML cannot hold
// (the carriage return) stands there as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

// The messages of a translation file, as the file holds them.
std::vector<Message> ReadTs(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> out;
    QXmlStreamReader xml(&f);
    QString context;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = ReadText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            out.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source") && !out.empty()) {
            out.back().source = ReadText(xml);
        } else if (xml.name() == QLatin1String("translation") && !out.empty()) {
            out.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            out.back().translation = ReadText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

QString TsPath(const char* language) {
    return QStringLiteral(VEMLO_SOURCE_DIR "/i18n/vemlo_") + QLatin1String(language) + QStringLiteral(".ts");
}

QStringList Placeholders(const QString& s) {
    static const QRegularExpression p(QStringLiteral("%[1-9]"));
    QStringList out;
    for (auto it = p.globalMatch(s); it.hasNext();) out << it.next().captured();
    out.sort();
    return out;
}

// '&' that marks a mnemonic (not "&&").
int Mnemonics(const QString& s) {
    static const QRegularExpression m(QStringLiteral("&(?!&)[^ ]"));
    return static_cast<int>(s.count(m));
}

class Translations : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { InstallLanguage(QStringLiteral("en")); }
};

TEST_P(Translations, EveryTextIsTranslatedWithItsPlaceholdersAndMnemonics) {
    const std::vector<Message> messages = ReadTs(TsPath(GetParam()));
    ASSERT_GT(messages.size(), 300u);
    for (const Message& m : messages) {
        const std::string what = m.source.left(60).toStdString();
        // The program looks every text up under one context.
        EXPECT_EQ(m.context, QStringLiteral("vemlo")) << what;
        EXPECT_TRUE(m.finished) << "unfinished: " << what;
        EXPECT_FALSE(m.translation.isEmpty()) << "empty: " << what;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << what;
        EXPECT_EQ(Mnemonics(m.translation), Mnemonics(m.source)) << what;
        // Captions keep their leading blanks, which place them in their boxes.
        const auto lead = [](const QString& s) { return s.size() - QString(s).remove(QRegularExpression("^ +")).size(); };
        EXPECT_EQ(lead(m.translation), lead(m.source)) << what;
    }
}

TEST_P(Translations, TheLanguageLoadsAndEnglishComesBack) {
    const QString code = QLatin1String(GetParam());
    ASSERT_TRUE(InstallLanguage(code));
    EXPECT_EQ(InstalledLanguage(), code);
    std::map<QString, QString> expected;
    for (const Message& m : ReadTs(TsPath(GetParam()))) expected[m.source] = m.translation;
    for (const char* source : {"Cancel", "&File", "Enter data for the plane first", "Cannot write the file %1: %2",
                               "        Vemlo  Rectangular Coordinates", "the name is empty"}) {
        ASSERT_TRUE(expected.count(QLatin1String(source))) << source;
        EXPECT_EQ(Tr(source), expected[QLatin1String(source)]) << source;
        EXPECT_NE(Tr(source), QLatin1String(source)) << source;
    }
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    EXPECT_EQ(Tr("Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(Tr("        Vemlo  Rectangular Coordinates"), QStringLiteral("        Vemlo  Rectangular Coordinates"));
}

// Every text a user can read in the forms and menus: captions, titles,
// items, window titles, tool tips, accessible names, the help.
QStringList ShownTexts() {
    QStringList out;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (w->isWindow()) out << w->windowTitle();
        out << w->toolTip() << w->accessibleDescription();
        // A name made from the designer name speaks the control's name.
        if (w->accessibleName() != NameInWords(w->objectName())) out << w->accessibleName();
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) out << p->toPlainText().split('\n');
        if (auto* m = qobject_cast<QMenu*>(w)) out << m->title();
        for (QAction* a : w->actions()) out << a->text() << a->toolTip() << a->statusTip();
    }
    return out;
}

// The words of a text in lower case, a mnemonic's mark left out.
QSet<QString> Words(QString text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QSet<QString> out;
    for (auto it = word.globalMatch(text.remove('&')); it.hasNext();) out << it.next().captured().toLower();
    return out;
}

// The English words of the program's texts that the language does not use
// itself (names, formulas and words both languages share are left out).
QSet<QString> EnglishWords(const std::vector<Message>& messages) {
    QSet<QString> english, theirs;
    for (const Message& m : messages) {
        english += Words(m.source);
        theirs += Words(m.translation);
    }
    return english - theirs;
}

TEST_P(Translations, NoFormOrMenuShowsEnglish) {
    const std::vector<Message> messages = ReadTs(TsPath(GetParam()));
    const QSet<QString> english = EnglishWords(messages);
    ASSERT_GT(english.size(), 200);
    ASSERT_TRUE(InstallLanguage(QLatin1String(GetParam())));
    SetScreenSizeOverride(QSize(1440, 900));
    CreateForms();
    QStringList seen;
    // Each modal window a command opens is read, then closed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen << ShownTexts();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
    });
    closer.start(10);
    // The commands that open a dialog or a message of their own.
    const char* const items[] = {"Function1", "Domain1",   "Curves1", "Step1",  "ChangeAxes1", "View1",
                                 "Parameters1", "GraphTitle1", "Preferences1", "ColorByHeight1", "Edit2",
                                 "Draw2", "Edit3", "Draw3", "Edit6", "Edit7", "Samples1", "Colors1", "Colors2"};
    for (char mode : {'1', '2', '3', '4', '6'}) {
        const QByteArray button = QByteArray("btnChoice") + mode;
        auto* b = MainMenu1->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr);
        b->click();
        QApplication::processEvents();
        for (const char* name : items) {
            auto* a = VemloScrn1->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(a, nullptr) << name;
            if (!a->isVisible() || !a->isEnabled()) continue;
            a->trigger();
            QApplication::processEvents();
            seen << ShownTexts();
        }
        seen << ShownTexts();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != MainMenu1) w->hide();
    }
    closer.stop();
    seen.removeDuplicates();
    // The walk reached the menus, each mode's captions, prompts and samples,
    // the dialogs.
    std::map<QString, QString> expected;
    for (const Message& m : messages) expected[m.source] = m.translation;
    for (const char* source : {"&File", "   Vemlo Cylindrical Coordinates", "        Vemlo  Implicit Surfaces",
                               "Enter your Functions of t", "Cone: Z=r", "Change Plane Size", "Rotation Speed",
                               "More grid points for better resolution", "Fit the axes to the graph at every Draw",
                               "Map", "Start line at"}) {
        ASSERT_TRUE(expected.count(QLatin1String(source))) << source;
        EXPECT_TRUE(seen.contains(expected[QLatin1String(source)])) << GetParam() << ": not seen: " << source;
    }
    for (const QString& text : seen)
        for (const QString& w : Words(text))
            EXPECT_FALSE(english.contains(w)) << GetParam() << ": \"" << w.toStdString() << "\" in \""
                                              << text.left(120).toStdString() << "\"";
    DestroyForms();
}

// The Language menu keeps the choice with the preferences, says that it
// takes effect at the next start, and leaves the texts shown as they are.
TEST(LanguageMenu, TheChoiceIsKeptForTheNextStart) {
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    CreateForms();
    QTemporaryDir dir;
    VemloScrn1->SettingsFile = dir.filePath(QStringLiteral("vemlo.ini"));
    const QString before = VemloScrn1->File1->title();
    const struct {
        const char* item;
        const char* stored;
    } rows[] = {{"LanguageDE1", "de"}, {"LanguageES1", "es"}, {"LanguageSystem1", ""}, {"LanguageEN1", "en"}};
    for (const auto& r : rows) {
        int messages = 0;
        QTimer::singleShot(0, [&messages] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++messages;
                EXPECT_EQ(box->objectName(), QStringLiteral("LanguageMessage"));
                EXPECT_EQ(box->text(), QStringLiteral("The language changes when Vemlo starts again."));
                box->accept();
            }
        });
        auto* a = VemloScrn1->findChild<QAction*>(QLatin1String(r.item));
        ASSERT_NE(a, nullptr) << r.item;
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(messages, 1) << r.item;
        QSettings stored(VemloScrn1->SettingsFile, QSettings::IniFormat);
        EXPECT_EQ(LoadPreferences(stored).language, QLatin1String(r.stored)) << r.item;
        EXPECT_EQ(VemloScrn1->File1->title(), before);
        // The menu checks the language chosen.
        emit VemloScrn1->Language1->aboutToShow();
        EXPECT_TRUE(a->isChecked()) << r.item;
    }
    DestroyForms();
}

INSTANTIATE_TEST_SUITE_P(Languages, Translations, ::testing::Values("de", "es"));

TEST(Languages, ThePreferenceThenTheSystemThenEnglish) {
    const struct {
        const char* preference;
        const char* system;
        const char* chosen;
    } rows[] = {{"", "de_DE", "de"}, {"", "es_MX", "es"}, {"", "fr_FR", "en"}, {"", "C", "en"},
                {"es", "de_DE", "es"}, {"en", "de_AT", "en"}, {"xx", "es_ES", "es"}, {"de", "", "de"}};
    for (const auto& r : rows)
        EXPECT_EQ(ChosenLanguage(QLatin1String(r.preference), QLatin1String(r.system)), QLatin1String(r.chosen))
            << r.preference << " / " << r.system;
    EXPECT_FALSE(InstallLanguage(QStringLiteral("xx")));
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("en"));
}

}  // namespace
}  // namespace vemlo
