/*
 * Handles '&' mnemonic marks in captions and reads a pair "&&" as one literal ampersand.
 */
#include "ui/Keyboard.h"

namespace vemlo {

QString WithoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone '&' is dropped, even at the end: "A&&B" gives "A&B" and "&File" gives "File".
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString LiteralAmpersands(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QChar MnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        // The first single '&' wins, so "&&a&b" skips the pair and returns 'B'. A trailing '&'
        // yields a null QChar.
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
        ++i;
    }
    return QChar();
}

}  // namespace vemlo
